// The Texas Hold'em harness, played with the keys that a developer would use.

#include "devtools/harnesses/Harnesses.h"
#include "devtools/harnesses/TestTexas.h"
#include "shop/notices/PopupInfo.h"
#include "support/UiTest.h"
#include "table/popups/social/friends/PopupSend.h"

using devtools::TestTexas;
using games::TexasController;

namespace {

// Keys are pressed one at a time, each followed by some seconds of table time, and the harness's
// model of the hand (deck, players, progress) is then compared with the card rows, pots and split
// stacks in the scene. Space leads through a whole hand in seven presses: seats, bets, own cards,
// first board cards, gathering, the rest of the board, showdown. The other keys drive single parts
// out of that order, so their tests look at the limits: empty hands, pot indexes out of range,
// seats without players.
constexpr int Seats = 9;

struct TexasHarness : UiTest {
    TexasHarness() {
        games::holdem::RegisterGame(engine::SceneManager());
        devtools::OpenHarness("texas");
        Frames(2);
    }

    static TestTexas& Harness() { return *TexasController::Instance->node.Get<TestTexas>(); }
    static TexasController& Game() { return *TexasController::Instance; }
    static table::PosCardRm& Row(int sit) { return Game().cards->Row(sit); }
    static double Pot(int round) { return Game().chips->Pot(round).CurrentValue(); }
    static double Split(int idx) { return Game().chips->SplitStack(idx).CurrentValue(); }

