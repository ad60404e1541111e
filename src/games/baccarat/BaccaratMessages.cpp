/*
 * Turns raw table messages into checked records, so that the controller can act on them without
 * testing ranges again. Each reader opens the message against its specification and passes places,
 * tiles and amounts through checks that throw. For area numbers AreaOf returns nothing instead,
 * and its caller decides whether to skip the entry or reject the message.
 */
#include "games/baccarat/BaccaratMessages.h"

#include "core/Log.h"
#include "protocol/Fields.h"
#include "protocol/tables/Baccarat.h"

namespace games::baccarat {

namespace {

namespace wire = protocol::baccarat;

// Accepts 0 to 44, the house included; -1 and 45 throw. A reader for which the house makes no
// sense must rule it out itself, as ReadBet does.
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

// betNone is a value of the enum and would convert without trouble, so it is refused separately.
std::optional<EnumBaccaratBet> AreaOf(int value) {
    const auto area = EnumFromInt<EnumBaccaratBet>(value);
    if (!area || *area == EnumBaccaratBet::betNone) {
        core::LogError() << "Skipped the unknown bet area" << value;
        return {};
    }
    return area;
}

std::vector<EnumBaccaratBet> ReadAreas(const Fields& fields) {
    std::vector<EnumBaccaratBet> areas;
    for (int record = 0; record < fields.Records(); ++record)
        if (const auto area = AreaOf(fields.Record(record).Int("area")))
            areas.push_back(*area);
    return areas;
}

} // namespace

TableState ReadTableState(const Message& m) {
    const Fields f(wire::State, m);
    // The values fill TableState by position. Reordering its members without these lines would
    // silently swap figures such as the own chips and the own balance.
    TableState state{f.Int("version"),
                     f.Int("own id"),
                     CheckedAmount(f.Double("own chips here")),
                     CheckedAmount(f.Double("own balance")),
                     CheckedPlace(f.Int("dealer's place")),
                     CheckedAmount(f.Double("house's bank"))};
    return state;
}

BetAnswer ReadBet(const Message& m) {
    const Fields f(wire::Bet, m);
    BetAnswer answer{f.Bool("accepted")};
    answer.bet.tableId = f.Int("id");
    answer.bet.conId = f.String("conId");
    answer.bet.sitNo = CheckedPlace(f.Int("place"));
    // A refusal goes to the bettor alone, who may have found no place free: its place is then none.
    if (answer.bet.sitNo == HousePlace && answer.accepted)
        throw MalformedMessage("the house places no bet");
    // Unlike an entry in a list, a single bet has nothing left to show without its area, so the
    // whole message is rejected.
    const auto area = AreaOf(f.Int("area"));
    if (!area)
        throw MalformedMessage("a bet on no area");
    answer.bet.enumBaccaratBet = *area;
    answer.bet.betValue = CheckedAmount(f.Double("stake"));
    answer.bet.playerInHand = CheckedAmount(f.Double("chips here"));
    return answer;
}

std::array<int, 2> ReadFirstTiles(const Message& m) {
    const Fields f(wire::FirstTiles, m);
    // The player's tile comes first and the banker's second; the array carries no other mark of
    // whose is whose.
    return {CheckedTile(f.Int("player's tile")), CheckedTile(f.Int("banker's tile"))};
}

Opening ReadOpen(const Message& m) {
    const Fields f(wire::Open, m);
    // Form 0 is the one with bets. For any other form the remaining members keep their defaults
    // and no tile is read.
    Opening opening{f.Form() == 0};
    if (!opening.hasBets)
        return opening;
    opening.player = {CheckedTile(f.Int("player's first")), CheckedTile(f.Int("player's second"))};
    opening.banker = {CheckedTile(f.Int("banker's first")), CheckedTile(f.Int("banker's second"))};
    opening.playerValue = f.Int("player's value", 0, 9);
    opening.bankerValue = f.Int("banker's value", 0, 9);
    // Read without a range, because a negative number has a meaning here too.
    opening.winStat = f.Int("winner");
    opening.listWin = ReadAreas(f);
    return opening;
}

Collection ReadLose(const Message& m) {
    const Fields f(wire::Lose, m);
    return {CheckedPlace(f.Int("dealer's place")), CheckedAmount(f.Double("bank")),
            CheckedAmount(f.Double("taken")), ReadAreas(f)};
}

Payouts ReadWin(const Message& m) {
    const Fields f(wire::Win, m);
    Payouts payouts{f.Form() == 0};
    if (!payouts.any)
        return payouts;
    payouts.dealerSit = CheckedPlace(f.Int("dealer's place"));
    payouts.dealerInHand = CheckedAmount(f.Double("bank"));
    // This is the room's own figure and not a sum of the records, so a skipped record does not
    // lower it.
    payouts.total = CheckedAmount(f.Double("paid"));
    for (int at = 0; at < f.Records(); ++at) {
        const Fields r = f.Record(at);
        BaccaratData record;
        record.sitNo = CheckedPlace(r.Int("place"));
        record.tableId = r.Int("id");
        record.conId = r.String("conId");
        record.betValue = CheckedAmount(r.Double("stake"));
        record.winValue = CheckedAmount(r.Double("returned"));
        record.playerInHand = CheckedAmount(r.Double("chips here"));
        const auto area = AreaOf(r.Int("area"));
        // The record's other fields have been read by now, so a bad place or amount still rejects
        // the whole message, even in an entry that would be skipped for its area.
        if (!area)
            continue;
        record.enumBaccaratBet = *area;
        payouts.records.push_back(record);
    }
    return payouts;
}

} // namespace games::baccarat
