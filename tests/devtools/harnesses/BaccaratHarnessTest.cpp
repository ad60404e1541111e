// The Baccarat harness played with key presses, as a developer plays it.

#include "devtools/harnesses/Harnesses.h"
#include "devtools/harnesses/TestBaccarat.h"
#include "games/baccarat/PopupBuyBaccarat.h"
#include "support/UiTest.h"
#include "table/popups/PopupRebuy.h"

#include <QQuickWindow>
#include <QTest>

using app::EnumBaccaratBet;
using devtools::TestBaccarat;
using games::BaccaratController;
using rules::TileOf;

namespace {

// What a winning stake brings back, the stake included, as the harness's own odds have it.
double Back(EnumBaccaratBet area, double stake) {
    // Holds the winnings without the stake, which is why one is added below: 100 on betDraw brings
    // back 100 × 9 = 900. A kind missing from the table, such as betNone, makes at() throw.
    static const std::map<EnumBaccaratBet, double> times{
        {EnumBaccaratBet::betPlayer, 1},     {EnumBaccaratBet::betBanker, 1},
        {EnumBaccaratBet::betDraw, 8},       {EnumBaccaratBet::betPlayerTwin, 8},
        {EnumBaccaratBet::betBankerTwin, 8}, {EnumBaccaratBet::betQiuQiu, 9},
        {EnumBaccaratBet::betPlayer9, 9},    {EnumBaccaratBet::betBanker9, 9},
        {EnumBaccaratBet::betPlayer0, 10},   {EnumBaccaratBet::betBanker0, 10},
        {EnumBaccaratBet::betTwin, 50},      {EnumBaccaratBet::betSix, 300}};
    return stake * (times.at(area) + 1);
}

struct BaccaratHarness : UiTest {
    // The game must be registered before the harness opens its scene, and the controller is used
    // only after the two frames.
    void SetUp() override {
        games::baccarat::RegisterGame(engine::SceneManager());
        devtools::OpenHarness("baccarat");
        Frames(2);
    }

    // Taken from the controller's node, so it can be used only once SetUp has opened the scene.
    static TestBaccarat& Harness() { return *BaccaratController::Instance->node.Get<TestBaccarat>(); }
    static BaccaratController& Game() { return *BaccaratController::Instance; }

