// The Cus harness played with key presses and taps, as a developer plays it.

#include "devtools/harnesses/Harnesses.h"
#include "devtools/harnesses/TestCus.h"
#include "devtools/scripts/CusScript.h"
#include "devtools/scripts/TableScript.h"
#include "rules/CusSettlement.h"
#include "rules/Notation.h"
#include "support/UiTest.h"
#include "table/popups/social/friends/PopupSend.h"

#include <set>

using devtools::TestCus;
using games::cus::CusController;
using games::cus::CusPlayer;

namespace {

// Fixture for the tests below, which follow the harness through gameState: 0 before a game, 1 once
// seats are filled, 2 once hands are dealt, 4 while turns or payments run, 3 when a winner is
// settled, and 0 again after the payments. With autoTurn off the state stays 2 while the turns are
// played.
struct CusHarness : UiTest {
    void Open(const QString& name) {
        engine::SceneManager().Register<CusController>("SceneCus");
        devtools::OpenHarness(name);
        Frames(2);
    }

    // The harness as a scene would set it up.
    void Open(TestCus::Setup setup) {
        // The order matters: the scene must be registered before it is loaded by name, and Game()
        // dereferences CusController::Instance, so TestCus can be added only after Load.
        engine::SceneManager().Register<CusController>("SceneCus");
        devtools::TableScript<CusController>::EnterRoom(devtools::cus::TableRoom());
        engine::SceneManager().Load("SceneCus");
        Game().node.Add<TestCus>(TestCus::Flags{}, setup);
        Frames(2);
    }

    // Looked up through the controller on each call, so it may be used only after one of the Open
    // overloads has run.
    static TestCus& Harness() { return *CusController::Instance->node.Get<TestCus>(); }
    static CusController& Game() { return *CusController::Instance; }
    // Nothing is being dealt and no seat is on turn, which is the moment the tests take as ready
    // for the next Space.
    static bool Idle() { return Game().layout->DealInProgress == 0 && !Harness().AnyInTurn(); }

    // Waits for the table to come to rest before pressing. On a timeout the ASSERT returns from
    // this helper alone: the key is not pressed, and the calling test runs on with a fatal failure
    // recorded. Tests that want a press in the middle of something call PressKey directly.
    void Space() {
        ASSERT_TRUE(AdvanceUntil(Idle, 20));
        PressKey(Qt::Key_Space);
    }

    // Passes when it may, and otherwise plays a single: the three of diamonds while the hand holds it, else
    // the last card of the fan.
    void PlayOnPanel(const CusPlayer& player) {
        // Idle would not do here: the player is on turn, so it would stay false until the very
        // play this method is about to make.
        ASSERT_TRUE(AdvanceUntil([] { return Game().layout->DealInProgress == 0; }, 10));
        Advance(0.3);
        EXPECT_EQ(Game().layout->posTurn->Count(), std::ssize(player.hand.cards)) << "the fan holds the hand";
        if (!player.firstTurn) {
            TapId("buttonPass");
        } else {
            // The bottom card is the fallback; the loop replaces it when the three of diamonds is
            // in the fan, as it is for the opening lead.
            table::Cardrm* card = Game().layout->posTurn->BottomCard();
            for (table::Cardrm* each : Game().layout->posTurn->CardList)
                if (each->Value() == rules::threeOfDiamonds)
                    card = each;
            ASSERT_TRUE(card);
            // On its left edge, which the next card of the fan leaves uncovered.
            Tap(card->node.Position() - engine::Vec(0.2, 0));
            Advance(0.5);
            ASSERT_TRUE(Game().betController->PlayEnabled());
            TapId("buttonPlay");
        }
        // The turn is over once inturn drops, so callers may compare the hand and its row after
        // this returns.
        ASSERT_TRUE(AdvanceUntil([&] { return !player.inturn; }, 10));
    }

    // Seats, shuffles, blinds and deals: the turns are next.
    void Deal() {
        Space();
        ASSERT_EQ(Harness().gameState, 1);
        Space();
        ASSERT_EQ(Harness().gameState, 2);
        ASSERT_TRUE(AdvanceUntil(Idle, 20));
    }
};

} // namespace

