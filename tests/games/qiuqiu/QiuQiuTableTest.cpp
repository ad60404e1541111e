// What single messages do to the table.

#include "games/qiuqiu/AdminSign.h"
#include "games/qiuqiu/QiuQiuScript.h"
#include "protocol/tables/Common.h"
#include "protocol/tables/QiuQiu.h"

using namespace protocol::literals;

using namespace games;
using testing::ElementsAre;
using testing::IsEmpty;

namespace common = protocol::common;
namespace wire = protocol::qiuqiu;

namespace {

// Opens a table with no service behind it and feeds it single messages. Tell hands over a message
// and may let some seconds pass, Sent gives and clears what the table sent in return. The player's
// own seat is 2.
struct QiuQiuTable : QiuQiuScript {
    // Leaves three players with 100 bet from 10,000 each, and nothing in the list of sent
    // messages.
    void StartHand(EnumRoomStatus status = EnumRoomStatus::Free) {
        Open(status);
        for (const int sit : {1, 2, 3})
            Join(sit);
        Blinds({1, 2, 3});
        Sent();
    }

    // The farthest that a chip of the stack lies from its centre, on either axis. Takes the chips off.
    static double Reach(PosChip& stack) {
        double reach = 0;
        // TakeTop gives null when the stack is empty. A stack with no chips yields 0, which is why
        // the tests ask for a least reach as well as a greatest. Since the chips are gone
        // afterwards, a stack can be measured once.
        while (const Chip* chip = stack.TakeTop()) {
            const Vec3 offset = chip->node.Position() - stack.Position();
            reach = std::max({reach, double(std::abs(offset.x())), double(std::abs(offset.y()))});
        }
        return reach;
    }
};

} // namespace

TEST_F(QiuQiuTable, AChoiceMadeAheadAnswersTheTurn) {
    StartHand();
    // Each case holds the choice, the amount to call and the type of the message expected. A null
    // answer means that nothing is sent: calling any bet says nothing about a turn with 0 to call,
    // so the player is asked.
    const std::vector<std::tuple<const char*, double, const char*>> cases{{"toggleCheckOrFold", 0, "bchk"},
                                                                          {"toggleCheckOrFold", 50, "bfol"},
                                                                          {"toggleCallAny", 50, "bcal"},
                                                                          {"toggleCallAny", 0, nullptr},
                                                                          {"toggleAllIn", 50, "ball"}};
    for (const auto& [toggle, toCall, answer] : cases) {
        Tell(protocol::Build<wire::Pot>("pot"_f = 0));
        // The choice can be made while another seat is to act; the own turn that follows then uses
        // it.
        Turn(1, 50);
        TapId(toggle);
        Turn(2, toCall);
        EXPECT_EQ(Sent(), answer ? std::vector{Message(answer)} : std::vector<Message>()) << toggle;
        // The fold button appears exactly when no choice has answered the turn.
        EXPECT_EQ(FindId("buttonFold") != nullptr, !answer);
    }
    // The last case went all in, so the next turn of another seat must not offer that choice
    // again.
    Turn(3, 50);
    EXPECT_FALSE(FindId("toggleAllIn"));
}

TEST_F(QiuQiuTable, TheSeatsTimerIsShortenedByTheLatencyAndTicksOnlyWhileItRuns) {
    StartHand();
    // A new round sends a Ping. Letting two seconds pass before the Pong gives a latency of two
    // seconds.
    Tell(protocol::Build<wire::NewRound>("new round"_f = true, "round"_f = 2), 2);
    Tell(protocol::Build<common::Pong>());
    EXPECT_TRUE(Sees(" sec"));
    Turn(2, 0);
    Advance(1.5);
    // After 1.5 seconds the bar shows 14, and the seat's countdown is shorter by the latency: 14 -
    // 2 = 12.
    EXPECT_EQ(TextOf("playerCountDown") + "/" + TextOf("secondsLeft"), "12/14");
    EXPECT_THAT(sound.looping, ElementsAre("tick"));
    Tell(protocol::Build<wire::Checked>("seat"_f = 2, "name"_f = "Sari"));
    EXPECT_THAT(sound.looping, IsEmpty());
    EXPECT_EQ(Seat(2).CurStat(), EnumStat::CHECK);

    // A Pong that takes 11 seconds is not taken as a measure: the latency becomes 0, neither 11
    // nor the 2 of before.
    Tell(protocol::Build<wire::NewRound>("new round"_f = true, "round"_f = 2), 11);
    Tell(protocol::Build<common::Pong>());
    EXPECT_EQ(Game().room->Latency(), 0);
}

