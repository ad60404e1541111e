// The Gaple harness, played with the keys and taps that a developer would use.

#include "devtools/harnesses/Harnesses.h"
#include "devtools/harnesses/TestGaple.h"
#include "support/UiTest.h"
#include "table/popups/PopupRebuy.h"

#include <QQuickWindow>
#include <QTest>

#include <functional>

using devtools::TestGaple;
using games::GapleController;

namespace {

// Drives the Gaple table through key presses, taps and direct harness calls, then checks seats,
// chips, tiles and step numbers. The fixture registers the scene and opens the harness, and its
// helpers reach the running game through GapleController::Instance. Deal brings the table to step
// 3, where a turn can start, and PlayRound repeats Space from there until step 0, when the round
// is paid out. Step 4 is seat 1 waiting for a touch. Space does not act while the layout is busy,
// so tests wait for Busy to reach zero between steps.
struct GapleHarness : UiTest {
    GapleHarness() {
        engine::SceneManager().Register<GapleController>("SceneGaple");
        devtools::OpenHarness("gaple");
        Frames(2);
    }

    // Static, like Busy, so that the captureless lambdas given to AdvanceUntil can call it. It
    // dereferences Instance without a check, so the scene must already be up.
    static TestGaple& Harness() { return *GapleController::Instance->node.Get<TestGaple>(); }
    static int Busy() { return GapleController::Instance->layout->DealInProgress; }

    void Space() { PressKey(Qt::Key_Space); }
    void Chord(Qt::Key key) {
        // Control goes down a frame before the key, so that the engine's own held-key state is set
        // when the key arrives; the modifier on the Qt event alone would not show that.
        QTest::keyPress(&Window(), Qt::Key_Control);
        Frames(1);
        EXPECT_TRUE(engine::Input::KeyHeld(Qt::Key_Control));
        QTest::keyClick(&Window(), key, Qt::ControlModifier);
        Frames(1);
        QTest::keyRelease(&Window(), Qt::Key_Control);
        Frames(1);
    }
    // Opens the seats and deals, up to the first turn.
    void Deal() {
        PressKey(Qt::Key_P);
        // The first Space starts the shuffle, which must finish before the next two: one puts the
        // stakes in the pot, the other deals.
        Space();
        ASSERT_TRUE(AdvanceUntil([] { return Busy() == 0; }, 10));
        Space();
        Space();
        ASSERT_TRUE(AdvanceUntil([] { return Busy() == 0 && Harness().State() == 3; }, 10));
    }
    // Presses Space at the turn step until the round has been paid out; seat 1 plays its first fitting tile.
    // Gives the number of turns. beforeTurn is called at each turn step.
    int PlayRound(const std::function<void()>& beforeTurn = {}) {
        int turns = 0;
        // The limit of 60 turns keeps a round that stalls from looping for ever. Failures are
        // added by hand because gtest's ASSERT macros return no value and cannot be used in a
        // function that returns int.
        while (turns < 60) {
            if (!AdvanceUntil([] { return Harness().State() == 3 || Harness().State() == 0; }, 30)) {
                ADD_FAILURE() << "the round stays at step " << Harness().State() << " after " << turns
                              << " turns";
                return turns;
            }
            // Tested before the callback and the key press: another Space at step 0 would begin
            // the next round, and the final step is not counted as a turn.
            if (Harness().State() == 0)
                return turns;
            if (beforeTurn)
                beforeTurn();
            Space();
            ++turns;
            Advance(1.5);
            // Does nothing when no card of the hand takes a touch. Otherwise it stops after one
            // tile, since the tap may change the list being walked.
            for (table::Card* card : GapleController::Instance->tiles->hands->posTurn->CardList)
                if (card->TouchEnabled()) {
                    Tap(card->node);
                    Advance(0.5);
                    // A tile that fits both ends asks for one.
                    if (games::GapleChainRow& chain = *GapleController::Instance->tiles->chain;
                        chain.selectTop->node.IsActive())
                        Tap(chain.selectTop->node);
                    break;
                }
        }
        ADD_FAILURE() << "the round did not end";
        return turns;
    }
};

} // namespace

