/*
 * Follows players through a table's seats: sitting down, leaving, being kicked and buying in
 * again. Each test sends MiniTable's messages as the room would, then compares the occupants, the
 * user's balance and place, and the hooks that ran. The room has three seats and the user's own is
 * 2, where the connection id is "gp1"; seat 1 is joined as "AI1".
 */
#include "MiniTable.h"
#include "games/table/OwnBalance.h"
#include "games/table/TableScript.h"
#include "protocol/tables/Common.h"
#include "support/MessageForms.h"

using namespace protocol::literals;

using app::ToText;
using backend::PIO;
using testing::ElementsAre;

namespace common = protocol::common;

namespace {

struct SeatFlow : TableScript<MiniTable> {
    SeatFlow() {
        // Set before the scene opens, so that a join at 2 is the user's own.
        ownSit = 2;
        OpenScene("SceneMini", {.roomid = "104",
                                .game = "QiuQiu",
                                .status = "Free",
                                .region = "Macau",
                                .max = 3,
                                .buyIns = {{app::EnumGameType::QiuQiu, 10'000}}});
        // Drops whatever opening the scene noted, so a test's list starts with its own first
        // message.
        Game().calls.clear();
    }

    void Join(int sit, double stack = 5'000, bool inRound = true) {
        Tell(protocol::Build<minitable::Joined>("seat"_f = sit, "conId"_f = IdOf(sit),
                                                "name"_f = "P" + ToText(sit), "stack"_f = stack,
                                                "avatar"_f = 3, "in the round"_f = inRound),
             1.5);
    }
    // The connection id is given apart from the seat, so a test can send a departure for someone
    // other than the present occupant.
    void Leave(int sit, const QString& connectId, double stack = 5'000, double balance = 0) {
        Tell(protocol::Build<minitable::Left>("seat"_f = sit, "conId"_f = connectId,
                                              "name"_f = "P" + ToText(sit), "stack"_f = stack,
                                              "balance"_f = balance),
             1.5);
    }
    // An empty seat reads "-", so three seats can be compared as one string such as "bc-".
    static QString Occupant(int sit) { return Seat(sit).HasPlayer() ? Seat(sit).ConId() : QString("-"); }
};

TEST_F(SeatFlow, ATableStateSeatsItsRecordsEmptiesTheRestAndIsDroppedWholeForAPlaceThatIsNoSeat) {
    // Seats 1 and 3 are taken and 2 is free, so the one state that follows has to replace, fill
    // and empty a seat.
    Join(1);
    Join(3);
    Tell(protocol::Build<minitable::State>(
        "seat"_f = 1, "conId"_f = "b", "name"_f = "Bea", "stack"_f = 700.0, "VIP"_f = true, "level"_f = 4,
        "seat"_f = 2, "conId"_f = "c", "name"_f = "Cid", "stack"_f = 800.0, "VIP"_f = false, "level"_f = 1));
    EXPECT_EQ(Occupant(1) + Occupant(2) + Occupant(3), "bc-");
    EXPECT_EQ(Seat(1).playerChips->Text(), "$700");

    // Dan's record for seat 1 is good, but 8 is no seat in a room of three. Nothing of the state
    // may be applied, so even seat 1 keeps its occupant.
    Tell(protocol::Build<minitable::State>(
        "seat"_f = 1, "conId"_f = "d", "name"_f = "Dan", "stack"_f = 700.0, "VIP"_f = true, "level"_f = 4,
        "seat"_f = 8, "conId"_f = "e", "name"_f = "Eve", "stack"_f = 800.0, "VIP"_f = false, "level"_f = 1));
    EXPECT_EQ(Occupant(1) + Occupant(2) + Occupant(3), "bc-");
}

TEST_F(SeatFlow, OthersComeAndGoWithoutTouchingTheOwnSeat) {
    Join(1);
    EXPECT_EQ(Occupant(1), "AI1");
    Leave(1, "AI1");
    EXPECT_EQ(Occupant(1), "-");
    EXPECT_EQ(PIO::userSitNo, PIO::noSeat);
    // The seat is cleared before the departure is reported, and no hook for the own seat runs.
    EXPECT_THAT(Game().calls, ElementsAre("taken:1", "cleared:1", "left:1"));
}

TEST_F(SeatFlow, TheOwnSeatIsTakenAndGivenUpOnceAndItsChipsGoBothWays) {
    // Joins outside the round, so the user has a seat but no turn.
    Join(2, 5'000, false);
    EXPECT_TRUE(PIO::userSitNo == 2 && !PIO::userHasTurn);
    // The 5,000 taken to the table has left the balance, which was 1,000,000.
    EXPECT_EQ(games::OwnBalance::Current(), 995'000);

    // The message's balance is taken as it stands: adding the stack back would give 995,000 +
    // 5,000 = 1,000,000, not 1,000,200.
    Leave(2, "gp1", 5'000, 1'000'200);
    // The same departure again: it is reported as "left:2" once more, but the own seat is not
    // given up twice.
    Leave(2, "gp1", 5'000, 1'000'200);
    EXPECT_EQ(PIO::userSitNo, PIO::noSeat);
    EXPECT_EQ(games::OwnBalance::Current(), 1'000'200);
    EXPECT_THAT(Game().calls,
                ElementsAre("taken:2", "ownTaken:2", "ownCleared:2", "ownLost:2", "left:2", "left:2"));
}

// A departure that comes late, for whoever had the seat before, leaves its new occupant seated.
TEST_F(SeatFlow, ALateDepartureLeavesTheSeatsNewOccupant) {
    Join(1);
    // The id does not match AI1, who sits there now. The departure is still reported, but the seat
    // is not cleared.
    Leave(1, "earlier");
    EXPECT_EQ(Occupant(1), "AI1");
    EXPECT_THAT(Game().calls, ElementsAre("taken:1", "left:1"));
}

TEST_F(SeatFlow, AKickThatOffersABuyInOpensItAndOneThatDoesNotOnlyStandsThePlayerUp) {
    // The pass without an offer goes first, so a buy-in opened by the other pass cannot be taken
    // for its own.
    for (const bool offer : {false, true}) {
        Join(2);
        Tell(protocol::Build<minitable::Kicked>("seat"_f = 2, "conId"_f = "gp1", "name"_f = "Sari",
                                                "offer a buy-in"_f = offer),
             1);
        EXPECT_EQ(PIO::userSitNo, PIO::noSeat);
        EXPECT_EQ(FindId("buttonBuy") != nullptr, offer) << offer;
    }
}

TEST_F(SeatFlow, ARebuyIsToldAtTheSeatAndTheOwnOneIsPaidFromTheBalance) {
    Join(1);
    Tell(protocol::Build<minitable::Rebought>("seat"_f = 1, "conId"_f = "AI1", "name"_f = "P1",
                                              "amount"_f = 500.0, "stack before"_f = 5'000.0,
                                              "stack after"_f = 5'500.0, "balance"_f = 0.0),
         1);
    EXPECT_TRUE(Sees("P1 REBUY IN 500"));
    // The seat shows the stack after the rebuy: 5,000 + 500.
    EXPECT_EQ(Seat(1).playerChips->Text(), "$5,500");

    Join(2);
    Tell(protocol::Build<minitable::Rebought>("seat"_f = 2, "conId"_f = "gp1", "name"_f = "Sari",
                                              "amount"_f = 1'000.0, "stack before"_f = 5'000.0,
                                              "stack after"_f = 6'000.0, "balance"_f = 994'000.0),
         2);
    // Sitting down left 995,000, and the rebuy takes another 1,000. The same 1,000 raises the
    // stack to 6,000.
    EXPECT_EQ(games::OwnBalance::Current(), 994'000);
    EXPECT_EQ(Seat(2).playerChips->Text(), "$6,000");
    EXPECT_EQ(Game().calls.back(), "ownRebuy:2");
}

TEST_F(SeatFlow, SeatMessagesThatDoNotFitTheirDeclarationOrNameNoSeatChangeNothing) {
    Join(1);
    // Every misfit of these three declarations is sent, with no time between them.
    for (const protocol::MessageSpec* spec : {&minitable::Left, &minitable::Kicked, &minitable::Rebought})
        for (const Message& misfit : support::Misfits(*spec))
            Tell(misfit, 0);
    Tell(protocol::Build<minitable::Joined>("seat"_f = 8, "conId"_f = "g", "name"_f = "Guest",
                                            "stack"_f = 5'000.0, "avatar"_f = 3, "in the round"_f = true));
    // AI1 sits at 1, but the message names place 9. The seat number decides, so the stack at 1
    // must stay at 5,000.
    Tell(protocol::Build<minitable::Rebought>("seat"_f = 9, "conId"_f = "AI1", "name"_f = "P1",
                                              "amount"_f = 500.0, "stack before"_f = 5'000.0,
                                              "stack after"_f = 5'500.0, "balance"_f = 0.0));
    // Gives anything set off by these messages time to show before the checks.
    Advance(1);
    EXPECT_EQ(Occupant(1), "AI1");
    EXPECT_EQ(Seat(1).playerChips->Text(), "$5,000");
    EXPECT_THAT(Game().calls, ElementsAre("taken:1"));
}

TEST_F(SeatFlow, TheFrameKnowsTheHouseAndTheGuestsAndShowsGainsOnlyWhereThereIsAPlace) {
    const games::SeatRing& ring = *Game().seats;
    EXPECT_TRUE(ring.IsHouse(0) && !ring.IsSeat(0) && !ring.IsGuest(0));
    // The scene's nine places are not all used in a room of three: 8 and 9 belong to guests, and 7
    // is no place at all.
    EXPECT_TRUE(ring.IsGuest(8) && ring.IsGuest(9) && !ring.IsGuest(3) && !ring.IsPlace(7));
    EXPECT_EQ(ring.Numbers(), (std::vector{1, 2, 3}));

    Join(1);
    // The record for 42, which has no place, comes first, so skipping it must not stop the gain at
    // seat 1 from showing.
    Tell(protocol::Build<minitable::Experience>("seat"_f = 42, "experience"_f = 10.0, "seat"_f = 1,
                                                "experience"_f = 50.0),
         0.5);
    EXPECT_TRUE(Sees("+50XP"));
}

TEST_F(SeatFlow, TheRoomsCallForTheStateIsAnswered) {
    // Empties what opening the table had sent, so that only the answer is left to compare.
    Sent();
    Tell(protocol::Build<common::AskAgain>());
    // Exactly one request for the state, and nothing else.
    EXPECT_THAT(Sent(), ElementsAre(protocol::Build<common::AskState>()));
}

} // namespace
