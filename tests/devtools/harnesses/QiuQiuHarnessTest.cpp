// The QiuQiu harness, played with the keys that a developer would use.

#include "devtools/harnesses/Harnesses.h"
#include "devtools/harnesses/TestQiuQiu.h"
#include "support/UiTest.h"

#include <set>

using devtools::TestQiuQiu;
using games::QiuQiuController;

namespace {

struct QiuQiuHarness : UiTest {
    QiuQiuHarness() {
        engine::SceneManager().Register<QiuQiuController>("SceneQiuQiu");
        devtools::OpenHarness("qiuqiu");
        Frames(2);
    }

    static TestQiuQiu& Harness() { return *QiuQiuController::Instance->node.Get<TestQiuQiu>(); }
    static bool Dealing() { return QiuQiuController::Instance->tiles->DealInProgress(); }
    void Settled() {
        ASSERT_TRUE(AdvanceUntil([] { return !Dealing(); }, 15));
    }
    static int Opened() {
        int open = 0;
        for (int sit = 1; sit <= 7; ++sit)
            open += Harness().Hand(sit).size() == 4;
        return open;
    }
};

} // namespace

TEST_F(QiuQiuHarness, SpaceDealsTwoAndTwoAndOpensAgainAndAgain) {
    for (int round = 0; round < 3; ++round) {
        PressKey(Qt::Key_Space);
        EXPECT_TRUE(QiuQiuController::Instance->seats->Seat(4).Holds("id4"));
        Settled();
        PressKey(Qt::Key_Space);
        EXPECT_TRUE(Dealing());
        PressKey(Qt::Key_Space);
        EXPECT_EQ(Harness().State(), 2) << "Space waits for the deal";
        Settled();
        EXPECT_EQ(Harness().Hand(7).size(), 2u);
        PressKey(Qt::Key_Space);
        Settled();
        PressKey(Qt::Key_Space);
        EXPECT_EQ(Harness().State(), 0);
        EXPECT_EQ(Opened(), 7);
        Advance(5);
    }
}

TEST_F(QiuQiuHarness, TheCRoundDealsEveryTileAndSpaceAfterItNeverReadsPastTheOrder) {
    for (const Qt::Key key : {Qt::Key_C, Qt::Key_C, Qt::Key_C}) {
        PressKey(key);
        Settled();
    }
    EXPECT_EQ(Harness().State(), 11);
    std::vector<int> all;
    for (int sit = 1; sit <= 7; ++sit)
        all.insert(all.end(), Harness().Hand(sit).begin(), Harness().Hand(sit).end());
    std::ranges::sort(all);
    EXPECT_EQ(std::ranges::unique(all).begin(), all.end()) << "no tile twice";
    EXPECT_EQ(all.size(), 28u);
    PressKey(Qt::Key_C);
    Settled();

    // Reset and shuffle by C, then two more tiles each by Space: the order is spent, so a fresh one is dealt.
    PressKey(Qt::Key_C);
    Settled();
    PressKey(Qt::Key_C);
    Settled();
    PressKey(Qt::Key_Space);
    Settled();
    EXPECT_EQ(Harness().State(), 3);
    EXPECT_EQ(Harness().Hand(1).size(), 2u) << "a short hand";
    PressKey(Qt::Key_Space);
    Settled();
    EXPECT_EQ(Harness().State(), 0);
    EXPECT_EQ(Opened(), 0) << "short hands are not opened";
}

TEST_F(QiuQiuHarness, BetsLeaveASeatOnlyWhatItHas) {
    PressKey(Qt::Key_P);
    PressKey(Qt::Key_1);
    EXPECT_EQ(Harness().InHand(3), 4950);
    for (int press = 0; press < 50; ++press)
        PressKey(Qt::Key_2);
    EXPECT_EQ(Harness().InHand(3), 50) << "the last 100 could not be bet";
    PressKey(Qt::Key_3);
    EXPECT_EQ(Harness().InHand(3), 0);
    EXPECT_EQ(Harness().InGame(3), 5000);
    PressKey(Qt::Key_4);
    EXPECT_EQ(Harness().InGame(3), 0);
    Advance(3);
}