TEST_F(CusHarness, SpaceAloneHasTheBotsPlayGameAfterGameAndTheLosersPayTheirCards) {
    Open("cus");
    // Kept as a pointer and compared by address in the next game, which relies on the harness
    // keeping the same player objects from game to game.
    const CusPlayer* lastWinner = nullptr;
    for (int game = 0; game < 3; ++game) {
        Deal();
        EXPECT_TRUE(Game().seats->Seat(3).Holds("3"));
        rules::Cards all;
        for (const CusPlayer* player : Harness().listTurn) {
            EXPECT_EQ(player->hand.cards.size(), 13u);
            all.insert(all.end(), player->hand.cards.begin(), player->hand.cards.end());
            EXPECT_EQ(Game().layout->Seat(player->sit).posCard->Count(), 13);
        }
        // Sorting brings equal cards together, and unique returns the end only if it found no
        // equal neighbours. With 13 cards in each hand, that proves no card was dealt twice.
        std::ranges::sort(all, {}, &rules::RMCard::Value);
        EXPECT_EQ(std::ranges::unique(all, {}, &rules::RMCard::Value).begin(), all.end()) << "all 52 once";
        const CusPlayer& first = *Harness().listTurn.front();
        EXPECT_TRUE(rules::Contains(first.hand.cards, rules::threeOfDiamonds));
        if (lastWinner) {
            EXPECT_EQ(&first, lastWinner) << "the last winner leads";
        }

        // Taken after the deal, when the blinds have already moved from inHand to inGame. A
        // loser's blinds stay in, so inGame can hold more than one game's: with a blind of 500, a
        // seat that lost the first game enters the second with 1,000 at stake.
        std::map<int, double> before, blinds;
        for (const CusPlayer& player : Harness().cusPlayers) {
            before[player.sit] = player.inHand;
            blinds[player.sit] = player.inGame;
        }
        Space();
        ASSERT_EQ(Harness().gameState, 4);
        ASSERT_TRUE(AdvanceUntil([] { return Harness().gameState == 3; }, 900)) << "game " << game;
        const CusPlayer& winner = *Harness().winner;
        EXPECT_TRUE(winner.hand.cards.empty());
        EXPECT_GT(Harness().roundIndex, 4);

        // Worked out before the Space that starts the payments, because CusLoss is given the
        // loser's current chips and those change once it has paid.
        std::map<int, double> owed;
        double won = 0;
        for (const CusPlayer* loser : Harness().listTurn)
            if (loser != &winner) {
                owed[loser->sit] =
                    rules::CusLoss<double>(winner.hand.twos, loser->hand.cards, 500, 5000, loser->inHand);
                won += owed[loser->sit];
                EXPECT_GT(owed[loser->sit], 0);
            }
        Space();
        // A bare PressKey, since Space() would first wait for the table to be idle and could miss
        // the payments. State 4 here means that paying is under way; it falls to 0 when done.
        PressKey(Qt::Key_Space);
        EXPECT_EQ(Harness().gameState, 4) << "a press during the payments deals nothing";
        ASSERT_TRUE(AdvanceUntil([] { return Harness().gameState == 0; }, 10));
        for (const auto& [sit, amount] : owed) {
            EXPECT_EQ(Harness().cusPlayers[sit].inHand, before[sit] - amount) << "seat " << sit;
            EXPECT_EQ(Harness().cusPlayers[sit].inGame, blinds[sit])
                << "seat " << sit << " keeps its blinds in";
        }
        // The blinds that a player has put in since it last won come back to it, and nobody else's.
        EXPECT_EQ(winner.inHand, before[winner.sit] + blinds[winner.sit] + won);
        EXPECT_EQ(winner.inGame, 0);
        lastWinner = &winner;
        Advance(5);
    }
}

