/*
 * Turns the room's messages into the records that the table draws from. Each reader lays one wire
 * format over the message and picks the fields by name. What identifies a player is read by
 * ReadPlayer, and the reader then adds the amounts or cards of its own message. Players' seats and
 * all cards go through CheckedSeat and ReadCards, which throw instead of returning a doubtful
 * value.
 */
#include "games/cus/CusMessages.h"

#include "protocol/tables/Cus.h"

namespace games::cus {

namespace {

namespace wire = protocol::cus;

constexpr int CardsEach = 13;

CusPlayer ReadPlayer(const Fields& f) {
    CusPlayer player;
    player.sit = CheckedSeat(f.Int("seat"));
    // The seat serves as the index at first; ReadBlinds and ReadBet set it back to 0.
    player.idx = player.sit;
    player.id = f.Int("id");
    player.conId = f.String("conId");
    return player;
}

} // namespace

// Accepts 1 to 4 and throws for anything else, such as 0 or 5. The result is used as a key of the
// layout's seats and as an index into the five-place arrays of CusMoney, whose place 0 stays
// unused.
int CheckedSeat(int sitNo) {
    if (!std::ranges::count(sitAvailable, sitNo))
        throw MalformedMessage(Format("no seat {0}", sitNo));
    return sitNo;
}

rules::Cards ReadCards(const QString& text) {
    rules::Cards cards;
    // Both tests are needed: text can parse and still yield a card that is not valid.
    if (!rules::CardUtilRm::ParseFromString(text.toStdString(), cards) ||
        !std::ranges::all_of(cards, &rules::RMCard::IsValid))
        throw MalformedMessage("a card is not one of the deck");
    return cards;
}

TableState ReadTableState(const Message& m) {
    const Fields f(wire::State, m);
    TableState state{f.Int("version"), f.Int("dealer"), f.Int("own id"), Amount(f, "balance"),
                     ReadCards(f.String("cards on the table"))};
    state.seats = f.ReadRecords([](const Fields& r) {
        SeatState seat;
        seat.sitNo = r.Int("seat");
        seat.tableId = r.Int("id");
        seat.occupant = ReadOccupant(r);
        seat.stake = Amount(r, "stake");
        // A seat can hold from none to a full hand of 13.
        seat.cardCount = r.Int("cards", 0, CardsEach);
        return seat;
    });
    return state;
}

Count ReadCount(const Message& m) {
    const Fields f(wire::Count, m);
    // Form 0 is a running count; another form carries at most a text. A missing caption leaves the
    // text empty, for which HandleCount puts in its own.
    Count count{f.Form() == 0};
    if (count.counting) {
        count.seconds = CheckedAmount(f.Int("seconds"));
        if (f.Has("caption"))
            count.text = f.String("caption");
    } else if (f.Has("text")) {
        count.text = f.String("text");
    }
    return count;
}

Blinds ReadBlinds(const Message& m) {
    const Fields f(wire::Blinds, m);
    Blinds blinds{Amount(f, "blind")};
    blinds.players = f.ReadRecords([&](const Fields& r) {
        CusPlayer player = ReadPlayer(r);
        player.idx = 0;
        player.inHand = Amount(r, "stack");
        // Every player pays the same blind, so with a blind of 50 each record carries 50 as its
        // bet and as its chip flight, while `inHand` differs by player.
        player.betValue = player.endValue = blinds.blind;
        return player;
    });
    return blinds;
}

CusPlayer ReadHand(const Message& m) {
    const Fields f(wire::Hand, m);
    CusPlayer player = ReadPlayer(f);
    player.hand.cards = ReadCards(f.String("cards"));
    return player;
}

Turn ReadTurn(const Message& m) {
    const Fields f(wire::Turn, m);
    Turn turn;
    // Kept in milliseconds, from which HandleTurn takes the room's latency before it starts the
    // seat's timer.
    turn.milliseconds = CheckedAmount(f.Float("time"));
    turn.sitNo = CheckedSeat(f.Int("seat"));
    turn.conId = f.String("conId");
    turn.firstRound = f.Bool("first round");
    turn.leads = f.Bool("leads");
    turn.target = ReadCards(f.String("cards to beat"));
    return turn;
}

CusPlayer ReadBet(const Message& m) {
    const Fields f(wire::Move, m);
    CusPlayer player = ReadPlayer(f);
    player.idx = 0;
    // The range starts at Pass, so None, which means no move yet, is refused. The cards are read
    // for a play only; a pass leaves the selection empty.
    player.enumCusBet = EnumCusBet(f.Int("move", int(EnumCusBet::Pass), int(EnumCusBet::Play)));
    // A play of no cards still greys the last play; one of more cards than a combination has lays them all.
    if (player.enumCusBet == EnumCusBet::Play)
        player.hand.selected = ReadCards(f.String("cards"));
    return player;
}

Open ReadOpen(const Message& m) {
    const Fields f(wire::Opened, m);
    Open open{ReadPlayer(f)};
    open.winner.hand.twos = ReadCards(f.String("twos"));
    if (!open.winner.hand.twos.empty())
        core::Log() << "WINNER TWO " + f.String("twos");
    open.stakeVal = Amount(f, "stake for a card");
    open.loseCusVal = Amount(f, "stake for a two");
    open.winCusVal = Amount(f, "winner's price of a two");
    // Only the losers bring their remaining cards; the winner's record carries just its twos.
    open.losers = f.ReadRecords([](const Fields& r) {
        CusPlayer loser = ReadPlayer(r);
        loser.hand.cards = ReadCards(r.String("cards"));
        return loser;
    });
    return open;
}

Win ReadWin(const Message& m) {
    const Fields f(wire::Won, m);
    Win win{ReadPlayer(f)};
    win.stake = Amount(f, "blind back");
    win.winner.inHand = Amount(f, "stack");
    // Each record fills two lists, so that losses[i] belongs to losers[i], as CusMoney::PayOut
    // expects. The order of the records matters too: the `winValue` of the last loser is taken as
    // the winner's final stack.
    for (int at = 0; at < f.Records(); ++at) {
        const Fields r = f.Record(at);
        CusPlayer loser = ReadPlayer(r);
        loser.endValue = Amount(r, "carried");
        loser.inHand = Amount(r, "stack");
        loser.winValue = Amount(r, "winner's stack");
        win.losses.push_back(Amount(r, "loss"));
        win.losers.push_back(loser);
    }
    win.gain = Amount(f, "gain");
    return win;
}

} // namespace games::cus
