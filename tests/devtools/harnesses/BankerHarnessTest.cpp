// The Bandar QiuQiu and Bandar Ceme harnesses played with key presses, as a developer plays them.

#include "app/util/Util.h"
#include "devtools/harnesses/Harnesses.h"
#include "devtools/harnesses/TestBQiu.h"
#include "devtools/harnesses/TestCeme.h"
#include "devtools/scripts/BankerTables.h"
#include "games/banker/PopupBandar.h"
#include "support/UiTest.h"

#include <numeric>

using devtools::TestBanker;
using devtools::TestBQiu;
using devtools::TestCeme;
using games::BankerController;
using OpenHand = games::banker::OpenHand;
using rules::TileOf;

namespace {

struct BankerHarness : UiTest {
    void Open(const QString& harness) {
        games::banker::RegisterGame(engine::SceneManager());
        devtools::OpenHarness(harness);
        Frames(2);
    }

    static BankerController& Game() { return *BankerController::Instance; }
    static TestBanker& Harness() { return *Game().node.Get<TestBanker>(); }

    void Idle() {
        ASSERT_TRUE(AdvanceUntil([] { return !Harness().Busy(); }, 60));
    }
    // Space once the last step is done; it always takes the next step.
    void Step() {
        Idle();
        const int before = Harness().gameState;
        PressKey(Qt::Key_Space);
        ASSERT_NE(Harness().gameState, before) << "Space at step " << before << " did nothing";
    }
    void StepTo(int state) {
        while (Harness().gameState != state && !HasFatalFailure())
            Step();
    }
    // Every place's chips, in hand and at stake: a round moves them and makes none.
    static double AllChips() {
        const TestBanker& harness = Harness();
        return std::accumulate(harness.InHand.begin(), harness.InHand.end(), 0.0) +
               std::accumulate(harness.InGame.begin(), harness.InGame.end(), 0.0);
    }
    static std::vector<int> SitsOf(const std::vector<OpenHand>& hands) {
        std::vector<int> sits;
        for (const OpenHand& hand : hands)
            sits.push_back(hand.sit);
        return sits;
    }
    // The seats' chips, and whether nothing stays at stake.
    static void ExpectInHand(const std::map<int, double>& expected) {
        for (const auto& [place, chips] : expected) {
            EXPECT_EQ(Harness().InHand[place], chips) << "place " << place;
            EXPECT_EQ(Harness().InGame[place], 0) << "place " << place;
        }
    }
    // Once the chips have flown, each seat shows what it holds.
    static void ExpectSeatsShowTheirChips() {
        for (const int sit : Game().seats->Numbers())
            EXPECT_EQ(Game().seats->Seat(sit).playerChips->Text(),
                      app::Util::FormatAmount(Harness().InHand[sit], false))
                << "seat " << sit;
    }
    // The round's last steps; then the next is dealt from a seat.
    void FinishRoundAndMoveTheBank(double chipsBefore) {
        StepTo(0);
        Idle();
        Advance(3);
        EXPECT_EQ(AllChips(), chipsBefore);
        ExpectSeatsShowTheirChips();
        while (Harness().dealerSit == 0)
            PressKey(Qt::Key_D);
        Advance(1);
    }
    // A round's signs match its settlement: only winners read "WIN".
    static void ExpectSignsFollowResults(const std::vector<OpenHand>& opened) {
        for (const OpenHand& hand : opened) {
            const bool listed = std::ranges::count(SitsOf(Harness().listWinners), hand.sit) > 0;
            EXPECT_EQ(hand.winValue > 0, listed) << "seat " << hand.sit;
        }
    }
};

struct BQiuHarness : BankerHarness {
    BQiuHarness() { Open("bqiuqiu"); }
    static TestBQiu& BQiu() { return *Game().node.Get<TestBQiu>(); }
};

struct CemeHarness : BankerHarness {
    CemeHarness() { Open("bceme"); }
    static TestCeme& Ceme() { return *Game().node.Get<TestCeme>(); }
};

} // namespace