TEST_F(QiuQiuTable, ANewTableStateReplacesTheOldBets) {
    StartHand();
    // The state names seat 1 alone, so the players and bets at seats 2 and 3 must go.
    Tell(protocol::Build<wire::State>("seat"_f = 1, "conId"_f = "AI1", "name"_f = "Budi", "last name"_f = "",
                                      "stack"_f = 900.0, "bet"_f = 100.0, "computer"_f = true, "VIP"_f = 0,
                                      "level"_f = 1));
    EXPECT_EQ(Game().ring->At(1).posChip->Text(), "$100");
    EXPECT_EQ(Game().ring->At(3).posChip->Count(), 0);
    EXPECT_EQ(Game().GetPlayerIds(), QStringList{"AI1"});
}

TEST_F(QiuQiuTable, AMessageWithOneBadRecordChangesNothing) {
    StartHand();
    // Some of these begin with a good record: the blinds name seat 1 before seat 8, which a table
    // of seven lacks, and the deal gives seat 1 a tile before it names face 28, one past the last
    // face, 27. The good record must not be applied either. Others are too short, carry an index
    // out of range or hold NaN.
    for (const Message& bad :
         {Message(wire::Blinds.Type(), 1, "AI1", 5.0, 5.0, 8, "AI8", 5.0, 5.0), Message(wire::Deal.Type()),
          Message(wire::Deal.Type(), 0, "AI1", 1, -1, 0, 0, "gp1", 2, 28, 0),
          Message(wire::Pot.Type(), 3, 300.0), Message(wire::Called.Type(), 1, std::nan(""), 5.0, "Budi"),
          Message(wire::Spread.Type(), -1), Message(wire::Win.Type(), 0, 0, 5LL, 0, 5LL, false),
          Message(wire::State.Type(), 1, "AI1")})
        Game().room->HandleMessage(bad);
    // A good message still works after the bad ones, and the four seconds leave time for any chip
    // or tile wrongly set moving to show.
    Tell(protocol::Build<wire::Checked>("seat"_f = 3, "name"_f = "Budi"), 4);
    // Still the 10,000 less the blind of 100. The bad blinds would have left other amounts.
    EXPECT_EQ(Seat(1).playerChips->Text(), "$9,900");
    EXPECT_EQ(Game().ring->At(1).posChip->Text(), "$100");
    EXPECT_EQ(Game().tiles->deck->posShuffleCenter->Count(), 28);
    EXPECT_EQ(Seat(3).CurStat(), EnumStat::CHECK);
}

TEST_F(QiuQiuTable, ASpreadPotPaysFromItsSharesAndTheOthersFromThemselves) {
    StartHand();
    Tell(protocol::Build<wire::Pot>("pot"_f = 0, "amount"_f = 300.0));
    Tell(protocol::Build<wire::WentAllIn>("seat"_f = 1, "amount"_f = 900.0, "name"_f = "Budi"));
    // Pot 1 comes in three parts, 600 + 200 + 100, which make up the 900 of the all-in.
    Tell(protocol::Build<wire::Pot>("pot"_f = 1, "amount"_f = 600.0, "amount"_f = 200.0, "amount"_f = 100.0));
    Tell(protocol::Build<wire::Spread>("pot"_f = 1), 2);
    const PotChips& chips = *Game().chips;
    // Joined texts check two stacks at once: pot 0 keeps its $300, and pot 1 shows nothing because
    // its chips have moved to the shares.
    EXPECT_EQ(chips.posTables[0]->Text() + chips.posTables[1]->Text(), "$300");
    EXPECT_EQ(chips.posSplits[0]->Text() + chips.posSplits[2]->Text(), "$600$100");

    // Part 2 of the spread pot is paid from its own share. As the amount is returned and not won,
    // the seat shows RETURN and no win effect plays.
    Tell(protocol::Build<wire::Win>("pot"_f = 1, "side pot"_f = 2, "amount"_f = 100LL, "seat"_f = 1,
                                    "stack"_f = 100LL, "returned"_f = true),
         2);
    EXPECT_EQ(chips.posSplits[2]->Count(), 0);
    EXPECT_EQ(Seat(1).CurStat(), EnumStat::RETURN);
    EXPECT_FALSE(FindId("winEffect"));
    // The two halves of 150 make up the 300 of pot 0, which has not been spread and so is emptied
    // itself. The share at index 1 keeps its $200, although the second record names it.
    Tell(protocol::Build<wire::Split>("pot"_f = 0, "side pot"_f = 0, "amount"_f = 150.0, "seat"_f = 2,
                                      "stack"_f = 10050.0, "pot"_f = 1, "side pot"_f = 1, "amount"_f = 150.0,
                                      "seat"_f = 3, "stack"_f = 10051.0),
         4);
    EXPECT_EQ(chips.posTables[0]->Count(), 0);
    EXPECT_EQ(chips.posSplits[1]->Text(), "$200");
    EXPECT_EQ(Seat(3).CurStat(), EnumStat::SPLIT);
    EXPECT_EQ(Seat(3).playerChips->Text(), "$10,051");
    // Once the payments are over, the effects must have gone back to the pool.
    EXPECT_THAT(WinPooler::Get().Used(), IsEmpty());
}

