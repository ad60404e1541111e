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

} // namespace

TableState ReadTableState(const Message& m) {
    TableState state{.dllVersion = m.GetInt(0),
                     .tableId = m.GetInt(1),
                     .ownInHand = CheckedAmount(m.GetDouble(2)),
                     .ownChips = CheckedAmount(m.GetDouble(3))};
    return state;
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