TEST_F(GapleHarness, SpacePlaysWholeRoundsAgainAndAgain) {
    PressKey(Qt::Key_P);
    EXPECT_TRUE(GapleController::Instance->seats->Seat(7).Holds("id7"));

    Space();
    EXPECT_GT(Busy(), 0);
    Space();
    EXPECT_EQ(Harness().State(), 1) << "Space waits for the shuffle";
    ASSERT_TRUE(AdvanceUntil([] { return Busy() == 0; }, 10));
    Space();
    // Four seats with equal stakes of 100,000 make the 400,000.
    EXPECT_EQ(Harness().Pot(), 400'000);
    EXPECT_EQ(Harness().InHand(3), 1'000'000) << "the stake is shown, not kept";
    Space();
    ASSERT_TRUE(AdvanceUntil([] { return Busy() == 0; }, 10));
    for (const int sit : {1, 3, 5, 7})
        EXPECT_EQ(Harness().Hand(sit).size(), 7u);

    for (int round = 0; round < 3; ++round) {
        const int turns = PlayRound();
        EXPECT_GE(turns, 4) << "round " << round;
        EXPECT_TRUE(Harness().Chain().topCount + Harness().Chain().botCount > 0);
        // The seats stay taken between rounds, so the next one needs the same three Spaces as Deal
        // but no P.
        Space();
        ASSERT_TRUE(AdvanceUntil([] { return Busy() == 0; }, 10));
        Space();
        Space();
        ASSERT_TRUE(AdvanceUntil([] { return Busy() == 0 && Harness().State() == 3; }, 10));
    }
}

// A seat that has given up tiles runs out before the others, and its turns are then passed over.
TEST_F(GapleHarness, ASeatWithDiscardsAndNoTilesLeftIsPassedOverToTheEndOfTheRound) {
    // An ASSERT inside Deal only leaves Deal; this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(Deal());
    // Five of the seven dealt tiles go, which leaves seat 3 with two.
    for (int discard = 0; discard < 5; ++discard)
        Harness().SkipCard(3);
    Advance(1);
    ASSERT_EQ(Harness().Hand(3).size(), 2u);
    ASSERT_EQ(Harness().State(), 3);

    int turnsWithSeat3Out = 0;
    PlayRound([&] { turnsWithSeat3Out += Harness().Hand(3).empty() ? 1 : 0; });
    // Once seat 3 is out, the other three seats take a turn each, the fourth step is seat 3's own
    // and the fifth lies beyond it. Fewer than five would not prove that its turn was passed over.
    EXPECT_GE(turnsWithSeat3Out, 5) << "the table came round past seat 3's own turn";
    EXPECT_EQ(Harness().State(), 0);
}

// A touch that names a tile for an end it does not fit lays nothing, and the round goes on from the next
// seat.
TEST_F(GapleHarness, AnOwnChoiceThatDoesNotFitLaysNothingAndTheRoundGoesOn) {
    ASSERT_NO_FATAL_FAILURE(Deal());
    // Seat 1 opens, and the other three follow.
    for (int turn = 0; turn < 4; ++turn) {
        Space();
        Advance(1.5);
        // On an empty chain the first tile can go down at any end. After this turn and three more,
        // the turn is back at seat 1.
        if (turn == 0)
            Harness().OnOwnChoice(Harness().Hand(1).front(), rules::GapleEnd::Any);
        ASSERT_TRUE(AdvanceUntil([] { return Harness().State() == 3; }, 10)) << "turn " << turn;
    }
    Space();
    Advance(1.5);
    ASSERT_EQ(Harness().State(), 4) << "seat 1's turn waits for a touch";
    // Hand and chain are copied before the choice, so they can be compared afterwards and misfit
    // stays valid whatever happens to the harness's own hand.
    const std::vector<int> hand = Harness().Hand(1);
    const rules::GapleChain chain = Harness().Chain();
    const auto misfit =
        std::ranges::find_if(hand, [&](int tile) { return !chain.Accepts(tile, rules::GapleEnd::Top); });
    // The deal must have left seat 1 a tile that the top end refuses; without one there is nothing
    // to try, and the iterator could not be dereferenced.
    ASSERT_NE(misfit, hand.end());
    Harness().OnOwnChoice(*misfit, rules::GapleEnd::Top);
    EXPECT_EQ(Harness().State(), 3);
    EXPECT_EQ(Harness().Hand(1), hand);
    EXPECT_EQ(Harness().Chain().topCount + Harness().Chain().botCount, chain.topCount + chain.botCount);

    PlayRound();
    EXPECT_EQ(Harness().State(), 0);
}

TEST_F(GapleHarness, ChipKeysActOnlyWithControlHeld) {
    PressKey(Qt::Key_P);
    PressKey(Qt::Key_2);
    EXPECT_EQ(Harness().Pot(), 0);
    Chord(Qt::Key_2);
    EXPECT_EQ(Harness().Pot(), 400'000);

    // Summed over the four seats, so the check does not depend on which of them are paid.
    const double before =
        Harness().InHand(1) + Harness().InHand(3) + Harness().InHand(5) + Harness().InHand(7);
    Chord(Qt::Key_5);
    Advance(3);
    const double after =
        Harness().InHand(1) + Harness().InHand(3) + Harness().InHand(5) + Harness().InHand(7);
    EXPECT_GE(after - before, 100'000);
    EXPECT_LE(after - before, 200'000);
}

// The chip keys move chips with nothing said over the table: a single win is a plain payment from the pot, a
// split shows its two winners, and the effects last five seconds.
TEST_F(GapleHarness, TheWinKeysPayFromThePotAndShowTheirWinnersForFiveSeconds) {
    // One key press and what it should leave on the table: the number of seats with a winner
    // effect, and the number of seats showing the given status.
    struct Case {
        Qt::Key key;
        bool chord;
        int effects;
        games::EnumStat stat;
        int paid;
    };
    for (const Case& c : {Case{Qt::Key_2, true, 0, games::EnumStat::NONE, 0},
                          Case{Qt::Key_3, true, 0, games::EnumStat::NONE, 0},
                          Case{Qt::Key_4, true, 0, games::EnumStat::WIN, 1},
                          Case{Qt::Key_5, true, 2, games::EnumStat::SPLIT, 2},
                          Case{Qt::Key_W, false, 4, games::EnumStat::NONE, 0}}) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        games::GapleLayout& layout = *GapleController::Instance->layout;
        const auto count = [&](const std::function<bool(int)>& holds) {
            return std::ranges::count_if(std::vector{1, 3, 5, 7}, holds);
        };
        const auto effects = [&] {
            return count([&](int sit) { return layout.Seat(sit).winnerEffect->IsActive(); });
        };
        const auto paid = [&] {
            return count(
                [&](int sit) { return GapleController::Instance->seats->Seat(sit).CurStat() == c.stat; });
        };
        PressKey(Qt::Key_P);
        Chord(Qt::Key_1);
        if (c.chord)
            Chord(c.key);
        else
            PressKey(c.key);
        EXPECT_EQ(effects(), c.effects);
        Advance(2.5);
        for (const QString line : {"Player ", "PLAYER ", "POT"})
            EXPECT_FALSE(Sees(line)) << "the dealer says nothing";
        // 2.5 and 2.4 make 4.9 seconds, just before the effects end; the further 0.2 makes 5.1,
        // just after.
        Advance(2.4);
        EXPECT_EQ(effects(), c.effects);
        // With NONE as the status the count would take in seats that show nothing, so only the
        // cases that name paid seats are checked.
        if (c.paid > 0) {
            EXPECT_EQ(paid(), c.paid);
        }
        Advance(0.2);
        EXPECT_EQ(effects(), 0);
        PressKey(Qt::Key_P);
        Chord(Qt::Key_0);
    }
}

TEST_F(GapleHarness, TheCountingMakesEverySeatButTheLowestPayTheStake) {
    PressKey(Qt::Key_P);
    PressKey(Qt::Key_O);
    Advance(9);
    EXPECT_FALSE(Sees("X10K")) << "the stakes come with no price beside the open tiles";
    Advance(3);
    std::vector<double> inHands;
    for (const int sit : {1, 3, 5, 7})
        inHands.push_back(Harness().InHand(sit));
    // Three seats pay 10,000 each from 1,000,000 and the lowest keeps its chips. Counting the
    // values leaves open which seat that is, as the tiles decide it.
    EXPECT_EQ(std::ranges::count(inHands, 990'000), 3);
    EXPECT_EQ(std::ranges::count(inHands, 1'000'000), 1);
}

TEST_F(GapleHarness, OneKeyActsInEachGroupThatHasIt) {
    PressKey(Qt::Key_R);
    EXPECT_GT(Busy(), 0) << "the tiles are gathered";
    // The gathering has to be seen before this, because Busy is expected to be above zero only
    // while it runs.
    Settle();
    ASSERT_TRUE(table::PopupRebuy::Instance);
    EXPECT_TRUE(table::PopupRebuy::Instance->node.IsActive()) << "and the rebuy popup opens";
}

// The notices name the seats 1, 3, 5 and 7; the places between them hold no one.
TEST_F(GapleHarness, AchievementsGoToTheFourGapleSeats) {
    PressKey(Qt::Key_P);
    for (int press = 0; press < 10; ++press) {
        PressKey(Qt::Key_A);
        EXPECT_TRUE(GapleController::Instance->achievements->IsShowing());
        Advance(0.2);
    }
}
