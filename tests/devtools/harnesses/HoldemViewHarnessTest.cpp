// The seven-seat table view's harness, played with the keys that a developer would use.

#include "devtools/harnesses/Harnesses.h"
#include "devtools/harnesses/TestHoldem.h"
#include "support/UiTest.h"
#include "table/objects/scenery/Connection.h"

#include <QQuickWindow>
#include <QTest>

using devtools::TestHoldem;
using devtools::tableview::GameController;
using games::EnumStat;

namespace {

// The harness opens over a real GameController scene; keys go in, and the tests compare the
// harness's own figures (state number, chips in hand and in game) with what the view's seats,
// tiles and chip stacks show. The scene has to be registered before the harness is opened, and the
// static helpers look everything up through GameController::Instance at each call, so they need a
// living table. Deals and turns take time and refuse a press that comes too soon, so the tests let
// time pass between steps.
struct HoldemViewHarness : UiTest {
    HoldemViewHarness() {
        engine::SceneManager().Register<GameController>("SceneHoldem");
        devtools::OpenHarness("holdemview");
        Frames(2);
    }

    static TestHoldem& Harness() { return *GameController::Instance->node.Get<TestHoldem>(); }
    static GameController& View() { return *GameController::Instance; }
    static table::Player& Seat(int sit) { return View().seats->Seat(sit); }
    // The hand takes a second to close before a deal starts.
    void Settled() {
        // The fixed wait comes first because the deal counter can still read 0 while the hand
        // closes; asking at once could end the wait before the deal has begun.
        Advance(1.1);
        ASSERT_TRUE(AdvanceUntil([] { return View().DealInProgress() == 0; }, 20));
    }
    // Control goes down as a key of its own, a frame before the digit, and the digit carries the
    // modifier as well. The release at the end keeps a later plain key from counting as a chord.
    void Chord(Qt::Key key) {
        QTest::keyPress(&Window(), Qt::Key_Control);
        Frames(1);
        QTest::keyClick(&Window(), key, Qt::ControlModifier);
        Frames(1);
        QTest::keyRelease(&Window(), Qt::Key_Control);
        Frames(1);
    }
    // Counts what the seats still hold, without their bets, so a payout shows as the rise between
    // two calls.
    static double ChipsInHand() {
        double sum = 0;
        for (int sit = 1; sit <= 7; ++sit)
            sum += Harness().InHand(sit);
        return sum;
    }
};

} // namespace

TEST_F(HoldemViewHarness, SpaceResetsDealsTwiceAndOpensEveryHandAgainAndAgain) {
    PressKey(Qt::Key_P);
    for (int round = 0; round < 3; ++round) {
        PressKey(Qt::Key_Space);
        Settled();
        PressKey(Qt::Key_Space);
        EXPECT_EQ(View().DealInProgress(), 1);
        PressKey(Qt::Key_Space);
        EXPECT_EQ(Harness().State(), 2) << "Space waits for the deal";
        Settled();
        PressKey(Qt::Key_Space);
        // This press falls while the hand is still closing, so it must not move the state on from
        // 3.
        PressKey(Qt::Key_Space);
        EXPECT_EQ(Harness().State(), 3) << "and for the hand to close before the second deal";
        Settled();
        // Two tiles of its own and copies of the table's four.
        EXPECT_EQ(View().tiles->posTurn->Count(), 6);
        PressKey(Qt::Key_Space);
        Settled();
        Advance(5);
        EXPECT_EQ(Harness().State(), 0);
        for (int sit = 1; sit <= 7; ++sit) {
            const std::vector<int>& hand = Harness().Deal().Hand(sit);
            const std::vector<int> opened{hand[0], hand[1], hand[2], hand[3]};
            EXPECT_EQ(View().ring->At(sit).posOpen->Faces(), opened) << "own, table, table, own at " << sit;
        }
    }

    // The table goes in the middle of a deal, and the harness's routines with it.
    PressKey(Qt::Key_Space);
    Settled();
    PressKey(Qt::Key_Space);
    Advance(0.5);
    // The deal is half a second old here. The three seconds that follow give a routine that
    // outlived the table time to touch it.
    View().node.Destroy();
    Advance(3);
}