// The bets gathered lie wide across the pot, and the shares of a spread pot close on their places.
TEST_F(QiuQiuTable, PotsLieWideAndTheirSharesClose) {
    StartHand();
    // Each seat goes from 9,900 to 9,800 and so has 200 in, which gives the 600 of the pot told
    // next.
    for (const int sit : {1, 2, 3})
        Tell(protocol::Build<wire::Called>("seat"_f = sit, "stack"_f = 9'800.0, "amount"_f = 100.0,
                                           "name"_f = "Budi"));
    Tell(protocol::Build<wire::Pot>("pot"_f = 0, "amount"_f = 300.0, "amount"_f = 200.0, "amount"_f = 100.0),
         1.5);
    const PotChips& chips = *Game().chips;
    const double potReach = Reach(*chips.posTables[0]);
    // The least reach rules out chips heaped on the centre, the greatest keeps them within the
    // place of the pot.
    EXPECT_GT(potReach, 0.3);
    EXPECT_LE(potReach, 0.65);
    Tell(protocol::Build<wire::Spread>("pot"_f = 0), 2);
    double shareReach = 0;
    // The widest of the three shares is measured, so the upper bound holds for each of them. The
    // lower one needs a single share to reach it.
    for (int share = 0; share < 3; ++share)
        shareReach = std::max(shareReach, Reach(*chips.posSplits[std::size_t(share)]));
    EXPECT_GT(shareReach, 0.08);
    EXPECT_LE(shareReach, 0.1);

    Tell(protocol::Build<wire::Called>("seat"_f = 1, "stack"_f = 9'700.0, "amount"_f = 100.0,
                                       "name"_f = "Budi"),
         1);
    const double betReach = Reach(*Game().ring->At(1).posChip);
    // A bet at a seat lies wider than a share but closer than a gathered pot.
    EXPECT_GT(betReach, 0.1);
    EXPECT_LE(betReach, 0.2);
}

// The tiles are shuffled as soon as they are back on the deck.
TEST_F(QiuQiuTable, TheNextRoundShufflesAtOnce) {
    StartHand();
    Deal({1, 2, 3}, {3, 9, 20});
    Tell(protocol::Build<wire::NewRound>("new round"_f = true, "round"_f = 2), 0.25);
    // The shuffle takes the tiles out of the centre, so a count of 0 this early means that it is
    // already under way. Tiles still waiting there would be counted.
    EXPECT_EQ(Game().tiles->deck->posShuffleCenter->Count(), 0);
    Advance(2);
    EXPECT_EQ(Game().tiles->deck->posShuffleCenter->Count(), 28);
}

// A new round leaves the seats' timers to run out and the answer chosen ahead to the deal; a table that
// closes stops the timers.
TEST_F(QiuQiuTable, OnlyAClosingTableStopsTheTimersAndNoResetUndoesAChoiceMadeAhead) {
    StartHand();
    Turn(1, 50);
    TapId("toggleCallAny");
    // Asserted here, or the last line of the test could say nothing about the choice having been
    // kept.
    ASSERT_TRUE(PIO::userCallAny);
    Tell(protocol::Build<wire::NewRound>("new round"_f = true, "round"_f = 2));
    EXPECT_TRUE(Seat(1).InTimer());
    // The button goes with the new round, but the choice behind it stays.
    EXPECT_FALSE(FindId("toggleCallAny"));
    Tell(protocol::Build<wire::NewRound>("new round"_f = false));
    EXPECT_FALSE(Seat(1).InTimer());
    EXPECT_TRUE(PIO::userCallAny);
}