// Seat 1 is played on the action panel, the others by the computer player.
TEST_F(CusHarness, TheOperatorsSeatIsPlayedOnThePanel) {
    Open("cus-hand");
    Deal();
    EXPECT_EQ(Game().layout->posTurn->Count(), 13) << "seat 1's hand is fanned";
    Space();
    int ownTurns = 0;
    const CusPlayer& own = Harness().cusPlayers[1];
    while (Harness().gameState == 4) {
        // Also wakes when the game ends, because a bot may go out before seat 1 is on turn again;
        // the check after it then leaves the loop.
        ASSERT_TRUE(AdvanceUntil([&] { return own.inturn || Harness().gameState != 4; }, 60));
        if (!own.inturn)
            break;
        for (const CusPlayer* other : Harness().listTurn)
            EXPECT_TRUE(other == &own || !other->inturn);
        PlayOnPanel(own);
        ++ownTurns;
    }
    // Without this the test would pass even if seat 1 had never been given a turn and the loop
    // body had checked nothing.
    EXPECT_GT(ownTurns, 0);
    EXPECT_TRUE(AdvanceUntil([] { return Harness().gameState == 3; }, 60));
}

// With no computer player, every seat in turn is fanned and played on the panel, and its cards go back.
TEST_F(CusHarness, WithoutTheBotEverySeatIsPlayedOnThePanel) {
    Open({.autoPlay = false});
    Deal();
    Space();
    std::set<int> seats;
    // Twelve turns cannot finish a game: each one passes or plays a single card, and a hand starts
    // with 13. They are enough for three rounds of the four seats.
    for (int turn = 0; turn < 12; ++turn) {
        ASSERT_TRUE(AdvanceUntil([] { return Harness().AnyInTurn(); }, 10));
        const CusPlayer& player = *Harness().pInTurn;
        PlayOnPanel(player);
        seats.insert(player.sit);
        // Waits for the following turn to begin, by which time the cards left in the fan must be
        // back in the player's own row for the count below.
        ASSERT_TRUE(AdvanceUntil([] { return Harness().AnyInTurn() || Harness().winner; }, 10));
        EXPECT_EQ(Game().layout->Seat(player.sit).posCard->Count(), std::ssize(player.hand.cards))
            << "turn " << turn;
    }
    EXPECT_EQ(seats.size(), 4u);
}

// Without the turns running by themselves, each press plays one; three passes in a row after a play end the
// trick, and the last to play leads the next one.
TEST_F(CusHarness, WithoutAutoTurnEachSpacePlaysOneTurnAndThreePassesEndTheTrick) {
    Open({.autoTurn = false});
    Deal();
    int passes = 0, leads = 0;
    // The limit of 300 presses keeps a game that never ends from hanging the test; the ASSERT
    // after the loop then reports the absent winner.
    for (int press = 0; press < 300 && Harness().gameState == 2 && !Harness().winner; ++press) {
        const int before = Harness().roundIndex;
        Space();
        ASSERT_TRUE(AdvanceUntil(Idle, 20));
        // The press that brings out the winner plays no turn, so the checks on roundIndex and
        // pInTurn below do not apply to it.
        if (Harness().winner)
            break;
        EXPECT_EQ(Harness().roundIndex, press == 0 ? 0 : before + 1);
        const CusPlayer& played = *Harness().pInTurn;
        const bool led = played.firstTurn;
        // The count is the one left by earlier presses. After a play and three passes it has gone
        // 0, 1, 2, 3, so the next press must be a lead; after two passes it must not be.
        EXPECT_EQ(led, press == 0 || passes == 3) << "press " << press << " after " << passes << " passes";
        if (led) {
            ++leads;
            EXPECT_EQ(played.enumCusBet, games::cus::EnumCusBet::Play) << "a lead is never passed";
            passes = 0;
        }
        passes = played.enumCusBet == games::cus::EnumCusBet::Pass ? passes + 1 : 0;
        // Holds after the third pass too: the old target is still there when the trick ends and
        // gives way at the next lead.
        if (passes > 0) {
            EXPECT_FALSE(Game().cards->TurnTarget().targets->empty())
                << "the play that was passed stays to beat";
        }
    }
    ASSERT_TRUE(Harness().winner) << "the press after the last play ends the game";
    EXPECT_GT(leads, 1);
    const CusPlayer& winner = *Harness().winner;
    // The sum does not change when the blind goes back from inGame to inHand, so it is what the
    // winner must hold afterwards. Paying it back twice would show as a larger inHand. The losers'
    // payments come after state 3 and play no part.
    const double withBlind = winner.inHand + winner.inGame;
    PressKey(Qt::Key_Space);
    EXPECT_TRUE(AdvanceUntil([] { return Harness().gameState == 3; }, 20));
    Advance(3);
    EXPECT_EQ(winner.inHand, withBlind) << "a press during the game's end does not end it again";
}

