// The Bandar Dadu harness played with key presses, as a developer plays it.

#include "app/ui/loading/LoadingBar.h"
#include "app/util/Util.h"
#include "devtools/harnesses/Harnesses.h"
#include "devtools/harnesses/TestBDadu.h"
#include "platform/device/Settings.h"
#include "support/UiTest.h"

using app::BDaduData;
using app::EnumBDaduBet;
using devtools::TestBDadu;
using games::bdadu::BDaduController;

namespace {

struct BDaduHarness : UiTest {
    // The setting and the scene's registration must be in place before the harness opens, and the
    // two frames let the controller exist before Harness or Game is used.
    BDaduHarness() {
        platform::Settings::SetInt(games::bdadu::BDaduTutorial::Setting, 1);
        engine::SceneManager().Register<BDaduController>("SceneBDadu");
        devtools::OpenHarness("bdadu");
        Frames(2);
    }

    // Found on the controller's own node, so it is valid only while the game's scene is loaded.
    static TestBDadu& Harness() { return *BDaduController::Instance->node.Get<TestBDadu>(); }
    static BDaduController& Game() { return *BDaduController::Instance; }

    void Still() {
        // Gives up after 300 steps of 0.1, or 30 seconds, without failing. A board that never
        // rests shows up in the callers' checks instead.
        for (int wait = 0; wait < 300 && Game().board->IsAnimating(); ++wait)
            Advance(0.1);
    }
    // Five presses, each once the dice are still, with time for the chips.
    void PlayRound() {
        for (int press = 0; press < 5; ++press) {
            Still();
            const int before = Harness().gameState;
            PressKey(Qt::Key_Space);
            // The state runs from 0 to 4 and wraps, so five presses that all count bring the round
            // back to where it began. A press ignored by the harness fails here at once.
            ASSERT_EQ(Harness().gameState, (before + 1) % 5)
                << "the press at state " << before << " did nothing";
            Advance(before == 1 ? 5.5 : 1);
        }
        Still();
        Advance(6);
    }
};

TEST_F(BDaduHarness, SpaceAlonePlaysRoundAfterRoundAndEachPlaceIsPaidWhatItsBetWon) {
    for (int round = 0; round < 4; ++round) {
        // A copy, not a reference, because the round changes InHand in place.
        const std::vector<double> before = Harness().InHand;
        PlayRound();
        const auto& dice = Harness().diceData.sides;
        EXPECT_TRUE(dice[0] == dice[1] && dice[1] == dice[2]) << "the harness's rolls are triples";
        double house = 0;
        std::vector<EnumBDaduBet> lost;
        for (const BDaduData& bet : Harness().betDatas) {
            const double back = bet.winValue;
            // This sum holds only while each place has one bet a round. A bet of 100 that brings
            // back 300 leaves the place 200 up and the house 200 down; one that brings back 0
            // moves 100 to the house.
            EXPECT_EQ(Harness().InHand[bet.sitNo], before[bet.sitNo] - bet.betValue + back) << bet.sitNo;
            house += bet.betValue - back;
            // Several places may lose on one area, so repeats are skipped. The lists are compared
            // in order, which makes the first losing bet on each area set its position.
            if (back == 0 && !std::ranges::count(lost, bet.enumBDaduBet))
                lost.push_back(bet.enumBDaduBet);
        }
        EXPECT_EQ(Harness().InHand[0], before[0] + house);
        EXPECT_EQ(Harness().listLose, lost) << "each losing area once";
        for (const EnumBDaduBet kind : lost)
            EXPECT_EQ(Game().money->Area(int(kind)).Count(), 0) << "collected " << core::EnumName(kind);
    }
}

// A seat's label follows its bets and what they bring back.
TEST_F(BDaduHarness, TheSeatsChipsFollowTheRound) {
    for (int round = 0; round < 2; ++round) {
        PlayRound();
        const auto shown = [](int seat) { return Game().seats->Seat(seat).playerChips->Text(); };
        const auto held = [](int seat) { return "$" + app::Util::FormatNumber(Harness().InHand[seat]); };
        // The labels lag behind InHand while chips are moving, so they get up to 60 seconds to
        // catch up.
        EXPECT_TRUE(AdvanceUntil(
            [&] {
                for (int seat = 1; seat <= games::bdadu::Seats; ++seat)
                    if (shown(seat) != held(seat))
                        return false;
                return true;
            },
            60));
        // Compares again seat by seat, so that a failure names the seat and both texts instead of
        // only reporting a timeout.
        for (int seat = 1; seat <= games::bdadu::Seats; ++seat)
            EXPECT_EQ(shown(seat), held(seat)) << "seat " << seat << " after round " << round;
    }
}

// The house pays the areas of the harness's own list of winning kinds, whatever the payouts name: an area put
// on the list that nobody won gets the house's chips all the same.
TEST_F(BDaduHarness, TheHousePaysTheAreasOfItsOwnList) {
    // Four presses bring the round to state 4, and the fifth, further down, makes the house pay.
    for (int press = 0; press < 4; ++press) {
        Still();
        PressKey(Qt::Key_Space);
        Advance(press == 1 ? 5.5 : 1);
    }
    Still();
    ASSERT_EQ(Harness().gameState, 4);
    // A reference into the harness, so the kind added below is on the very list the next press
    // reads.
    std::vector<EnumBDaduBet>& listed = Harness().listWin;
    // Looks for the lowest kind that is neither listed nor already holding chips, so chips found
    // there later can only come from the house.
    int unpaid = 1;
    while (std::ranges::count(listed, EnumBDaduBet(unpaid)) || Game().money->Area(unpaid).Count() > 0)
        ++unpaid;
    ASSERT_LE(unpaid, 50);
    listed.push_back(EnumBDaduBet(unpaid));
    PressKey(Qt::Key_Space);
    // The wait grows with the list, a second for each area and two to spare: three listed areas
    // get five seconds.
    Advance(double(listed.size()) + 2);
    EXPECT_GT(Game().money->Area(unpaid).Count(), 0) << core::EnumName(EnumBDaduBet(unpaid));
}

// Tried at two points of the round, states 1 and 3. Each time the extra press must be dropped, not
// saved for later, so the state stays where the first press put it.
TEST_F(BDaduHarness, SpaceWhileTheDiceMoveWaits) {
    PressKey(Qt::Key_Space);
    ASSERT_TRUE(Game().board->IsAnimating()) << "the dice go back to rest";
    PressKey(Qt::Key_Space);
    EXPECT_EQ(Harness().gameState, 1);
    Still();
    PressKey(Qt::Key_Space);
    Advance(5.5);
    PressKey(Qt::Key_Space);
    ASSERT_EQ(Harness().gameState, 3);
    ASSERT_TRUE(Game().board->IsAnimating());
    PressKey(Qt::Key_Space);
    EXPECT_EQ(Harness().gameState, 3);
}

TEST_F(BDaduHarness, TheSingleKeysShowTheirParts) {
    PressKey(Qt::Key_P);
    EXPECT_TRUE(Game().seats->Seat(4).Holds("id4"));
    // The same key seats and removes the players, and J below shows and hides the jackpot in the
    // same way.
    PressKey(Qt::Key_P);
    EXPECT_FALSE(Game().seats->Seat(4).Holds("id4"));
    PressKey(Qt::Key_J);
    Advance(0.5);
    EXPECT_TRUE(Game().Jackpot().IsShowing());
    PressKey(Qt::Key_J);
    Advance(1);
    EXPECT_FALSE(Game().Jackpot().IsShowing());
    for (const Qt::Key key :
         {Qt::Key_W, Qt::Key_E, Qt::Key_X, Qt::Key_B, Qt::Key_B, Qt::Key_B, Qt::Key_B, Qt::Key_B, Qt::Key_B})
        PressKey(key), Advance(0.5);
    // Six presses of B have gone through the betting states and come back to 0.
    EXPECT_EQ(Harness().betState, 0);
    Advance(5);
}

} // namespace