    // One press, then time for what it started.
    void Step(Qt::Key key, double seconds = 3) {
        PressKey(key);
        Advance(seconds);
    }
    void Space(double seconds = 3) { Step(Qt::Key_Space, seconds); }
};

TEST_F(TexasHarness, SpaceAlonePlaysWholeHandsAgainAndAgain) {
    for (int round = 0; round < 3; ++round) {
        Space();
        ASSERT_TRUE(Game().seats->Seat(4).Holds("4"));
        EXPECT_EQ(Game().seats->Seat(4).FName(), "Player4");
        // Seat s holds the deck's places 2s - 2 and 2s - 1; the board comes from its end, the last card
        // first.
        const rules::Cards& deck = Harness().Deck();
        // Seat 1 holds places 0 and 1 and seat 9 holds 16 and 17, while the board uses 47 to 51,
        // so no card of the 52 serves twice.
        for (int sit = 1; sit <= Seats; ++sit)
            EXPECT_EQ(Harness().PlayerAt(sit).hand.cards,
                      (rules::Cards{deck[std::size_t(2 * sit - 2)], deck[std::size_t(2 * sit - 1)]}));
        EXPECT_EQ(Harness().TableDeck().cards,
                  (rules::Cards{deck[51], deck[50], deck[49], deck[48], deck[47]}));

        Space();
        // Chips are not refilled between hands: seat 1 has 95,000 left in the first round and
        // 85,000 in the third, whoever won before.
        EXPECT_EQ(Harness().PlayerAt(1).inHand, 100'000 - 5'000 * (round + 1));
        EXPECT_EQ(Harness().Progress().totalGameChips, Seats * 5'000);
        Space();
        for (int sit = 1; sit <= Seats; ++sit)
            EXPECT_EQ(Row(sit).Count(), 2) << sit;
        EXPECT_TRUE(Game().betController->node.IsActive()) << "the panel shows the own hand";
        EXPECT_TRUE(Game().betController->HandRank());
        Space();
        EXPECT_EQ(Game().cards->BoardRow().Count(), 2) << "the board comes two, then three";
        Space();
        // All nine bets of 5,000 land in pot 0, 45,000 in all, and the stack index moves on to the
        // pot that the next gather would fill.
        EXPECT_EQ(Pot(0), Seats * 5'000);
        EXPECT_EQ(Harness().Progress().stack, 1);
        Space();
        EXPECT_EQ(Game().cards->BoardRow().Count(), 5);
        EXPECT_EQ(Game().betController->HandRank()->rankCards.size() > 0, true);
        Space(4);
        EXPECT_EQ(Harness().Progress().game, 0);
        EXPECT_FALSE(Harness().Winners().empty()) << "round " << round;
        // A deal still counted here would hold up the next round's first steps.
        EXPECT_EQ(Game().cards->DealInProgress, 0);
    }

    // P takes the players away; the next hand seats them again.
    Step(Qt::Key_P, 1);
    EXPECT_FALSE(Game().seats->Seat(4).HasPlayer());
    EXPECT_FALSE(Harness().Progress().playerVisible);
    Space();
    EXPECT_TRUE(Game().seats->Seat(4).Holds("4"));
}

TEST_F(TexasHarness, TheBestHandByTheRulesOfPokerWins) {
    Space();
    // The first Space has already set the deck, so the royal flush is arranged after it and before
    // the cards go out. The six presses below complete the hand.
    Harness().GetRoyalFlush(6, rules::EnumCardSuit::Heart);
    std::vector<rules::RMCard> deck = Harness().Deck();
    // Unique compares neighbours only, hence the sort. With no repeated value it leaves no tail,
    // and its begin is the deck's end; the size check then rules out a lost card.
    std::ranges::sort(deck, {}, &rules::RMCard::Value);
    EXPECT_EQ(std::ranges::unique(deck, {}, &rules::RMCard::Value).begin(), deck.end()) << "every card once";
    EXPECT_EQ(deck.size(), 52u);
    for (int press = 0; press < 6; ++press)
        Space();
    EXPECT_EQ(Harness().Winners(), std::vector<int>{6});
    const rules::TexasPlayer& own = Harness().PlayerAt(6);
    ASSERT_EQ(own.hand.cards.size(), 2u);
    EXPECT_EQ(own.hand.cards[0], rules::RMCard(rules::EnumCardSuit::Heart, rules::EnumCardRank::Ace));
}

// Three pots, 0 to 2: a fourth gather, and a split below the first pot, do nothing.
TEST_F(TexasHarness, GatherAndSplitKeysActOnlyForTheThreePots) {
    Step(Qt::Key_P, 1);
    Step(Qt::Key_6);
    EXPECT_EQ(Harness().Progress().stack, 0) << "nothing put in, nothing split";

    Step(Qt::Key_2);
    // Gathering counts up from pot 0 and stops at 3, one past the last pot, so the fourth press
    // leaves the index alone.
    for (const int expected : {1, 2, 3, 3}) {
        Step(Qt::Key_5);
        EXPECT_EQ(Harness().Progress().stack, expected);
    }
    EXPECT_EQ(Pot(0), Seats * 5'000);
    EXPECT_EQ(Pot(2), 0) << "the first gather left no bet for the later pots";
    Step(Qt::Key_6);
    EXPECT_EQ(Harness().Progress().stack, 3) << "there is no pot 3 to split";

    // Clears the pots and puts the index back to 0, so that the next gather leaves 1 and the split
    // after it has pot 0 to work on.
    Step(Qt::Key_1);
    EXPECT_EQ(Pot(0), 0);
    Step(Qt::Key_2);
    Step(Qt::Key_5);
    Step(Qt::Key_6);
    EXPECT_EQ(Harness().Progress().stack, 0) << "the split takes the index that the gather left";
    // Each of these stacks holds a fifth of the 45,000 gathered.
    for (int idx = 0; idx < 4; ++idx)
        EXPECT_EQ(Split(idx), 9'000) << idx;
    // A split at index 0 still steps down, to -1. From there neither splitting nor gathering moves
    // the index; key 1 brings it back to 0.
    Step(Qt::Key_6);
    EXPECT_EQ(Harness().Progress().stack, -1);
    Step(Qt::Key_6);
    Step(Qt::Key_5);
    EXPECT_EQ(Harness().Progress().stack, -1) << "no pot -1 to split or to gather into";
    Step(Qt::Key_1);
    EXPECT_EQ(Harness().Progress().stack, 0);
}

TEST_F(TexasHarness, BetsLeaveASeatOnlyWhatItHas) {
    Step(Qt::Key_P, 1);
    Step(Qt::Key_3);
    EXPECT_EQ(Harness().PlayerAt(7).inHand, 99'800);
    // Seats() counts from zero, so index 6 is seat 7.
    EXPECT_EQ(Game().cards->Seats().at(6)->posChip->CurrentValue(), 200);
    Step(Qt::Key_4);
    EXPECT_EQ(Harness().PlayerAt(7).inHand, 0);
    // The earlier 200 and the remaining 99,800 together.
    EXPECT_EQ(Harness().PlayerAt(7).inGame, 100'000);
    const double total = Harness().Progress().totalGameChips;
    EXPECT_EQ(total, Seats * 100'000);
    for (const Qt::Key key : {Qt::Key_3, Qt::Key_4, Qt::Key_2})
        Step(key);
    EXPECT_EQ(Harness().Progress().totalGameChips, total) << "nobody has anything left to put in";
    EXPECT_EQ(Harness().PlayerAt(7).inHand, 0);
}

TEST_F(TexasHarness, TheCRoundDealsAndOpensWithoutThePlayersSeats) {
    // Five presses take the C round once through, so its step counter is back at 0. P was not
    // pressed: cards and winners must not depend on seated players.
    for (int press = 0; press < 5; ++press)
        Step(Qt::Key_C);
    EXPECT_EQ(Harness().Progress().card, 0);
    EXPECT_EQ(Game().cards->BoardRow().Count(), 5);
    for (int sit = 1; sit <= Seats; ++sit)
        EXPECT_EQ(Row(sit).Count(), 2) << sit;
    EXPECT_FALSE(Harness().Winners().empty());
    EXPECT_TRUE(Sees("Username5")) << "C also adds a chat line each time";
}

TEST_F(TexasHarness, TheOtherKeysShowTheirPartsWithoutAWarning) {
    Step(Qt::Key_P, 1);
    Step(Qt::Key_T, 1);
    EXPECT_TRUE(Harness().Progress().timerVisible);
    Step(Qt::Key_T, 1);
    EXPECT_FALSE(Harness().Progress().timerVisible);
    // The third press starts the timer afresh, and eleven seconds outlast it, so the flag has to
    // fall without another key.
    Step(Qt::Key_T, 11);
    EXPECT_FALSE(Harness().Progress().timerVisible) << "the timer ran out";

    Step(Qt::Key_U, 0.5);
    Step(Qt::Key_U, 0.5);
    EXPECT_TRUE(Game().betController->IsBetShowing());
    TapId("buttonStand");
    EXPECT_TRUE(Game().betController->node.IsActive()) << "the harness's panel has no seat to stand up from";
    // Two presses were made above; these four complete the cycle of six, after which the step is 0
    // and the panel is hidden.
    for (int step = 2; step < 6; ++step)
        Step(Qt::Key_U, 0.5);
    EXPECT_EQ(Harness().Progress().ui, 0);
    EXPECT_FALSE(Game().betController->node.IsActive());

    for (const Qt::Key key : {Qt::Key_A, Qt::Key_E, Qt::Key_Q, Qt::Key_R, Qt::Key_O, Qt::Key_O})
        Step(key, 1);
    Step(Qt::Key_F);
    EXPECT_TRUE(app::PopupManager::IsShowing<table::PopupSend>());
    // Which seat folds is left open; exactly one must.
    int folded = 0;
    for (int sit = 1; sit <= Seats; ++sit)
        folded += Game().seats->Seat(sit).CurStat() == app::EnumStat::FOLD;
    EXPECT_EQ(folded, 1) << "F also folds a seat";
    app::PopupManager::Get<table::PopupSend>().Hide();
    Settle();
    Step(Qt::Key_I);
    EXPECT_TRUE(app::PopupManager::IsShowing<shop::PopupInfo>());
    Advance(20);
}

} // namespace