// Dealt face down, a computer player's play turns over the top cards of its row.
TEST_F(CusHarness, FaceDownHandsPlayFromTheTopOfTheirRows) {
    Open({.openCard = false});
    Deal();
    Space();
    // Counts plays, not turns: a pass puts nothing new on the table, so it is skipped without
    // advancing the counter.
    for (int plays = 0; plays < 6;) {
        ASSERT_TRUE(AdvanceUntil([] { return Harness().AnyInTurn() || Harness().gameState != 4; }, 20));
        if (Harness().gameState != 4)
            break;
        const CusPlayer& player = *Harness().pInTurn;
        ASSERT_TRUE(AdvanceUntil([&] { return !player.inturn; }, 20));
        if (player.enumCusBet != games::cus::EnumCusBet::Play)
            continue;
        ++plays;
        rules::Cards shown;
        // The pile at index 1 must hold exactly the latest play, the one TurnTarget now asks the
        // others to beat. Both sides are sorted because the order of the cards is not what is
        // tested.
        for (const table::Cardrm* card : Game().layout->posTableCards[1]->CardList)
            shown.push_back(card->Value());
        std::ranges::sort(shown, {}, &rules::RMCard::Value);
        // A copy, so that sorting it leaves the game's own target as it was.
        rules::Cards target = *Game().cards->TurnTarget().targets;
        std::ranges::sort(target, {}, &rules::RMCard::Value);
        EXPECT_EQ(shown, target);
        EXPECT_EQ(Game().layout->Seat(player.sit).posCard->Count(), std::ssize(player.hand.cards));
    }
    ASSERT_TRUE(AdvanceUntil([] { return Harness().gameState == 3; }, 900));
    // The winner's hand.cards is empty by now, so for that seat the sum is just the twos kept from
    // its last play.
    for (const CusPlayer* player : Harness().listTurn)
        EXPECT_EQ(Game().layout->Seat(player->sit).posOpen->Count(),
                  std::ssize(player->hand.cards) + std::ssize(player->hand.twos))
            << "seat " << player->sit << " opens what it holds";
}

// A computer player that goes out on a pair of twos keeps them as its last play's twos, and every loser pays
// them twice over on top of its cards.
TEST_F(CusHarness, TheTwosOfTheBotsLastPlayDoubleTheLosersPayments) {
    Open({.openCard = false});
    Deal();
    CusPlayer& leader = *Harness().listTurn.front();
    // Replaced between the deal and the first turn, so the leader, who may play anything, goes out
    // at once and the others still hold all their cards.
    leader.hand.cards = rules::CardsOf("2h 2s");
    std::map<int, double> before;
    for (const CusPlayer& player : Harness().cusPlayers)
        before[player.sit] = player.inHand;
    Space();
    ASSERT_TRUE(AdvanceUntil([] { return Harness().gameState == 3; }, 60));
    ASSERT_EQ(Harness().winner, &leader);
    EXPECT_EQ(leader.hand.twos, rules::CardsOf("2h 2s"));
    Space();
    ASSERT_TRUE(AdvanceUntil([] { return Harness().gameState == 0; }, 10));
    for (const CusPlayer* loser : Harness().listTurn)
        if (loser != &leader) {
            const double paid = before[loser->sit] - loser->inHand;
            // Uses the chips from before the payment, since loser->inHand has already been reduced
            // at this point.
            EXPECT_EQ(paid, rules::CusLoss<double>(rules::CardsOf("2h 2s"), loser->hand.cards, 500, 5000,
                                                   before[loser->sit]))
                << "seat " << loser->sit;
            // Two twos, each counted twice at 5,000, make 20,000; the loser's own cards come on
            // top, hence a lower bound.
            EXPECT_GE(paid, 2 * 2 * 5000) << "seat " << loser->sit << " pays each two twice";
        }
}