// Seat 4's hand used to stay bright under its chips, and the dealer's light never came on.
TEST_F(QiuQiuHarness, SeatFoursHandDimsWhileItsBetFliesAndLCanLightTheDealer) {
    PressKey(Qt::Key_P);
    PressKey(Qt::Key_C);
    PressKey(Qt::Key_C);
    Settled();
    PressKey(Qt::Key_C);
    Settled();
    const table::PosCard& turn = *QiuQiuController::Instance->tiles->posTurn;
    ASSERT_FALSE(turn.Empty());
    const auto alpha = [&] { return turn.BottomCard()->node.Alpha(); };
    for (const Qt::Key key : {Qt::Key_2, Qt::Key_3}) {
        PressKey(key);
        Advance(0.25);
        EXPECT_LT(alpha(), 0.3) << key;
        Advance(1.5);
        EXPECT_GT(alpha(), 0.9) << key;
    }

    std::set<int> lit;
    for (int press = 0; press < 60; ++press) {
        PressKey(Qt::Key_L);
        int on = 0;
        for (int place = 0; place <= 7; ++place)
            if (QiuQiuController::Instance->seats->SpotLightOn(place)) {
                lit.insert(place);
                ++on;
            }
        EXPECT_EQ(on, 1);
    }
    EXPECT_TRUE(lit.contains(0)) << "the dealer's light never came on";
}

TEST_F(QiuQiuHarness, AnArrowTurnsTheRingOneSeatAndWaitsForTheTurnToEnd) {
    const games::SeatCarousel& ring = *QiuQiuController::Instance->ring;
    const auto bottomSeat = [&ring] {
        for (int sit = 1; sit <= 7; ++sit)
            if (&ring.At(sit) == &ring.AtBottom())
                return sit;
        return 0;
    };
    PressKey(Qt::Key_P);
    PressKey(Qt::Key_Left);
    PressKey(Qt::Key_Left);
    Advance(3);
    EXPECT_EQ(bottomSeat(), 3);
    PressKey(Qt::Key_Right);
    Advance(3);
    EXPECT_EQ(bottomSeat(), 4);
}

TEST_F(QiuQiuHarness, ThePanelAndPopupKeysRunThroughWithoutAWarning) {
    PressKey(Qt::Key_P);
    for (int step = 0; step < 8; ++step) {
        PressKey(Qt::Key_U);
        Settle();
    }
    for (const Qt::Key key : {Qt::Key_E, Qt::Key_C, Qt::Key_O, Qt::Key_S, Qt::Key_R, Qt::Key_A, Qt::Key_T,
                              Qt::Key_L, Qt::Key_D, Qt::Key_B}) {
        PressKey(key);
        Advance(1);
    }
    EXPECT_TRUE(Sees("Username1"));
}

TEST_F(QiuQiuHarness, EightFliesABillionFromTheProfileToSeatFourAndNineBack) {
    QLocale::setDefault(QLocale(QLocale::English));
    PressKey(Qt::Key_P);
    PressKey(Qt::Key_8);
    Advance(6);
    EXPECT_TRUE(Sees("1,000,000,000") && Sees("9,000,000,000"));
    PressKey(Qt::Key_9);
    Advance(6);
    EXPECT_TRUE(Sees("10,000,000,000"));
}

// The blinds used to go through the blind message, whose dealer announces them; the split added its three
// shares to the gathered pot, so that four stacks came out; and the second and third shares were paid from
// pots that held nothing, so that they stayed on the table.
TEST_F(QiuQiuHarness, BlindsOnlyFlyAndTheSplitPaysOutItsThreeShares) {
    QLocale::setDefault(QLocale(QLocale::English));
    PressKey(Qt::Key_P);
    PressKey(Qt::Key_1);
    Advance(2);
    EXPECT_EQ(QiuQiuController::Instance->ring->At(3).posChip->CurrentValue(), 50);
    EXPECT_FALSE(Sees("Blind $50"));
    PressKey(Qt::Key_4);
    Advance(3);
    PressKey(Qt::Key_5);
    Advance(3);
    const std::vector<engine::Ref<table::PosChip>>& splits = QiuQiuController::Instance->chips->posSplits;
    ASSERT_GE(splits.size(), 4u);
    EXPECT_EQ(splits[0]->CurrentValue(), 1000);
    EXPECT_EQ(splits[2]->CurrentValue(), 3000);
    EXPECT_EQ(splits[3]->CurrentValue(), 0);
    for (const Qt::Key key : {Qt::Key_6, Qt::Key_7, Qt::Key_6}) {
        PressKey(key);
        Advance(4);
    }
    // Every share's chips have gone to its winner; the labels are the table reset's to clear.
    for (int share = 0; share < 3; ++share)
        EXPECT_EQ(splits[std::size_t(share)]->Count(), 0) << share;
}

// The sixth step of the panel cycle offers every answer ahead, all-in included.
TEST_F(QiuQiuHarness, ThePanelCycleShowsEveryToggle) {
    for (int step = 0; step < 6; ++step) {
        PressKey(Qt::Key_U);
        Settle();
    }
    EXPECT_TRUE(Sees("Check Or Fold"));
    EXPECT_TRUE(Sees("All In"));
}
