#include "games/bdadu/BDaduMessages.h"

namespace games::bdadu {
namespace {

int ReadPlace(const Message& m, int index) {
    const int place = m.GetInt(index);
    if (place < 1 || place > LastPlace)
        throw MalformedMessage(Format("there is no place {0}", place));
    return place;
}

EnumBDaduBet ReadKind(const Message& m, int index) {
    const int kind = m.GetInt(index);
    if (!rules::IsDiceBet(kind))
        throw MalformedMessage(Format("there is no bet {0}", kind));
    return EnumBDaduBet(kind);
}

PlaceState ReadPlaceState(const Message& m, int at, int idAt, int avatarAt, int conIdAt, int nameAt,
                          int vipAt, int levelAt, int inHandAt) {
    PlaceState state{.place = ReadPlace(m, at), .tableId = m.GetInt(idAt)};
    state.occupant.connectId = m.GetString(conIdAt);
    state.occupant.firstname = m.GetString(nameAt);
    state.occupant.avatar = m.GetInt(avatarAt);
    state.occupant.vip = m.Holds<bool>(vipAt) ? m.GetBool(vipAt) : m.GetInt(vipAt) > 0;
    state.occupant.level = m.GetInt(levelAt);
    state.occupant.inHand = CheckedAmount(m.GetDouble(inHandAt));
    return state;
}

} // namespace

TableState ReadTableState(const Message& m) {
    TableState state{.dllVersion = m.GetInt(0),
                     .tableId = m.GetInt(1),
                     .ownInHand = CheckedAmount(m.GetDouble(2)),
                     .ownChips = CheckedAmount(m.GetDouble(3))};
    for (int at = 4; at + 7 < m.Count(); at += 8) {
        PlaceState place = ReadPlaceState(m, at, at + 1, at + 2, at + 3, at + 4, at + 5, at + 6, at + 7);
        state.places.push_back(std::move(place));
    }
    return state;
}

PlaceState ReadEntered(const Message& m) {
    return ReadPlaceState(m, 0, 1, 4, 2, 3, 5, 6, 7);
}

Seating ReadSeating(const Message& m) {
    Seating seating{.placeLeft = m.GetInt(1)};
    seating.seat = ReadPlaceState(m, 2, 3, 6, 4, 5, 7, 8, 9);
    if (!IsSeatNumber(seating.seat.place))
        throw MalformedMessage("a seat is out of range");
    seating.chipsAfter = CheckedAmount(m.GetDouble(10));
    return seating;
}

Standing ReadStanding(const Message& m) {
    Standing standing{.seatLeft = m.GetInt(1)};
    if (!IsSeatNumber(standing.seatLeft))
        throw MalformedMessage("a seat is out of range");
    standing.place.place = m.GetInt(2);
    if (standing.place.place != 0)
        ReadPlace(m, 2);
    standing.place.tableId = m.GetInt(3);
    standing.place.occupant.connectId = m.GetString(4);
    standing.place.occupant.avatar = m.GetInt(5);
    standing.place.occupant.firstname = m.GetString(6);
    standing.chipsAfter = CheckedAmount(m.GetDouble(7));
    return standing;
}

Leaving ReadLeaving(const Message& m) {
    return {ReadPlace(m, 0), m.GetString(2)};
}

CashOut ReadCashOut(const Message& m) {
    CashOut cash{.done = m.GetBool(0), .sitNo = m.GetInt(1), .conId = m.GetString(2)};
    if (!IsSeatNumber(cash.sitNo))
        throw MalformedMessage("a seat is out of range");
    cash.inHand = CheckedAmount(m.GetDouble(3));
    cash.amount = CheckedAmount(m.GetDouble(4));
    cash.chipsAfter = CheckedAmount(m.GetDouble(5));
    return cash;
}

BDaduData ReadRebuy(const Message& m) {
    BDaduData rebuy{
        .sitNo = m.GetInt(0), .conId = m.GetString(1), .playerInHand = CheckedAmount(m.GetDouble(2))};
    if (!IsSeatNumber(rebuy.sitNo))
        throw MalformedMessage("a seat is out of range");
    return rebuy;
}

BDaduData ReadBet(const Message& m) {
    BDaduData bet{.enumBDaduBet = ReadKind(m, 4),
                  .betValue = CheckedAmount(m.GetDouble(5)),
                  .sitNo = ReadPlace(m, 3),
                  .tableId = m.GetInt(1),
                  .conId = m.GetString(2),
                  .playerInHand = CheckedAmount(m.GetDouble(6))};
    return bet;
}

DiceData ReadRoll(const Message& m) {
    DiceData dice;
    for (std::size_t index = 0; index < 3; ++index) {
        dice.sides[index] = m.GetInt(1 + int(index), 1, 6);
        dice.subs[index] = m.GetInt(4 + int(index), 0, 99);
    }
    return dice;
}

Losing ReadLosing(const Message& m) {
    Losing losing{CheckedAmount(m.GetDouble(0))};
    for (int at = 1; at < m.Count(); ++at)
        if (const EnumBDaduBet kind = ReadKind(m, at); !std::ranges::count(losing.kinds, kind))
            losing.kinds.push_back(kind);
    return losing;
}

Winning ReadWinning(const Message& m) {
    Winning winning{CheckedAmount(m.GetDouble(1))};
    for (int at = 2; at + 6 < m.Count(); at += 7) {
        BDaduData payout{.enumBDaduBet = ReadKind(m, at + 3),
                         .betValue = CheckedAmount(m.GetDouble(at + 4)),
                         .winValue = CheckedAmount(m.GetDouble(at + 5)),
                         .sitNo = ReadPlace(m, at),
                         .tableId = m.GetInt(at + 1),
                         .conId = m.GetString(at + 2),
                         .playerInHand = CheckedAmount(m.GetDouble(at + 6))};
        winning.payouts.push_back(std::move(payout));
    }
    return winning;
}

} // namespace games::bdadu