// The player's own fold while tiles are still being dealt takes the hand off the table all the same.
TEST_F(QiuQiuTable, AHandGivenUpDuringADealLeavesThePlayersHands) {
    StartHand();
    Deal({1, 2, 3}, {3, 9, 20});
    ASSERT_EQ(Game().tiles->posTurn->Count(), 3);
    // The fourth tile for three seats. The player's own has its face, 21; the others come as -1, a
    // face not told.
    Message fourth = protocol::Begin<wire::Deal>();
    for (const int sit : {1, 2, 3})
        protocol::AddRecord<wire::Deal>(fourth, "place in the hand"_f = 3, "conId"_f = IdOf(sit),
                                        "seat"_f = sit, "tile"_f = sit == ownSit ? 21 : -1, "state"_f = 0);
    // A tenth of a second is too short for the deal to end, and the next line makes certain that
    // the fold arrives in the middle of it.
    Tell(fourth, 0.1);
    ASSERT_TRUE(Game().tiles->DealInProgress());
    Tell(protocol::Build<wire::Folded>("seat"_f = ownSit, "conId"_f = IdOf(ownSit), "name"_f = "Sari"), 3);
    EXPECT_TRUE(Game().tiles->posTurn->Empty());
}

// A deck with no tile left for the one that a folded hand missed still shows the player the hand.
TEST_F(QiuQiuTable, AFoldedHandIsShownWhenTheDeckHasNoTileLeftForIt) {
    StartHand();
    Deal({1, 2, 3}, {3, 9, 20});
    Tell(protocol::Build<wire::Folded>("seat"_f = ownSit, "conId"_f = IdOf(ownSit), "name"_f = "Sari"), 1);
    PosCard& deck = *Game().tiles->deck->posShuffleCenter;
    // AddCard takes the tile off the deck, so the next TopCard differs and the loop ends with
    // null. The tiles go to seat 5, where nobody sits.
    while (Card* tile = deck.TopCard())
        Game().ring->At(5).posCard->AddCard(tile);
    Tell(protocol::Build<wire::Missed>("pot"_f = 2, "conId"_f = IdOf(ownSit), "seat"_f = ownSit,
                                       "tile"_f = -1, "state"_f = 0),
         3);
    // The three tiles held before the fold come back, without a fourth.
    EXPECT_EQ(Game().tiles->posTurn->Count(), 3);
}

TEST_F(QiuQiuTable, OnlyAVipSeesTheTileThatAFoldedHandMissed) {
    // The order matters: the VIP time added in the second pass belongs to the user, not to the
    // table, and would spoil a pass without it that came later.
    for (const bool vip : {false, true}) {
        StartHand();
        if (vip)
            User::Instance->AddDate(1);
        Deal({1, 2, 3}, {3, 9, 20});
        Tell(protocol::Build<wire::Folded>("seat"_f = 2, "conId"_f = "gp1", "name"_f = "Sari"), 1);
        // The fold has cleared the hand, so the four tiles counted below are put there by the
        // Missed message.
        EXPECT_TRUE(Game().tiles->posTurn->Empty());
        // The room tells the face to a VIP, and -1 to others, who see the fourth tile from the
        // back.
        Tell(protocol::Build<wire::Missed>("pot"_f = 2, "conId"_f = "gp1", "seat"_f = 2,
                                           "tile"_f = vip ? 27 : -1, "state"_f = 0),
             4);
        ASSERT_EQ(Game().tiles->posTurn->Count(), 4);
        EXPECT_EQ(Game().tiles->posTurn->TopCard()->sprite->GetSprite().Name(),
                  vip ? "tiles/27" : "tiles/back");
    }
}