    // One press, then time for what it started.
    void Step(Qt::Key key, double seconds = 0.1) {
        PressKey(key);
        Advance(seconds);
    }
    // Space until the round is back at its start, each press once the table is still.
    void PlayRound() {
        for (int press = 0; press < 6; ++press) {
            // Waits at most 200 steps of 0.1, or 20 seconds. If tiles are still moving after that,
            // the state check below reports the press that was ignored.
            for (int wait = 0; wait < 200 && Game().DealInProgress() != 0; ++wait)
                Advance(0.1);
            const int before = Harness().state;
            Step(Qt::Key_Space);
            // Six states, numbered 0 to 5 and wrapping, so six counted presses end at the state
            // they started from.
            ASSERT_EQ(Harness().state, (before + 1) % 6) << "the press at state " << before << " did nothing";
            if (Harness().state == 3)
                Advance(5.1); // the bets' chips set off within five seconds
        }
        for (int wait = 0; wait < 200 && Game().DealInProgress() != 0; ++wait)
            Advance(0.1);
    }
    // Control goes down and up around the key, all within one frame.
    void ControlChord(Qt::Key key) {
        QTest::keyClick(static_cast<QWindow*>(&Window()), key, Qt::KeyboardModifiers(Qt::ControlModifier));
        Frames(1);
    }
    double OnAreas() {
        double sum = 0;
        // betNone is a value of the enum but not an area of the table, so it is passed over here
        // and in the round checks.
        for (const EnumBaccaratBet area : core::EnumValues<EnumBaccaratBet>())
            if (area != EnumBaccaratBet::betNone)
                sum += Game().tableBaccarat->Area(area)->stack->CurrentValue();
        return sum;
    }
};

TEST_F(BaccaratHarness, SpaceAlonePlaysRoundAfterRoundAndEachSeatIsPaidWhatItsAreaWon) {
    for (int round = 0; round < 8; ++round) {
        // Copied before the round, since InHand changes as bets are placed and paid.
        const std::vector<double> before = Harness().InHand;
        PlayRound();
        for (const EnumBaccaratBet area : core::EnumValues<EnumBaccaratBet>()) {
            if (area != EnumBaccaratBet::betNone) {
                // Checked both ways: a winning area must glow and every other area must be dark,
                // so a glow left over from an earlier round fails.
                EXPECT_EQ(Game().tableBaccarat->Area(area)->glow->IsActive(),
                          std::ranges::count(Harness().listWin, area) > 0)
                    << "round " << round << ", " << core::EnumName(area);
            }
        }
        ASSERT_EQ(Harness().playerCards.size(), 2u);
        ASSERT_EQ(Harness().bankerCards.size(), 2u);
        const std::vector<double>& after = Harness().InHand;
        double houseChange = 0;
        for (const auto& bet : Harness().betDatas) {
            const bool won = std::ranges::count(Harness().listWin, bet.enumBaccaratBet) > 0;
            const double back = won ? Back(bet.enumBaccaratBet, bet.betValue) : 0;
            // The house takes each stake and gives back what it won. A stake of 10,000 on
            // betPlayer that wins brings back 20,000, so the seat gains 10,000 and the house loses
            // the same.
            houseChange += bet.betValue - back;
            // Bets with a higher sitNo still count towards the house's change, but no purse is
            // compared for them. For seats 1 to 7 the check holds only with one bet a seat.
            if (bet.sitNo <= 7) {
                EXPECT_EQ(after[bet.sitNo], before[bet.sitNo] - bet.betValue + back) << "seat " << bet.sitNo;
            }
        }
        EXPECT_EQ(after[0], before[0] + houseChange) << "round " << round;
        // There are twelve kinds of bet, and each has to land on one of the two lists.
        EXPECT_EQ(Harness().listWin.size() + Harness().listLose.size(), 12u);
    }
}

TEST_F(BaccaratHarness, TheResultFollowsTheFourTiles) {
    struct Case {
        std::vector<int> player, banker;
        std::vector<EnumBaccaratBet> wins;
    };
    using B = EnumBaccaratBet;
    // A hand counts the last digit of its pips. First case: 0 + 10 and 5 + 5 both give 0, a draw
    // with both zero areas paid. Second: 9 + 0 on each side is a draw at nine, which also wins
    // betQiuQiu. Third: 9 against 10 + 10, which counts 0, so the player wins. One double tile in
    // a hand, such as 5-5, does not win a twin area.
    const std::vector<Case> cases{
        {{TileOf(0, 0), TileOf(4, 6)},
         {TileOf(1, 4), TileOf(2, 3)},
         {B::betDraw, B::betPlayer0, B::betBanker0}},
        {{TileOf(4, 5), TileOf(0, 0)},
         {TileOf(3, 6), TileOf(0, 0)},
         {B::betDraw, B::betPlayer9, B::betBanker9, B::betQiuQiu}},
        {{TileOf(4, 5), TileOf(0, 0)},
         {TileOf(5, 5), TileOf(4, 6)},
         {B::betPlayer, B::betBanker0, B::betPlayer9}},
    };
    for (const Case& c : cases) {
        // The hands are put in directly, without dealing, and CalculateData works out both lists
        // from them.
        Harness().playerCards = c.player;
        Harness().bankerCards = c.banker;
        Harness().CalculateData();
        for (const B area : c.wins)
            EXPECT_TRUE(std::ranges::count(Harness().listWin, area)) << core::EnumName(area);
        // Matching sizes rule out extra winners. They also show that each calculation starts from
        // empty lists, since the cases run one after another on the same harness.
        EXPECT_EQ(Harness().listWin.size(), c.wins.size());
        EXPECT_EQ(Harness().listLose.size(), 12 - c.wins.size());
    }
}

TEST_F(BaccaratHarness, TheCardRoundDealsTwoTilesASideAndOpensThem) {
    // The two flags choose which round Space plays, so the game round is switched off before the
    // card round is switched on.
    Harness().TestGameEnabled = false;
    Harness().TestCardEnabled = true;
    // The tiles are drawn afresh, so one round could miss a repeated tile by luck; fifteen give it
    // more chances to show.
    for (int round = 0; round < 15; ++round) {
        for (int press = 0; press < 3; ++press) {
            Step(Qt::Key_Space);
            for (int wait = 0; wait < 100 && Game().DealInProgress() > 0; ++wait)
                Advance(0.1);
        }
        ASSERT_EQ(Harness().playerCards.size(), 2u);
        std::vector<int> four{Harness().playerCards[0], Harness().playerCards[1], Harness().bankerCards[0],
                              Harness().bankerCards[1]};
        // std::ranges::unique finds only equal neighbours, so the tiles are sorted first. It
        // returns the leftover tail, which is empty when all four differ.
        std::ranges::sort(four);
        EXPECT_EQ(std::ranges::unique(four).size(), 0u) << "four different tiles";
    }
}

TEST_F(BaccaratHarness, OneThrowsABetOnlyWithLeftControlAndControlZeroClearsIt) {
    // Without Control the key must do nothing, and two seconds is as long as the real throw below
    // gets, so a late chip would be seen.
    Step(Qt::Key_1, 2);
    EXPECT_EQ(OnAreas(), 0);
    ControlChord(Qt::Key_1);
    Advance(2);
    EXPECT_EQ(OnAreas(), 10'000);
    ControlChord(Qt::Key_0);
    Advance(1);
    EXPECT_EQ(OnAreas(), 0);
}

TEST_F(BaccaratHarness, PlayersComeAndGoWithPAndTheUiKeysShowTheirParts) {
    Step(Qt::Key_P);
    EXPECT_TRUE(Game().seats->Seat(4).Holds("id4"));
    // Places 8 to 44 are for those who watch, beyond the seven seats, and one press of P fills all
    // of them.
    for (int place = 8; place <= 44; ++place)
        EXPECT_TRUE(Game().seats->Place(place).guest->IsActive()) << "no one watches from place " << place;
    Step(Qt::Key_P);
    EXPECT_FALSE(Game().seats->Seat(4).Holds("id4"));
    EXPECT_FALSE(Game().seats->Place(44).guest->IsActive());
    // Each step waits 4.1 seconds, just longer than a result stays up, so no press falls while one
    // is showing and gets passed over.
    for (int press = 0; press < 3; ++press)
        Step(Qt::Key_O, 4.1);
    Step(Qt::Key_R);
    EXPECT_EQ(Harness().uiState, 3) << "R waits while O is past the countdown's steps";
    // Seven more presses make ten in all, which takes uiState round to 0, where R works again.
    for (int press = 3; press < 10; ++press)
        Step(Qt::Key_O, 4.1);
    EXPECT_EQ(Harness().uiState, 0);
    Step(Qt::Key_R, 1);
    EXPECT_TRUE(app::PopupManager::IsShowing<table::PopupRebuy>());
    ASSERT_TRUE(backend::PIO::currentRoom);
    // The popup opens while there is a current room, so its title is checked to make sure that it
    // does not name that room.
    EXPECT_FALSE(TextOf("roomTitle").contains(backend::PIO::currentRoom->roomid)) << "no room's offer";
    app::PopupManager::Get<table::PopupRebuy>().Hide(false);
    // Two more presses of R are tried from here, and neither may move uiState, which belongs to O.
    Step(Qt::Key_R, 1);
    Step(Qt::Key_R, 1);
    EXPECT_EQ(Harness().uiState, 0);
    // These keys are only pressed, with no check on what they show: the test would notice a crash
    // or a hang, nothing finer.
    for (const Qt::Key key : {Qt::Key_G, Qt::Key_G, Qt::Key_D, Qt::Key_E, Qt::Key_B, Qt::Key_B})
        Step(key, 1);
}

// The result used to stay up for good.
TEST_F(BaccaratHarness, OShowsAResultForFourSecondsAndAPressMeanwhilePassesOverItsStep) {
    Step(Qt::Key_O, 1);
    EXPECT_TRUE(Game().baseOpen->IsActive());
    // The second press comes one second into the result. It moves uiState on to 2 but neither
    // closes the result nor restarts its time: at 3.8 seconds it is still up, and at 4.1 it is
    // gone.
    Step(Qt::Key_O, 2.8);
    EXPECT_EQ(Harness().uiState, 2);
    EXPECT_TRUE(Game().baseOpen->IsActive());
    Advance(0.3);
    EXPECT_FALSE(Game().baseOpen->IsActive());
    Step(Qt::Key_O);
    EXPECT_EQ(Harness().uiState, 3);
    // R waits while O is past the countdown's steps.
    Step(Qt::Key_R);
    EXPECT_EQ(Harness().uiState, 3);
}

TEST_F(BaccaratHarness, TheGameRoundsBoardThrowsNoChipsOfItsOwn) {
    for (int press = 0; press < 3; ++press) {
        for (int wait = 0; wait < 100 && Game().DealInProgress() != 0; ++wait)
            Advance(0.1);
        Step(Qt::Key_Space);
    }
    // State 3 is the betting step, the one in which a tap on an area could add a stake of the
    // player's own.
    ASSERT_EQ(Harness().state, 3);
    Tap(Game().tableBaccarat->Area(EnumBaccaratBet::betPlayer)->tap->node);
    // The harness's chips set off within five seconds, so after six they are all on the table and
    // the sum can be compared.
    Advance(6);
    double staked = 0;
    for (const auto& bet : Harness().betDatas)
        staked += bet.betValue;
    // Guards the comparison below, which would also hold if nobody had bet at all.
    EXPECT_GT(staked, 0);
    // Equal sums mean that the tap on betPlayer added nothing to the harness's own bets.
    EXPECT_EQ(OnAreas(), staked);
}

// The harness deals and opens the tiles itself, so the dealer announces neither, and the first tiles take
// half a second to go back before the second ones come.
TEST_F(BaccaratHarness, TheGameRoundDealsAndOpensWithoutTheDealersWords) {
    // Ends without failing after ten seconds, so the checks that follow have to catch tiles that
    // never settle.
    const auto waitForTiles = [this] {
        for (int wait = 0; wait < 100 && Game().DealInProgress() != 0; ++wait)
            Advance(0.1);
    };
    Step(Qt::Key_Space);
    waitForTiles();
    Step(Qt::Key_Space, 0.5);
    EXPECT_NE(TextOf("dealerText"), app::SingletonLanguange::Get("Generic036"));
    waitForTiles();
    Step(Qt::Key_Space);
    waitForTiles();
    Step(Qt::Key_Space, 0.4);
    EXPECT_NE(TextOf("dealerText"), app::SingletonLanguange::Get("Generic019"));
    // Counted 0.4 seconds after the press, before the half second is over. By 0.7 seconds the
    // second tile must have been added to this place.
    const int before = Game().tiles->posCards[0]->Count();
    Advance(0.3);
    EXPECT_GT(Game().tiles->posCards[0]->Count(), before) << "the second tile is on its way after 0.5 s";
}

TEST_F(BaccaratHarness, NTakesTheDealerSignToARandomPlaceAndCOpensTheCashOut) {
    // Sit 0 is the house, which has its own marker for the sign; the others use their seat's
    // place.
    const auto placeOf = [](int sit) {
        return sit == 0 ? Game().posDealerSign->Position() : Game().seats->Place(sit).Position();
    };
    // The sign has landed upright, at its size, nearer the dealer's place than any other.
    const auto expectLanded = [&placeOf] {
        engine::Node& sign = *Game().dealerSign;
        ASSERT_TRUE(sign.IsActive());
        EXPECT_NEAR(sign.Scale().x(), 1, 1e-3);
        // Whole turns count as upright: 360 and -360 both come to 0 here.
        EXPECT_NEAR(std::fmod(sign.LocalEuler().z() + 360, 360), 0, 0.5);
        const int at = Game().DealerSit();
        for (int other = 0; other <= 7; ++other) {
            if (other == at)
                continue;
            // Compared with every other place, the house included, so a sign that stopped halfway
            // or went to the wrong seat fails without the test knowing its exact offset.
            EXPECT_LT(sign.Position().distanceToPoint(placeOf(at)),
                      sign.Position().distanceToPoint(placeOf(other)))
                << "the sign stands for " << at;
        }
    };
    // A set, because the sign may draw the same place again. There are eight places, 0 to 7, and
    // half of them are enough to show that it moves about.
    std::set<int> visited;
    for (int press = 0; press < 24; ++press) {
        // The sign gets 2.2 seconds to land before it is checked. The faster presses further down
        // leave only 0.3, so each one interrupts the move before it.
        Step(Qt::Key_N, 2.2);
        expectLanded();
        visited.insert(Game().DealerSit());
    }
    EXPECT_GE(visited.size(), 4u) << "the sign goes to random places, the house's among them";

    // Presses faster than the sign moves still leave it at the last place drawn.
    for (int press = 0; press < 12; ++press)
        Step(Qt::Key_N, 0.3);
    // Only the last move has to finish. DealerSit already names its place, and the sign must end
    // there and not at one drawn earlier.
    Advance(2.2);
    expectLanded();

    Step(Qt::Key_C, 1);
    EXPECT_TRUE(app::PopupManager::IsShowing<games::PopupBuyBaccarat>());
}

} // namespace
