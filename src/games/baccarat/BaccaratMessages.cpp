#include "games/baccarat/BaccaratMessages.h"

#include "core/Log.h"

namespace games::baccarat {

namespace {

int CheckedPlace(int place) {
    if (place < HousePlace || place > LastGuestPlace)
        throw MalformedMessage(Format("no place {0}", place));
    return place;
}

int CheckedTile(int tile) {
    if (!rules::IsTile(tile))
        throw MalformedMessage(Format("no tile {0}", tile));
    return tile;
}

std::optional<EnumBaccaratBet> AreaOf(int value) {
    const auto area = EnumFromInt<EnumBaccaratBet>(value);
    if (!area || *area == EnumBaccaratBet::betNone) {
        core::LogError() << "Skipped the unknown bet area" << value;
        return {};
    }
    return area;
}

std::vector<EnumBaccaratBet> ReadAreas(const Message& m, int start) {
    std::vector<EnumBaccaratBet> areas;
    for (int at = start; at < m.Count(); ++at)
        if (const auto area = AreaOf(m.GetInt(at)))
            areas.push_back(*area);
    return areas;
}

} // namespace

TableState ReadTableState(const Message& m) {
    TableState state{m.GetInt(0),
                     m.GetInt(1),
                     CheckedAmount(m.GetDouble(2)),
                     CheckedAmount(m.GetDouble(3)),
                     CheckedPlace(m.GetInt(4)),
                     CheckedAmount(m.GetDouble(5))};
    return state;
}

BetAnswer ReadBet(const Message& m) {
    BetAnswer answer{m.GetBool(0)};
    answer.bet.tableId = m.GetInt(1);
    answer.bet.conId = m.GetString(2);
    answer.bet.sitNo = CheckedPlace(m.GetInt(3));
    // A refusal goes to the bettor alone, who may have found no place free: its place is then none.
    if (answer.bet.sitNo == HousePlace && answer.accepted)
        throw MalformedMessage("the house places no bet");
    const auto area = AreaOf(m.GetInt(4));
    if (!area)
        throw MalformedMessage("a bet on no area");
    answer.bet.enumBaccaratBet = *area;
    answer.bet.betValue = CheckedAmount(m.GetDouble(5));
    answer.bet.playerInHand = CheckedAmount(m.GetDouble(6));
    return answer;
}

std::array<int, 2> ReadFirstTiles(const Message& m) {
    return {CheckedTile(m.GetInt(0)), CheckedTile(m.GetInt(1))};
}

Opening ReadOpen(const Message& m) {
    Opening opening{m.GetBool(0)};
    if (!opening.hasBets)
        return opening;
    opening.player = {CheckedTile(m.GetInt(1)), CheckedTile(m.GetInt(3))};
    opening.banker = {CheckedTile(m.GetInt(2)), CheckedTile(m.GetInt(4))};
    opening.playerValue = m.GetInt(5, 0, 9);
    opening.bankerValue = m.GetInt(6, 0, 9);
    opening.winStat = m.GetInt(7);
    opening.listWin = ReadAreas(m, 8);
    return opening;
}

Collection ReadLose(const Message& m) {
    return {CheckedPlace(m.GetInt(0)), CheckedAmount(m.GetDouble(1)), CheckedAmount(m.GetDouble(2)),
            ReadAreas(m, 3)};
}

Payouts ReadWin(const Message& m) {
    Payouts payouts{m.GetBool(0)};
    if (!payouts.any)
        return payouts;
    payouts.dealerSit = CheckedPlace(m.GetInt(1));
    payouts.dealerInHand = CheckedAmount(m.GetDouble(2));
    payouts.total = CheckedAmount(m.GetDouble(3));
    constexpr int length = 7;
    for (int at = 4; at < m.Count(); at += length) {
        BaccaratData record;
        record.sitNo = CheckedPlace(m.GetInt(at));
        record.tableId = m.GetInt(at + 1);
        record.conId = m.GetString(at + 2);
        record.betValue = CheckedAmount(m.GetDouble(at + 4));
        record.winValue = CheckedAmount(m.GetDouble(at + 5));
        record.playerInHand = CheckedAmount(m.GetDouble(at + 6));
        const auto area = AreaOf(m.GetInt(at + 3));
        if (!area)
            continue;
        record.enumBaccaratBet = *area;
        payouts.records.push_back(record);
    }
    return payouts;
}

} // namespace games::baccarat
