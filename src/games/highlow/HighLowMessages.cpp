#include "games/highlow/HighLowMessages.h"

#include "app/util/Util.h"

#include <array>

namespace games::highlow {
namespace {

// Entry n lays out a fan of n options; entry 7 also gives every option its place at rest.
constexpr std::array<std::array<int, rules::highLowBetCount>, rules::highLowBetCount> FanLayouts{{
    {0},
    {315, 90},
    {315, 0, 45},
    {270, 315, 0, 45},
    {270, 315, 0, 45, 90},
    {225, 270, 315, 0, 45, 90},
    {180, 225, 270, 315, 0, 45, 90},
    {0, 315, 270, 225, 180, 135, 90, 45},
}};

int CheckedSeat(int sitNo) {
    if (!IsSeat(sitNo))
        throw MalformedMessage(Format("no seat {0}", sitNo));
    return sitNo;
}

int CheckedTile(int faceIdx) {
    if (!rules::IsTile(faceIdx))
        throw MalformedMessage(Format("no tile {0}", faceIdx));
    return faceIdx;
}

int CheckedOption(int option) {
    if (!rules::IsHighLowBet(option))
        throw MalformedMessage(Format("no option {0}", option));
    return option;
}

int CheckedPlace(int place) {
    if (place < 0)
        throw MalformedMessage(Format("no place {0}", place));
    return place;
}

} // namespace

TableState ReadTableState(const Message& m) {
    constexpr int first = 4;
    constexpr int recordLength = 9;
    if ((m.Count() - first) % recordLength != 0)
        throw MalformedMessage("a record of the table's state is cut short");
    TableState state{.dllVersion = m.GetInt(0),
                     .tableId = m.GetInt(1),
                     .chips = CheckedAmount(m.GetDouble(2)),
                     .pot = CheckedAmount(m.GetDouble(3))};
    state.present = ReadRecords(
        m, recordLength,
        [&](int at) {
            const Occupant occupant{.connectId = m.GetString(at + 3),
                                    .firstname = m.GetString(at + 4),
                                    .inHand = CheckedAmount(m.GetDouble(at + 7)),
                                    .vip = m.GetBool(at + 5),
                                    .level = m.GetInt(at + 6),
                                    .avatar = m.GetInt(at + 2)};
            return Present{.place = CheckedPlace(m.GetInt(at)),
                           .tableId = m.GetInt(at + 1),
                           .occupant = occupant,
                           .stake = CheckedAmount(m.GetDouble(at + 8))};
        },
        first);
    return state;
}

Blinds ReadBlinds(const Message& m) {
    constexpr int recordLength = 5;
    if (m.Count() < 2 || (m.Count() - 2) % recordLength != 0)
        throw MalformedMessage("blinds without both pots");
    Blinds blinds{.totalBefore = CheckedAmount(m.GetDouble(0)),
                  .totalAfter = CheckedAmount(m.GetDouble(m.Count() - 1))};
    for (int at = 1; at < m.Count() - 1; at += recordLength) {
        ChipData payment{.sitNo = CheckedSeat(m.GetInt(at)),
                         .id = m.GetString(at + 2),
                         .tableId = m.GetInt(at + 1),
                         .inHand = CheckedAmount(m.GetDouble(at + 3)),
                         .endValue = CheckedAmount(m.GetDouble(at + 4))};
        blinds.payments.push_back(payment);
    }
    return blinds;
}

// The options index the values, so every option offered must be one, and have one.
Turn ReadTurn(const Message& m) {
    Turn turn{.sitNo = CheckedSeat(m.GetInt(0)),
              .conId = m.GetString(2),
              .inHand = CheckedAmount(m.GetDouble(3)),
              .milliseconds = CheckedAmount(m.GetNumber(4)),
              .faceIdx = CheckedTile(m.GetInt(5)),
              .tileValue = m.GetInt(6),
              .bets = Util::ParseToListInt(m.GetString(7), '~'),
              .values = Util::ParseToListDouble(m.GetString(8), '~')};
    if (turn.bets.size() > std::size_t(rules::highLowBetCount))
        throw MalformedMessage("more options than there are");
    for (const int option : turn.bets)
        if (CheckedOption(option) >= int(turn.values.size()))
            throw MalformedMessage(Format("no value for option {0}", option));
    std::ranges::for_each(turn.values, CheckedAmount);
    return turn;
}

HighLowData ReadBet(const Message& m) {
    return {.sitNo = CheckedSeat(m.GetInt(0)),
            .tableId = m.GetInt(1),
            .conId = m.GetString(2),
            .betSelected = CheckedOption(m.GetInt(4)),
            .valSelected = CheckedAmount(m.GetDouble(5)),
            .finalBet = CheckedAmount(m.GetDouble(6)),
            .inHand = CheckedAmount(m.GetDouble(3)),
            .allin = m.GetBool(7)};
}

Pass ReadPass(const Message& m) {
    const int next = m.GetInt(7);
    return {.sitNo = CheckedSeat(m.GetInt(0)),
            .conId = m.GetString(2),
            .amount = CheckedAmount(m.GetDouble(3)),
            .inHand = CheckedAmount(m.GetDouble(4)),
            .totalBefore = CheckedAmount(m.GetDouble(5)),
            .totalAfter = CheckedAmount(m.GetDouble(6)),
            .nextSit = next > 0 ? CheckedSeat(next) : 0};
}

Open ReadOpen(const Message& m) {
    const HighLowData data{.sitNo = CheckedSeat(m.GetInt(0)),
                           .tableId = m.GetInt(1),
                           .conId = m.GetString(2),
                           .betSelected = CheckedOption(m.GetInt(3)),
                           .valSelected = CheckedAmount(m.GetDouble(4)),
                           .finalBet = CheckedAmount(m.GetDouble(5)),
                           .inHand = CheckedAmount(m.GetDouble(6))};
    const int pairValue = m.GetInt(16);
    if (pairValue < 0 || pairValue > 9)
        throw MalformedMessage(Format("no pair value {0}", pairValue));
    return {.data = data,
            .inHandAfter = CheckedAmount(m.GetDouble(7)),
            .amount = CheckedAmount(m.GetDouble(8)),
            .totalBefore = CheckedAmount(m.GetDouble(9)),
            .totalAfter = CheckedAmount(m.GetDouble(10)),
            .won = m.GetBool(11),
            .exterminator = m.GetBool(12),
            .insurance = m.GetBool(13),
            .firstFace = CheckedTile(m.GetInt(14)),
            .secondFace = CheckedTile(m.GetInt(15)),
            .pairValue = pairValue};
}

Split ReadSplit(const Message& m) {
    return {.sitNo = CheckedSeat(m.GetInt(0)),
            .conId = m.GetString(2),
            .inHand = CheckedAmount(m.GetDouble(3)),
            .share = CheckedAmount(m.GetDouble(4))};
}

std::vector<int> FanAngles(int count) {
    count = std::clamp(count, 0, rules::highLowBetCount);
    // A fan of n uses entry n; there is none for eight, so they take the wheel's places at rest.
    const auto& layout = FanLayouts[std::size_t(std::min(count, rules::highLowBetCount - 1))];
    return {layout.begin(), layout.begin() + count};
}

int RestAngle(int option) {
    return FanLayouts.back()[std::size_t(CheckedOption(option))];
}

} // namespace games::highlow