// A hand given up after two tiles missed two, which come in one message, a record each; one with no record
// draws nothing.
TEST_F(QiuQiuTable, AFoldedHandIsShownEveryTileThatItMissed) {
    StartHand();
    User::Instance->AddDate(1);
    Deal({1, 2, 3}, {3, 9});
    Tell(protocol::Build<wire::Folded>("seat"_f = ownSit, "conId"_f = IdOf(ownSit), "name"_f = "Sari"), 1);
    // With no record there is nothing to show, so the folded hand must not come back for it.
    Tell(protocol::Begin<wire::Missed>(), 2);
    EXPECT_TRUE(Game().tiles->posTurn->Empty());
    Message missed = protocol::Begin<wire::Missed>();
    // Both records name the same seat and have to be added to one hand, not shown as two.
    for (const int face : {20, 27})
        protocol::AddRecord<wire::Missed>(missed, "pot"_f = 1, "conId"_f = IdOf(ownSit), "seat"_f = ownSit,
                                          "tile"_f = face, "state"_f = 0);
    Tell(missed, 4);
    // The two tiles held and the two missed; their order in the hand is left open.
    EXPECT_THAT(Game().tiles->posTurn->Faces(), testing::UnorderedElementsAre(3, 9, 20, 27));
}

TEST_F(QiuQiuTable, TheRingTurnsTheOwnSeatToTheBottomAndBack) {
    Open();
    // Seat 4 has the bottom place while the ring is not turned.
    const Vec3 bottom = Seat(4).Position();
    StartHand();
    Deal({1, 2, 3}, {3});
    Game().SetRotateSit(true);
    Advance(0.3);
    // Turned back after 0.3 seconds, in the middle of the movement. The seats must still end
    // exactly on their old places, which the comparison without tolerance checks.
    Game().SetRotateSit(false);
    Advance(1);
    EXPECT_EQ(Seat(4).Position(), bottom);
    Game().SetRotateSit(true);
    Advance(1.5);
    // Given the time to finish, the turn brings the own seat, 2, to the bottom.
    EXPECT_EQ(Seat(2).Position(), bottom);
    EXPECT_EQ(Game().seats->Place(7).angle, 90);
    const PosCard& row = *Game().ring->At(1).posCard;
    // The tiles were dealt before the ring turned, so they have to travel with their seat.
    EXPECT_LT((row.TopCard()->Position() - row.Position()).length(), 0.01);
}

TEST_F(QiuQiuTable, ATurnSurvivesAChangeOfLayout) {
    StartHand();
    Turn(2, 50);
    // The layout changes during the player's own turn. The amounts, the timer and the buttons must
    // carry over, or the player could no longer answer.
    Game().ChangeLayout(EnumLayout::classic);
    Advance(3);
    EXPECT_EQ(TextOf("raiseValueText"), "RAISE $550");
    EXPECT_EQ(TextOf("secondsLeft"), "12");
    EXPECT_FALSE(Sees("Tap an empty seat"));
    // The button of the new layout has to act on the turn that began under the old one.
    TapId("buttonCall");
    EXPECT_THAT(Sent(), ElementsAre(protocol::Build<wire::Call>()));
}

TEST_F(QiuQiuTable, StandingUpIsSentUnderAnyBarAndEndsByItselfWithNoAnswer) {
    Open();
    Join(2);
    Advance(1);
    // Makes sure that the waiting text is on the bar when the player stands up, for standing must
    // not depend on the buttons of a turn.
    ASSERT_TRUE(Sees("Welcome ,please wait"));
    Game().HandleStand(false);
    EXPECT_THAT(Sent(), ElementsAre(protocol::Build<common::Stand>()));
    // No answer is told. Just after five seconds the table gives up waiting and clears the seat by
    // itself.
    Advance(5.1);
    EXPECT_FALSE(Seat(2).HasPlayer());
    EXPECT_EQ(PIO::userSitNo, PIO::noSeat);
}

// Told at once to wait, a player whom the next hand deals in, while the ring turns or just after, no longer
// is; one who sits down in the hand under way is never told.
TEST_F(QiuQiuTable, NoOneDealtInIsToldToWaitForTheNextHand) {
    for (const bool rotates : {true, false})
        for (const bool dealt : {false, true}) {
            ownSit = 2;
            Open();
            Game().SetRotateSit(rotates);
            Join(2);
            // Early enough that a ring set to rotate is still turning when the blinds arrive.
            Advance(0.3);
            if (dealt)
                Blinds({1, 2});
            Advance(1.2);
            // By now 1.5 seconds have gone by in each case. The text must be there exactly for a
            // player whom no blinds have dealt in.
            EXPECT_EQ(Sees("please wait for next hand"), !dealt) << rotates << dealt;
        }
    // Nor is one who sits down in the hand that is played, as a player who comes back to it does.
    Open();
    Tell(protocol::Build<wire::Joined>("seat"_f = ownSit, "conId"_f = IdOf(ownSit), "name"_f = "Budi",
                                       "last name"_f = "", "stack"_f = 10'000.0, "computer"_f = false,
                                       "VIP"_f = 0, "level"_f = 1, "in the round"_f = true, "avatar"_f = 12),
         1.5);
    EXPECT_FALSE(Sees("please wait for next hand"));
}

