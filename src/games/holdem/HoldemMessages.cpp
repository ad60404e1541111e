/*
 * Turns the messages of a Hold'em table into plain records, checking values on the way. A reader
 * wraps its message in Fields with the matching declaration, pulls the values out by name and
 * returns a finished record, so a throw part way leaves the caller with nothing half filled. The
 * small helpers at the top hold the checks that several messages share: cards, seats, players and
 * pots. Nothing is kept between calls, so the readers may run in any order.
 */
#include "games/holdem/HoldemMessages.h"

#include "protocol/tables/Holdem.h"

namespace games::holdem {

namespace {

namespace wire = protocol::holdem;

// The parser reports failure by its return value, which becomes the same exception as for any
// other bad field. How many cards are allowed is left to the caller.
rules::Cards ReadCards(const Fields& f, std::string_view name) {
    rules::Cards cards;
    if (!rules::CardUtilRm::ParseFromString(f.String(name).toStdString(), cards))
        throw MalformedMessage("unreadable cards");
    return cards;
}

// Two cards, which may be face down.
rules::Cards ReadHoleCards(const Fields& f, std::string_view name) {
    rules::Cards cards = ReadCards(f, name);
    if (cards.size() != 2)
        throw MalformedMessage("a hand is not two cards");
    return cards;
}

// The number that passes is later used, less one, as an index into the table's seats.
int Seat(const SeatRing& seats, const Fields& f) {
    const int number = f.Int("seat");
    if (!seats.IsSeat(number))
        throw MalformedMessage("there is no seat " + QString::number(number));
    return number;
}

rules::TexasPlayer ReadPlayer(const SeatRing& seats, const Fields& f) {
    rules::TexasPlayer player{.id = f.Int("id"), .sit = Seat(seats, f)};
    player.conId = f.String("conId").toStdString();
    return player;
}

// Pots count from 0, so with PotCount at 3 the message may say 0, 1 or 2. The result indexes
// arrays of PotCount entries as it is.
int ReadPot(const Fields& f) {
    return f.Int("pot", 0, PotCount - 1);
}

} // namespace

TableState ReadTableState(const Message& m) {
    const Fields f(wire::State, m);
    TableState state{.dllVersion = f.Int("version"),
                     .dealerImage = f.Int("dealer picture"),
                     .tableId = f.Int("own id"),
                     .chips = Amount(f, "balance"),
                     .board = ReadCards(f, "board")};
    if (state.board.size() > BoardSize)
        throw MalformedMessage("too many community cards");
    const std::vector<double> pots = f.Doubles("pot");
    // Stops at the shorter of the two lists: two amounts fill pots 0 and 1 and leave pot 2 at
    // zero, and a fourth amount is ignored.
    for (std::size_t pot = 0; pot < state.pots.size() && pot < pots.size(); ++pot)
        state.pots[pot] = CheckedAmount(pots[pot]);
    state.seats = f.ReadRecords([](const Fields& r) {
        const Occupant occupant = ReadOccupant(r);
        return StateSeat{.sitNo = r.Int("seat"),
                         .tableId = r.Int("id"),
                         .occupant = occupant,
                         .bet = Amount(r, "bet"),
                         .holdsCards = r.Int("cards") > 0};
    });
    return state;
}

Exit ReadExit(const Message& m) {
    const Fields f(wire::Left, m);
    return {.sitNo = f.Int("seat"), .tableId = f.Int("id"), .conId = f.String("conId")};
}

Deal ReadDeal(const SeatRing& seats, const Message& m) {
    const Fields f(wire::Deal, m);
    Deal deal{.blind = Amount(f, "blind")};
    deal.players = f.ReadRecords([&](const Fields& r) {
        rules::TexasPlayer player = ReadPlayer(seats, r);
        player.inHand = Amount(r, "stack");
        player.hand.cards = ReadHoleCards(r, "cards");
        // The blind is set as endValue too because that is the figure DrawBlind sends to the bet:
        // a blind of 10 puts 10 in front of each player in the list.
        player.betValue = player.endValue = deal.blind;
        return player;
    });
    return deal;
}

Turn ReadTurn(const SeatRing& seats, const Message& m) {
    const Fields f(wire::Turn, m);
    return {.sitNo = Seat(seats, f),
            .conId = f.String("conId"),
            .offer = {.inHand = Amount(f, "stack"),
                      .callValue = Amount(f, "to call"),
                      .minRaise = Amount(f, "smallest raise"),
                      .canCheck = f.Bool("check"),
                      .canCall = f.Bool("call"),
                      .canRaise = f.Bool("raise"),
                      .canFold = f.Bool("fold"),
                      .canAllIn = f.Bool("all-in"),
                      .milliseconds = CheckedAmount(f.Float("time"))}};
}

// One reader serves several messages, so the caller names the declaration to read by. A value the
// message does not have stays 0 in the record, and the caller cannot tell that from a 0 that was
// sent.
Action ReadAction(const SeatRing& seats, const protocol::MessageSpec& spec, const Message& m) {
    const Fields f(spec, m);
    Action action{.sitNo = Seat(seats, f), .conId = f.String("conId")};
    if (f.Has("stack"))
        action.inHand = Amount(f, "stack");
    if (f.Has("amount"))
        action.amount = Amount(f, "amount");
    return action;
}

rules::Cards ReadBoardCards(const Message& m) {
    const rules::Cards cards = Fields(wire::Board, m).ReadRecords([](const Fields& r) {
        // The rank is held between 2 and the ace before the card is built. The suit has no range
        // here, so IsValid has to catch a bad one.
        const rules::RMCard card(r.Int("suit"), r.Int("rank", 2, int(rules::EnumCardRank::Ace)));
        if (!card.IsValid())
            throw MalformedMessage("no such card");
        return card;
    });
    // One to five cards pass. What already lies on the board is not known here, so BoardCoroutine
    // does its own count and stops at five.
    if (cards.empty() || cards.size() > BoardSize)
        throw MalformedMessage("no community cards");
    return cards;
}

int ReadSpread(const Message& m) {
    return ReadPot(Fields(wire::Spread, m));
}

// The side pots of the round, and last what the table's pot holds.
RoundStack ReadRoundStack(const Message& m) {
    const Fields f(wire::Pot, m);
    std::vector<double> amounts = f.ReadRecords([](const Fields& r) { return Amount(r, "amount"); });
    // back() below needs at least one element. A single amount is valid: a total with no side
    // pots.
    if (amounts.empty())
        throw MalformedMessage("a pot with no total");
    RoundStack stack{.round = ReadPot(f), .total = amounts.back()};
    // The total has been copied out by now, so it can go: amounts of 30, 20 and 50 give a total of
    // 50 and side pots of 30 and 20.
    amounts.pop_back();
    stack.values = std::move(amounts);
    return stack;
}

Showdown ReadShowdown(const SeatRing& seats, const Message& m) {
    const Fields f(wire::Open, m);
    Showdown showdown{.board = ReadCards(f, "board")};
    if (showdown.board.size() > BoardSize)
        throw MalformedMessage("too many community cards");
    showdown.players = f.ReadRecords([&](const Fields& r) {
        rules::TexasPlayer player = ReadPlayer(seats, r);
        player.hand.cards = ReadHoleCards(r, "cards");
        return player;
    });
    return showdown;
}

Win ReadWin(const SeatRing& seats, const Message& m) {
    const Fields f(wire::Win, m);
    // The side pot may be any number from 0 up, as GetSplitPos brings an index past the last split
    // stack back to the last one.
    return {.data = {.rnd = ReadPot(f),
                     .idx = f.Int("side pot", 0, INT_MAX),
                     .sit = Seat(seats, f),
                     .val = Amount(f, "amount"),
                     .ih = Amount(f, "stack")},
            .returned = f.Bool("returned")};
}

// A share for a place that is no seat is left out alone, so that the others are still paid.
std::vector<WinData> ReadSplit(const SeatRing& seats, const Message& m) {
    const Fields f(wire::Split, m);
    std::vector<WinData> shares;
    for (int at = 0; at < f.Records(); ++at) {
        const Fields r = f.Record(at);
        const int sit = r.Int("seat");
        // Built before the seat is judged, so a bad pot or amount still rejects the whole message,
        // even in a share that would have been left out.
        const WinData share{.rnd = ReadPot(r),
                            .idx = r.Int("side pot", 0, INT_MAX),
                            .sit = sit,
                            .val = Amount(r, "amount"),
                            .ih = Amount(r, "stack")};
        if (seats.IsSeat(sit))
            shares.push_back(share);
        else
            core::Log() << "A share for place" << sit << "left out";
    }
    if (shares.empty())
        throw MalformedMessage("a split with no share");
    return shares;
}

} // namespace games::holdem