TEST_F(BQiuHarness, SpaceAlonePlaysRoundAfterRoundWithAnyDealerAndMakesNoChips) {
    for (int round = 0; round < 3 && !HasFatalFailure(); ++round) {
        Step();
        const double chips = AllChips();
        StepTo(5);
        EXPECT_EQ(BQiu().QiuDatas.size(), round == 0 ? 7u : 6u) << "dealer " << Harness().dealerSit;
        for (const OpenHand& hand : BQiu().QiuDatas)
            EXPECT_EQ(hand.faces.size(), 4u);
        ExpectSignsFollowResults(BQiu().QiuDatas);
        FinishRoundAndMoveTheBank(chips);
    }
    EXPECT_TRUE(Game().seats->Seat(4).Holds("id4"));
}

// Seat 2 holds less than the blind: it gets only the last tile, and has no hand to open. The others' hands:
// dealer 8 and 6; seat 1 four doubles; seat 3 9 and 7; seat 4 9 and 0; seats 5 and 6 below the dealer's.
TEST_F(BQiuHarness, EachHandIsSettledAgainstTheDealersAndASeatThatMissedTheFirstDealIsLeftOut) {
    Step();
    Harness().InHand[2] = 5'000;
    const std::vector<int> firstDeal{0, 1, 3, 4, 5, 6};
    std::vector<int> deal;
    for (int round = 0; round < 3; ++round)
        deal.insert(deal.end(), firstDeal.begin(), firstDeal.end());
    for (int place = 0; place <= 6; ++place)
        deal.push_back(place);
    Harness().cards =
        devtools::StackedTiles(deal, {{0, {TileOf(1, 2), TileOf(1, 3), TileOf(0, 3), TileOf(2, 2)}},
                                      {1, {TileOf(0, 0), TileOf(1, 1), TileOf(3, 3), TileOf(4, 4)}},
                                      {2, {TileOf(3, 6)}},
                                      {3, {TileOf(0, 4), TileOf(2, 3), TileOf(3, 4), TileOf(5, 5)}},
                                      {4, {TileOf(0, 1), TileOf(2, 6), TileOf(0, 2), TileOf(3, 5)}},
                                      {5, {TileOf(0, 5), TileOf(1, 4), TileOf(0, 6), TileOf(1, 5)}},
                                      {6, {TileOf(1, 6), TileOf(2, 5), TileOf(2, 4), TileOf(4, 6)}}});
    StepTo(3);
    PressKey(Qt::Key_Space);
    EXPECT_EQ(Harness().gameState, 3) << "the last tile waits for the bots' bets";
    StepTo(5);
    EXPECT_EQ(SitsOf(BQiu().QiuDatas), (std::vector{1, 3, 4, 5, 6, 0}));
    EXPECT_EQ(BQiu().pCards[2].size(), 1u);
    EXPECT_EQ(SitsOf(Harness().listWinners), (std::vector{1, 3}));
    EXPECT_EQ(SitsOf(Harness().listReturns), (std::vector{4}));
    EXPECT_EQ(SitsOf(Harness().listLosers), (std::vector{5, 6}));
    StepTo(0);
    Idle();
    // Every seat staked the blind and a bet, 30,000; the special wins twice that.
    ExpectInHand(
        {{0, -30'000}, {1, 160'000}, {2, 5'000}, {3, 130'000}, {4, 100'000}, {5, 70'000}, {6, 70'000}});
    Advance(3);
    EXPECT_EQ(Game().layout->StackAt(1), 0) << "paid out";
}

TEST_F(BQiuHarness, TheSpecialHandsGiveTheDealerFourDoublesAndMidRoundNeverReadPastTheOrder) {
    for (int press = 0; press < 2; ++press) {
        Idle();
        PressKey(Qt::Key_C);
    }
    // Each place is dealt its four before the next place: the dealer's fourth lands before seat 1's first.
    Advance(0.7);
    EXPECT_EQ(Game().layout->Rows(0).posCard->Count(), 4);
    EXPECT_EQ(Game().layout->Rows(1).posCard->Count(), 0);
    Idle();
    PressKey(Qt::Key_C);
    std::vector<int> all;
    for (const std::vector<int>& hand : BQiu().pCards)
        all.insert(all.end(), hand.begin(), hand.end());
    std::ranges::sort(all);
    EXPECT_EQ(all, rules::TileSet());
    for (const int tile : BQiu().pCards[0])
        EXPECT_TRUE(rules::CardUtil::IsTwinCard(tile));

    // A round whose tiles the special deal has spent: its last deal finds none left.
    StepTo(2);
    for (int press = 0; press < 3; ++press) {
        Idle();
        PressKey(Qt::Key_C);
    }
    StepTo(4);
    Idle();
    for (int place = 0; place <= 6; ++place)
        EXPECT_EQ(BQiu().pCards[place].size(), 4u) << "place " << place;
    StepTo(0);
    Idle();
}

TEST_F(BQiuHarness, TheChipKeysStakeAndPayTheSeatsTheyName) {
    PressKey(Qt::Key_P);
    PressKey(Qt::Key_2);
    Frames(1);
    PressKey(Qt::Key_3);
    EXPECT_EQ(Harness().InHand[2], 70'000);
    EXPECT_EQ(Harness().InGame[2], 30'000);
    Frames(1);
    PressKey(Qt::Key_5);
    EXPECT_EQ(Harness().InHand[2], 160'000) << "three times its stake back";
    EXPECT_EQ(Harness().InHand[0], -120'000);
    Idle();
    PressKey(Qt::Key_4);
    EXPECT_EQ(Harness().InGame[3], 0);
    EXPECT_EQ(Harness().InHand[0], -120'000) << "the fake losers pay nobody";
    Idle();
    PressKey(Qt::Key_1);
    EXPECT_EQ(Harness().InHand[2], 100'000);

    // The bet key's stakes are plain bets, also the one that takes a seat's last chips.
    for (int press = 0; press < 5; ++press) {
        Frames(1);
        PressKey(Qt::Key_3);
    }
    EXPECT_EQ(Harness().InHand[2], 0);
    Advance(0.5);
    EXPECT_NE(Game().seats->Seat(2).CurStat(), games::EnumStat::ALLIN);
}

TEST_F(BQiuHarness, ThePlayerAndPanelKeysRunThroughWithoutAWarning) {
    for (const Qt::Key key : {Qt::Key_P, Qt::Key_G, Qt::Key_D, Qt::Key_E, Qt::Key_W, Qt::Key_S, Qt::Key_Q}) {
        PressKey(key);
        Advance(0.5);
    }
    EXPECT_TRUE(Game().seats->Place(9).guest->IsActive());
    for (int step = 0; step < 9; ++step) {
        PressKey(Qt::Key_U);
        if (step == 4)
            TapId("btnMix");
        Settle();
        // No turn runs: the bet and ready buttons show no countdown.
        if (step == 2 || step == 5) {
            EXPECT_TRUE(TextsOf("secondsLeft").isEmpty()) << "step " << step;
        }
    }
    EXPECT_EQ(Harness().betState, 0);
    PressKey(Qt::Key_G);
    PressKey(Qt::Key_P);
    Advance(6);
    EXPECT_FALSE(Game().seats->Seat(4).HasPlayer());
}

TEST_F(CemeHarness, SpaceAlonePlaysRoundAfterRoundWithAnyDealerAndOnlyWinnersReadWin) {
    for (int round = 0; round < 3 && !HasFatalFailure(); ++round) {
        Step();
        const double chips = AllChips();
        StepTo(2);
        Idle();
        // The last bet's chips land.
        Advance(2);
        ExpectSeatsShowTheirChips();
        StepTo(3);
        Idle();
        EXPECT_EQ(Ceme().cemeDatas.size(), Harness().dealerSit == 0 ? 8u : 7u);
        EXPECT_EQ(Ceme().cemeDatas.back().sit, Harness().dealerSit);
        ExpectSignsFollowResults(Ceme().cemeDatas);
        FinishRoundAndMoveTheBank(chips);
    }
}

// Seat 3 has 25,000: after the blind it stakes its last 15,000, and still plays the round to its end. The
// hands against the dealer's 0: seat 1 a six pair, 2 a twin pair, 3 a nine, 4 a five, 5 to 7 a 0.
TEST_F(CemeHarness, AWinnersSignReadsWinAndASeatThatBetBelowTheBlindKeepsItsPlace) {
    Step();
    Harness().InHand[3] = 25'000;
    std::vector<int> deal{0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7};
    Harness().cards = devtools::StackedTiles(deal, {{0, {TileOf(0, 1), TileOf(4, 5)}},
                                                    {1, {TileOf(0, 6), TileOf(1, 5)}},
                                                    {2, {TileOf(1, 1), TileOf(2, 2)}},
                                                    {3, {TileOf(0, 4), TileOf(1, 4)}},
                                                    {4, {TileOf(0, 5), TileOf(0, 0)}},
                                                    {5, {TileOf(0, 2), TileOf(3, 5)}},
                                                    {6, {TileOf(0, 3), TileOf(3, 4)}},
                                                    {7, {TileOf(1, 2), TileOf(2, 5)}}});
    StepTo(2);
    Idle();
    EXPECT_EQ(Harness().InHand[3], 0) << "all in, below the blind";
    Step();
    Idle();
    EXPECT_EQ(SitsOf(Ceme().cemeDatas), (std::vector{1, 2, 3, 4, 5, 6, 7, 0}));
    EXPECT_EQ(SitsOf(Harness().listWinners), (std::vector{4, 3, 2, 1})) << "from the last seat";
    EXPECT_EQ(SitsOf(Harness().listLosers), (std::vector{7, 6, 5}));
    const std::map<int, double> wins{{1, 120'000}, {2, 90'000}, {3, 50'000}, {4, 30'000}};
    for (const OpenHand& hand : Ceme().cemeDatas)
        EXPECT_EQ(hand.winValue, wins.contains(hand.sit) ? wins.at(hand.sit) : 0) << "seat " << hand.sit;
    Advance(1.5);
    EXPECT_TRUE(Sees("WIN") && Sees("LOSE"));
    StepTo(0);
    Idle();
    ExpectInHand({{0, -200'000},
                  {1, 220'000},
                  {2, 190'000},
                  {3, 75'000},
                  {4, 130'000},
                  {5, 70'000},
                  {6, 70'000},
                  {7, 70'000}});
}

TEST_F(CemeHarness, TheChipFadeAndPanelKeysRunThroughWithoutAWarning) {
    PressKey(Qt::Key_P);
    PressKey(Qt::Key_4);
    for (const int sit : Harness().sits)
        EXPECT_EQ(Harness().InHand[sit], 0) << "all in";
    Frames(1);
    PressKey(Qt::Key_6);
    EXPECT_EQ(Harness().InHand[2], 200'000) << "its stake and as much again";
    Idle();
    PressKey(Qt::Key_5);
    EXPECT_EQ(Harness().InGame[7], 0);
    Idle();
    PressKey(Qt::Key_1);
    EXPECT_EQ(Harness().InHand[7], 100'000);
    for (const Qt::Key key : {Qt::Key_C, Qt::Key_C, Qt::Key_R, Qt::Key_W, Qt::Key_S, Qt::Key_Q, Qt::Key_E}) {
        PressKey(key);
        Advance(0.5);
    }
    PressKey(Qt::Key_B);
    Settle();
    EXPECT_TRUE(app::PopupManager::IsShowing<games::PopupBandar>());
    PressKey(Qt::Key_B);
    Settle();
    EXPECT_FALSE(app::PopupManager::IsShowing<games::PopupBandar>());
    for (int step = 0; step < 8; ++step) {
        PressKey(Qt::Key_U);
        if (step == 4)
            TapId("btnReady");
        Settle();
    }
    EXPECT_EQ(Harness().betState, 0);
    Advance(6);
}