TEST_F(CusHarness, TheGameKeysTurnTheOthersOff) {
    Open("cus");
    // In this harness P, C and 2 must do nothing: no seat is filled, no shuffle starts and no
    // chips leave the 50,000. The next test opens the harness where they work and Space is the key
    // that does nothing.
    for (const Qt::Key key : {Qt::Key_P, Qt::Key_C, Qt::Key_2})
        PressKey(key);
    EXPECT_FALSE(Game().seats->Seat(1).HasPlayer());
    EXPECT_EQ(Harness().cardState, 0);
    EXPECT_EQ(Harness().cusPlayers[1].inHand, 50'000);
}

TEST_F(CusHarness, TheSeatCardAndChipKeysDrawTheirParts) {
    Open("cus-keys");
    PressKey(Qt::Key_P);
    EXPECT_TRUE(Game().seats->Seat(4).Holds("4"));
    EXPECT_EQ(Game().seats->Seat(2).FName(), "Player2");
    PressKey(Qt::Key_Space);
    EXPECT_EQ(Harness().gameState, 0);

    PressKey(Qt::Key_C);
    EXPECT_EQ(Harness().cardState, 1);
    // Pressed at once, while the shuffle still counts in DealInProgress, so cardState must not
    // move on. The same key after the wait deals the hands.
    PressKey(Qt::Key_C);
    EXPECT_EQ(Harness().cardState, 1) << "C waits for the shuffle";
    ASSERT_TRUE(AdvanceUntil([] { return Game().layout->DealInProgress == 0; }, 10));
    PressKey(Qt::Key_C);
    ASSERT_TRUE(AdvanceUntil([] { return Game().layout->DealInProgress == 0; }, 10));
    for (const int sit : {1, 2, 3, 4})
        EXPECT_EQ(Game().layout->Seat(sit).posCard->Count(), 13);

    // Between them the two keys take one blind of 500 from each seat: 50,000 becomes 49,500.
    PressKey(Qt::Key_1);
    PressKey(Qt::Key_2);
    Advance(2);
    for (const int sit : {1, 2, 3, 4})
        EXPECT_EQ(Harness().cusPlayers[sit].inHand, 49'500);

    // With the hands dealt, the next C goes straight to the end of the game without any turns. The
    // winner gets its 500 back, 49,500 to 50,000, and the losers have not paid yet.
    PressKey(Qt::Key_C);
    EXPECT_TRUE(AdvanceUntil([] { return Harness().gameState == 3; }, 20));
    const CusPlayer& winner = *Harness().winner;
    EXPECT_EQ(winner.inHand, 50'000) << "the winner's blind comes back";
    for (const int sit : {1, 2, 3, 4})
        if (sit != winner.sit) {
            EXPECT_GT(Game().layout->Seat(sit).posOpen->Count(), 0) << "seat " << sit << " shows its hand";
        }

    // T stands at both ends of the list, so the timer that the first press shows is hidden again
    // by the last.
    for (const Qt::Key key : {Qt::Key_T, Qt::Key_E, Qt::Key_Q, Qt::Key_V, Qt::Key_R, Qt::Key_A, Qt::Key_T})
        PressKey(key), Advance(0.3);
    EXPECT_FALSE(Harness().timerVisible);
    PressKey(Qt::Key_F);
    Settle();
    EXPECT_TRUE(table::PopupSend::Instance && table::PopupSend::Instance->node.IsActive());

    // The second P undoes the first and empties the seats.
    PressKey(Qt::Key_P);
    EXPECT_FALSE(Game().seats->Seat(4).HasPlayer());
    // Lets whatever is still running play out while the scene is alive, so that a late failure
    // falls within this test.
    Advance(6);
}