TEST_F(HoldemViewHarness, ChipsMoveOnlyWithControlAndTheThreeSidePotsArePaidOnce) {
    PressKey(Qt::Key_P);
    PressKey(Qt::Key_1);
    PressKey(Qt::Key_Control);
    EXPECT_EQ(Harness().InHand(3), 5000) << "digits alone and Control alone do nothing";
    Chord(Qt::Key_1);
    EXPECT_EQ(Harness().InHand(3), 4950);
    Chord(Qt::Key_2);
    EXPECT_EQ(Harness().InGame(3), 150);
    Advance(1);
    EXPECT_EQ(View().ring->At(3).posChip->CurrentValue(), 150);
    Chord(Qt::Key_4);
    Advance(2);
    // Each seat has put in 50 and then 100, so the pot gathers 7 * 150 = 1050.
    EXPECT_EQ(View().chips->posTables.at(0)->CurrentValue(), 7 * 150);

    const double before = ChipsInHand();
    Chord(Qt::Key_6);
    EXPECT_EQ(ChipsInHand(), before) << "nothing to pay before the split";
    Chord(Qt::Key_5);
    Advance(2);
    // Four presses meet three side pots, so at least one finds its pot already paid; the total
    // still rises by 6000.
    for (const Qt::Key key : {Qt::Key_6, Qt::Key_7, Qt::Key_7, Qt::Key_6})
        Chord(key);
    EXPECT_EQ(ChipsInHand(), before + 6000);
    Advance(4);
    int winners = 0;
    for (int sit = 1; sit <= 7; ++sit)
        winners += Seat(sit).CurStat() == EnumStat::WIN || Seat(sit).CurStat() == EnumStat::SPLIT;
    EXPECT_GE(winners, 1);
    Chord(Qt::Key_0);
    EXPECT_EQ(View().chips->posTables.at(0)->Count(), 0);
}

TEST_F(HoldemViewHarness, SeatsTimersRotationAndPanelsFollowTheirKeys) {
    PressKey(Qt::Key_S);
    int vip = 0;
    // Keeps the highest occupied seat; 0 is no seat and means that S seated nobody.
    for (int sit = 1; sit <= 7; ++sit)
        if (Seat(sit).HasPlayer())
            vip = sit;
    ASSERT_NE(vip, 0);
    EXPECT_EQ(Seat(vip).FName(), "player " + QString::number(vip));
    PressKey(Qt::Key_P);
    EXPECT_EQ(Seat(vip).FName(), "Player") << "P seats its own players everywhere";
    PressKey(Qt::Key_P);
    for (int sit = 1; sit <= 7; ++sit)
        EXPECT_FALSE(Seat(sit).HasPlayer());

    PressKey(Qt::Key_P);
    PressKey(Qt::Key_T);
    Advance(1);
    EXPECT_TRUE(Seat(5).InTimer());
    PressKey(Qt::Key_T);
    EXPECT_FALSE(Seat(5).InTimer());

    PressKey(Qt::Key_Left);
    PressKey(Qt::Key_Left);
    Advance(2);
    // Seat 4 starts at the bottom, 180 degrees; three steps bring seat 7 there, and Right takes
    // the same three back.
    EXPECT_EQ(View().seats->Place(7).angle, 180) << "one turn of three steps; the second press came too soon";
    PressKey(Qt::Key_Right);
    Advance(2);
    EXPECT_EQ(View().seats->Place(4).angle, 180);

    PressKey(Qt::Key_Q);
    EXPECT_TRUE(Harness().LowConnectionOn()) << "Q acts in both groups on one press";
    for (int step = 0; step < 8; ++step) {
        PressKey(Qt::Key_U);
        Settle();
    }
    for (const Qt::Key key : {Qt::Key_E, Qt::Key_L, Qt::Key_X}) {
        PressKey(key);
        Advance(1);
    }
    PressKey(Qt::Key_B);
    EXPECT_TRUE(Sees("Test loading bar"));
    Advance(3);
    EXPECT_FALSE(Sees("Test loading bar"));
}