TEST_F(QiuQiuTable, APremiumTableCountsGolds) {
    Open(EnumRoomStatus::Premium);
    // With the chips at 0, a payment or a balance that goes to the wrong currency shows at once.
    User::Instance->chips = 0;
    Join(2, 400);
    Tell(protocol::Build<wire::RebuyOffer>("seconds"_f = 10, "seat"_f = 2), 0.5);
    EXPECT_TRUE(FindId("btnBuyMax"));
    // The seat's stack of 400 comes out of the golds: 1,000,000 - 400 = 999,600.
    EXPECT_EQ(User::Instance->golds, 999'600);
    Tell(protocol::Build<wire::Left>("seat"_f = 2, "conId"_f = "gp1", "name"_f = "Sari",
                                     "balance"_f = 1'000'200.0),
         4.5);
    // The balance told on leaving replaces the golds, and the chips stay at 0.
    EXPECT_EQ(TextOf("chipValue"), "1,000,200");
    EXPECT_EQ(User::Instance->chips, 0);
    EXPECT_FALSE(FindId("btnBuyMax"));
}

TEST_F(QiuQiuTable, AnAdminGetsBadgeAndButtonBackAfterTheTableHasClosed) {
    StartHand(EnumRoomStatus::VIP);
    // The second pass repeats the round after the table has closed, so badge and button must be
    // gone in between and return.
    for (int time = 0; time < 2; ++time) {
        Tell(protocol::Build<wire::NewRound>("new round"_f = true, "round"_f = 1,
                                             "rule"_f = EnumBetRule::AllInFold, "admin's seat"_f = 2,
                                             "conId"_f = "gp1", "name"_f = "Sari"),
             1.2);
        EXPECT_TRUE(FindId("buttonAdmin"));
        EXPECT_LT((AdminSign::Get().Position() - Seat(2).Position()).length(), 0.6);
        EXPECT_EQ(Game().CurrentRule(), EnumBetRule::AllInFold);
        ASSERT_TRUE(FindId("action0"));
        // Under this rule the first action is shown but cannot be taken.
        EXPECT_FALSE(FindId("action0")->property("allowed").toBool());
        Tell(protocol::Build<wire::Rule>(true, "conId"_f = "gp1", "name"_f = "Sari",
                                         "next rule"_f = EnumBetRule::AllInOnly));
        // A rule told for the next round is kept apart from the one in force.
        EXPECT_EQ(Game().NextRule(), EnumBetRule::AllInOnly);
        Tell(protocol::Build<wire::NewRound>("new round"_f = false), 1.2);
        EXPECT_FALSE(FindId("buttonAdmin"));
        EXPECT_EQ(Game().CurrentRule(), EnumBetRule::NoRule);
    }
}

// A room may end these messages early; the table reads what there is and takes the rest as none.
TEST_F(QiuQiuTable, EachShortFormThatARoomMaySendIsReadWithItsDefaults) {
    // Takes the message by value and keeps its first values, so one full message can be cut to
    // several lengths.
    const auto cut = [](Message message, int count) {
        message.Values().resize(std::size_t(count));
        return message;
    };
    StartHand(EnumRoomStatus::VIP);
    // Puts a rule in force first, so that the first case can show that closing the table removes
    // it.
    Tell(protocol::Build<wire::NewRound>("new round"_f = true, "round"_f = 1,
                                         "rule"_f = EnumBetRule::AllInFold, "admin's seat"_f = 0,
                                         "conId"_f = "", "name"_f = ""),
         1.2);
    Sent();
    const Message closes = cut(protocol::Build<wire::NewRound>("new round"_f = false), 0);
    const Message opens = cut(protocol::Build<wire::NewRound>("new round"_f = true, "round"_f = 2), 1);
    const Message ruled = cut(protocol::Build<wire::NewRound>(
                                  "new round"_f = true, "round"_f = 2, "rule"_f = EnumBetRule::AllInOnly,
                                  "admin's seat"_f = 0, "conId"_f = "", "name"_f = ""),
                              4);
    const Message named = protocol::Build<wire::NewRound>(
        "new round"_f = true, "round"_f = 3, "rule"_f = EnumBetRule::AllInFold, "admin's seat"_f = 2,
        "conId"_f = "gp1", "name"_f = "Sari");
    const Message time = cut(protocol::Build<wire::Time>("time"_f = 5.0, "version"_f = 1500), 1);
    const Message joins =
        cut(protocol::Build<wire::Joined>(
                "seat"_f = 5, "conId"_f = "AI5", "name"_f = "Dewi", "last name"_f = "", "stack"_f = 800.0,
                "computer"_f = false, "VIP"_f = 0, "level"_f = 3, "in the round"_f = false, "avatar"_f = 7),
            9);
    struct Case {
        const char* what;
        Message message;
        std::function<void()> expect;
    };
    // The cases run in this order on one table, and each builds on the one before: the round that
    // opens finds no rule because the table has just closed. Cases that cause messages read
    // Sent(), so that the next one starts with none.
    const std::vector<Case> cases{
        {"res with no value closes the table", closes,
         [this] {
             EXPECT_TRUE(Sees("TABLE CLOSED"));
             EXPECT_EQ(Game().CurrentRule(), EnumBetRule::NoRule);
             EXPECT_THAT(Sent(), IsEmpty());
         }},
        {"res true alone starts a round and keeps the rule", opens,
         [this] {
             EXPECT_TRUE(Sees("NEW ROUND"));
             EXPECT_EQ(Game().CurrentRule(), EnumBetRule::NoRule);
             // The start of a round sends a Ping, which is why the later cases with a round clear
             // the list.
             EXPECT_THAT(Sent(), ElementsAre(protocol::Build<common::Ping>()));
         }},
        {"res with no admin sets the rule", ruled,
         [this] {
             EXPECT_EQ(Game().CurrentRule(), EnumBetRule::AllInOnly);
             EXPECT_FALSE(FindId("buttonAdmin"));
             Sent();
         }},
        {"res that stops before the admin's seat sets the rule all the same", cut(named, 3),
         [this] {
             // The case before left AllInOnly, so AllInFold can only come from this shortened
             // message.
             EXPECT_EQ(Game().CurrentRule(), EnumBetRule::AllInFold);
             Sent();
         }},
        {"res that names the admin's seat alone moves the badge, and names nobody", cut(named, 4),
         [this] {
             // A second more than the other cases get, for the badge to reach the seat.
             Advance(1);
             EXPECT_LT((AdminSign::Get().Position() - Seat(2).Position()).length(), 0.6);
             // Seat 2 is the player's own, but the message stops before the id. The seat number
             // alone does not give the admin's button.
             EXPECT_FALSE(FindId("buttonAdmin"));
             Sent();
         }},
        {"tim with no version is echoed", time,
         [this] { EXPECT_THAT(Sent(), ElementsAre(protocol::Build<wire::EchoTime>("time"_f = 5.0))); }},
        {"joi with no avatar seats the player with avatar 0", joins,
         [] {
             EXPECT_TRUE(Seat(5).Holds("AI5"));
             // Avatar 0 is the account's own picture, which a computer player lacks.
             EXPECT_LE(Seat(5).playerImage->CurAvatar(), 0);
         }},
    };
    for (const auto& [what, message, expect] : cases) {
        // Adds the case's description to any failure inside its checks.
        SCOPED_TRACE(what);
        Tell(message, 0.5);
        expect();
    }
}

TEST_F(QiuQiuTable, HalfOfTheBlindsCanGoToTheHouse) {
    StartHand();
    // Half of each bet of 100 goes to the house: 50 stays at seat 3, and the two halves make the
    // $100 shown as the amount.
    Game().Start(
        Game().chips->SendToDealer({{.sitNo = 1, .endValue = 100}, {.sitNo = 3, .endValue = 100}}, 200));
    Advance(3.3);
    EXPECT_EQ(TextOf("amount"), "$100");
    EXPECT_EQ(Game().ring->At(3).posChip->Text(), "$50");
}
