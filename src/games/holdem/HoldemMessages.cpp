#include "games/holdem/HoldemMessages.h"

namespace games::holdem {

namespace {

constexpr int StateHead = 8;
constexpr int StateRecord = 10;

rules::Cards ReadCards(const Message& message, int index) {
    rules::Cards cards;
    if (!rules::CardUtilRm::ParseFromString(message.GetString(index).toStdString(), cards))
        throw MalformedMessage("unreadable cards");
    return cards;
}

// Two cards, which may be face down.
rules::Cards ReadHoleCards(const Message& message, int index) {
    rules::Cards cards = ReadCards(message, index);
    if (cards.size() != 2)
        throw MalformedMessage("a hand is not two cards");
    return cards;
}

rules::TexasPlayer ReadPlayer(const SeatRing& seats, const Message& message, int at) {
    rules::TexasPlayer player{.id = message.GetInt(at + 1), .sit = seats.ReadSeat(message, at)};
    player.conId = message.GetString(at + 2).toStdString();
    return player;
}

} // namespace

TableState ReadTableState(const Message& m) {
    TableState state{.dllVersion = m.GetInt(0),
                     .dealerImage = m.GetInt(1),
                     .tableId = m.GetInt(2),
                     .chips = CheckedAmount(m.GetDouble(3)),
                     .board = ReadCards(m, 4)};
    if (state.board.size() > BoardSize)
        throw MalformedMessage("too many community cards");
    for (int pot = 0; pot < PotCount; ++pot)
        state.pots[std::size_t(pot)] = CheckedAmount(m.GetDouble(5 + pot));
    state.seats = ReadRecords(
        m, StateRecord,
        [&](int at) {
            Occupant occupant{.connectId = m.GetString(at + 3),
                              .firstname = m.GetString(at + 4),
                              .inHand = CheckedAmount(m.GetDouble(at + 7)),
                              .vip = m.GetBool(at + 5),
                              .level = m.GetInt(at + 6),
                              .avatar = m.GetInt(at + 2)};
            return StateSeat{.sitNo = m.GetInt(at),
                             .tableId = m.GetInt(at + 1),
                             .occupant = occupant,
                             .bet = CheckedAmount(m.GetDouble(at + 8)),
                             .holdsCards = m.GetInt(at + 9) > 0};
        },
        StateHead);
    return state;
}

Exit ReadExit(const Message& m) {
    return {.sitNo = m.GetInt(0), .tableId = m.GetInt(1), .conId = m.GetString(2)};
}

Deal ReadDeal(const SeatRing& seats, const Message& m) {
    m.GetFloat(0);
    Deal deal{.blind = CheckedAmount(m.GetDouble(1))};
    deal.players = ReadRecords(
        m, 5,
        [&](int at) {
            rules::TexasPlayer player = ReadPlayer(seats, m, at);
            player.inHand = CheckedAmount(m.GetDouble(at + 3));
            player.hand.cards = ReadHoleCards(m, at + 4);
            player.betValue = player.endValue = deal.blind;
            return player;
        },
        2);
    return deal;
}

Turn ReadTurn(const SeatRing& seats, const Message& m) {
    return {.sitNo = seats.ReadSeat(m, 0),
            .conId = m.GetString(2),
            .offer = {.inHand = CheckedAmount(m.GetDouble(3)),
                      .callValue = CheckedAmount(m.GetDouble(4)),
                      .minRaise = CheckedAmount(m.GetDouble(5)),
                      .canCheck = m.GetBool(6),
                      .canCall = m.GetBool(7),
                      .canRaise = m.GetBool(8),
                      .canFold = m.GetBool(10),
                      .canAllIn = m.GetBool(9),
                      .milliseconds = CheckedAmount(m.GetFloat(11))}};
}

Action ReadAction(const SeatRing& seats, const Message& m, ActionLayout layout) {
    Action action{.sitNo = seats.ReadSeat(m, 0), .conId = m.GetString(2)};
    if (layout == ActionLayout::StackAndAmount) {
        action.inHand = CheckedAmount(m.GetDouble(3));
        action.amount = CheckedAmount(m.GetDouble(4));
    } else if (layout == ActionLayout::Amount) {
        action.amount = CheckedAmount(m.GetDouble(3));
    }
    return action;
}

rules::Cards ReadBoardCards(const Message& m) {
    const rules::Cards cards = ReadRecords(m, 2, [&](int at) {
        const rules::RMCard card(m.GetInt(at + 1), m.GetInt(at, 2, int(rules::EnumCardRank::Ace)));
        if (!card.IsValid())
            throw MalformedMessage("no such card");
        return card;
    });
    if (cards.empty() || cards.size() > BoardSize)
        throw MalformedMessage("no community cards");
    return cards;
}

int ReadPot(const Message& m, int index) {
    return m.GetInt(index, 0, PotCount - 1);
}

RoundStack ReadRoundStack(const Message& m) {
    RoundStack stack{.round = ReadPot(m, 0), .total = CheckedAmount(m.GetDouble(m.Count() - 1))};
    for (int at = 1; at + 1 < m.Count(); ++at)
        stack.values.push_back(CheckedAmount(m.GetDouble(at)));
    return stack;
}

Showdown ReadShowdown(const SeatRing& seats, const Message& m) {
    Showdown showdown{.board = ReadCards(m, 0)};
    if (showdown.board.size() > BoardSize)
        throw MalformedMessage("too many community cards");
    showdown.players = ReadRecords(
        m, 4,
        [&](int at) {
            rules::TexasPlayer player = ReadPlayer(seats, m, at);
            player.hand.cards = ReadHoleCards(m, at + 3);
            return player;
        },
        1);
    return showdown;
}

Win ReadWin(const SeatRing& seats, const Message& m) {
    return {.data = {.rnd = ReadPot(m, 0),
                     .idx = m.GetInt(1, 0, INT_MAX),
                     .sit = seats.ReadSeat(m, 3),
                     .val = CheckedAmount(m.GetDouble(2)),
                     .ih = CheckedAmount(m.GetDouble(4))},
            .returned = m.GetBool(5)};
}

// A share for a place that is no seat is left out alone, so that the others are still paid.
std::vector<WinData> ReadSplit(const SeatRing& seats, const Message& m) {
    std::vector<WinData> shares;
    for (int at = 0; at < m.Count(); at += 5) {
        const int sit = m.GetInt(at + 3);
        const WinData share{.rnd = ReadPot(m, at),
                            .idx = m.GetInt(at + 1, 0, INT_MAX),
                            .sit = sit,
                            .val = CheckedAmount(m.GetDouble(at + 2)),
                            .ih = CheckedAmount(m.GetDouble(at + 4))};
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
