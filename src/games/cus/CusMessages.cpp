#include "games/cus/CusMessages.h"

namespace games::cus {

namespace {

constexpr int CardsEach = 13;

double Amount(MessageReader& reader) {
    return CheckedAmount(reader.Double());
}

CusPlayer ReadPlayer(MessageReader& reader) {
    CusPlayer player;
    player.sit = CheckedSeat(reader.Int());
    player.idx = player.sit;
    player.id = reader.Int();
    player.conId = reader.String();
    return player;
}

} // namespace

int CheckedSeat(int sitNo) {
    if (!std::ranges::count(sitAvailable, sitNo))
        throw MalformedMessage(Format("no seat {0}", sitNo));
    return sitNo;
}

rules::Cards ReadCards(const QString& text) {
    rules::Cards cards;
    if (!rules::CardUtilRm::ParseFromString(text.toStdString(), cards) ||
        !std::ranges::all_of(cards, &rules::RMCard::IsValid))
        throw MalformedMessage("a card is not one of the deck");
    return cards;
}

TableState ReadTableState(const Message& m) {
    constexpr int firstSeat = 6;
    constexpr int seatLength = 10;
    TableState state{m.GetInt(0), m.GetInt(1), m.GetInt(2), CheckedAmount(m.GetDouble(3)),
                     ReadCards(m.GetString(4))};
    CheckedAmount(m.GetNumber(5));
    state.seats = ReadRecords(
        m, seatLength,
        [&](int at) {
            MessageReader reader(m, at);
            SeatState seat;
            seat.sitNo = reader.Int();
            seat.tableId = reader.Int();
            seat.occupant.avatar = reader.Int();
            seat.occupant.connectId = reader.String();
            seat.occupant.firstname = reader.String();
            seat.occupant.vip = reader.Bool();
            seat.occupant.level = reader.Int();
            seat.occupant.inHand = Amount(reader);
            seat.stake = Amount(reader);
            seat.cardCount = reader.Int(0, CardsEach);
            return seat;
        },
        firstSeat);
    return state;
}

SeatChips ReadLeft(const Message& m) {
    MessageReader reader(m, 1);
    SeatChips left;
    left.sitNo = CheckedSeat(reader.Int());
    left.conId = reader.String();
    left.inHand = Amount(reader);
    left.chipsAfter = m.Count() > 4 ? Amount(reader) : 0;
    return left;
}

SeatChips ReadKick(const Message& m) {
    MessageReader reader(m);
    SeatChips kick;
    kick.sitNo = CheckedSeat(reader.Int());
    kick.conId = reader.String();
    kick.inHand = Amount(reader);
    kick.chipsAfter = Amount(reader);
    return kick;
}

Count ReadCount(const Message& m) {
    Count count{m.GetBool(0)};
    if (count.counting) {
        count.seconds = CheckedAmount(m.GetInt(1));
        if (m.Count() > 2)
            count.text = m.GetString(2);
    } else if (m.Count() > 1) {
        count.text = m.GetString(1);
    }
    return count;
}

Blinds ReadBlinds(const Message& m) {
    Blinds blinds{CheckedAmount(m.GetDouble(1))};
    blinds.players = ReadRecords(
        m, 4,
        [&](int at) {
            MessageReader reader(m, at);
            CusPlayer player = ReadPlayer(reader);
            player.idx = 0;
            player.inHand = Amount(reader);
            player.betValue = player.endValue = blinds.blind;
            return player;
        },
        2);
    return blinds;
}

CusPlayer ReadHand(const Message& m) {
    MessageReader reader(m);
    CusPlayer player = ReadPlayer(reader);
    player.hand.cards = ReadCards(reader.String());
    return player;
}

Turn ReadTurn(const Message& m) {
    MessageReader reader(m);
    Turn turn;
    turn.milliseconds = CheckedAmount(reader.Float());
    turn.sitNo = CheckedSeat(reader.Int());
    reader.Skip();
    turn.conId = reader.String();
    turn.firstRound = reader.Bool();
    turn.leads = reader.Bool();
    turn.target = ReadCards(reader.String());
    return turn;
}

CusPlayer ReadBet(const Message& m) {
    MessageReader reader(m);
    CusPlayer player = ReadPlayer(reader);
    player.idx = 0;
    player.enumCusBet = EnumCusBet(reader.Int(int(EnumCusBet::Pass), int(EnumCusBet::Play)));
    if (player.enumCusBet == EnumCusBet::Play) {
        player.hand.selected = ReadCards(reader.String());
        if (player.hand.selected.empty() || player.hand.selected.size() > rules::cusHandSize)
            throw MalformedMessage("a play of no cards, or of too many");
    }
    return player;
}

Open ReadOpen(const Message& m) {
    MessageReader reader(m);
    Open open{ReadPlayer(reader)};
    open.winner.hand.twos = ReadCards(reader.String());
    open.stakeVal = Amount(reader);
    open.loseCusVal = Amount(reader);
    open.winCusVal = Amount(reader);
    open.losers = ReadRecords(
        m, 4,
        [&](int at) {
            MessageReader record(m, at);
            CusPlayer loser = ReadPlayer(record);
            loser.hand.cards = ReadCards(record.String());
            return loser;
        },
        7);
    return open;
}

Win ReadWin(const Message& m) {
    constexpr int recordLength = 8;
    if (m.Count() < 6 || (m.Count() - 6) % recordLength != 0)
        throw MalformedMessage("a result of another length");
    MessageReader reader(m);
    Win win{ReadPlayer(reader)};
    win.stake = Amount(reader);
    win.winner.inHand = Amount(reader);
    for (int at = 5; at + 1 < m.Count(); at += recordLength) {
        MessageReader record(m, at);
        CusPlayer loser = ReadPlayer(record);
        loser.endValue = Amount(record);
        loser.inHand = Amount(record);
        loser.winValue = Amount(record);
        record.Skip();
        win.losses.push_back(Amount(record));
        win.losers.push_back(loser);
    }
    win.gain = CheckedAmount(m.GetDouble(m.Count() - 1));
    return win;
}

} // namespace games::cus
