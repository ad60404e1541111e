/*
 * Decides which terms a table gets and what they cost. VetTable runs on a setup before there is a
 * room: it looks the id up among the configured tables and either lists the table on their terms
 * or leaves it private. TableTerms then reads the finished room's type and level and derives
 * status, currency and buy-ins from them.
 */
#include "service/tables/TableTerms.h"

#include "service/Context.h"
#include "service/Errors.h"

#include <cmath>

namespace service {
namespace {

// Beyond 2^53 a double no longer holds every whole number.
constexpr double LargestChips = 1e15;

using core::EnumName;
using protocol::NumberedTable;

// Rebuilt from the configuration on each call, with one list of table counts per level for the
// premium rooms and one for each game.
std::vector<NumberedTable> ConfiguredTables(const Config& config) {
    const auto counts = [&](const QString& name) {
        const std::vector<double> list = config.List("room" + name.toLower() + "levelcount");
        return std::vector<int>(list.begin(), list.end());
    };
    std::vector<NumberedTable> tables = protocol::NumberPremiumTables(counts("premium"));
    for (const EnumGameType game : core::EnumValues<EnumGameType>())
        std::ranges::copy(protocol::NumberTables(game, counts(EnumName(game))), std::back_inserter(tables));
    return tables;
}

// When a level's tables are all taken, the apps number another on from the last, on the same terms. Several
// tables share an id only under a configuration whose numbers overlap.
std::vector<NumberedTable> TablesBehind(const QString& roomId, const Config& config) {
    const int id = roomId.toInt();
    std::vector<NumberedTable> tables = ConfiguredTables(config);
    std::erase_if(tables, [&](const NumberedTable& table) {
        // Drops tables numbered after the id or under another code. With tables 4 and 6 in one
        // code, id 9 falls back on the terms of 6.
        return table.id > id || table.id / protocol::NumbersPerCode != id / protocol::NumbersPerCode;
    });
    // Text that is no number becomes 0, and "07" becomes 7; comparing the text again turns both
    // away.
    if (tables.empty() || roomId != QString::number(id))
        return {};
    const int nearest = std::ranges::max(tables, {}, &NumberedTable::id).id;
    std::erase_if(tables, [&](const NumberedTable& table) { return table.id != nearest; });
    return tables;
}

} // namespace

RoomSetup VetTable(RoomSetup setup, EnumGameType game) {
    const TextMap stated = std::exchange(setup.data, {});
    for (const char* key : {"Level", "Region", "Rule"})
        setup.data.Set(key, stated.Get(key));

    const std::vector<NumberedTable> tables = TablesBehind(setup.id, setup.context.config);
    setup.visible = !tables.empty();
    if (tables.empty())
        return setup;

    const auto table = std::ranges::find_if(tables, [&](const NumberedTable& known) {
        // Level and currency must agree with the request, while a differing region or rule is
        // simply overwritten below.
        return known.game == game && QString::number(known.level) == stated.Get("Level") &&
               (known.status == EnumRoomStatus::Premium) == (setup.type == protocol::PremiumRoomType);
    });
    if (table == tables.end())
        throw Refused(protocol::error::InvalidArgument, "This id belongs to another game or level");
    setup.type = table->roomType;
    setup.data.Set("Region", EnumName(table->region));
    setup.data.Set("Rule", EnumName(table->rule));
    return setup;
}

TableTerms::TableTerms(const Room& room, const TableStyle& style) {
    bool isNumber = false;
    level = room.Data().Get("Level").toInt(&isNumber);
    // The flag is needed because toInt gives 0 for text that is no number, and 0 is a level.
    if (!isNumber || level < 0 || level >= LevelCount)
        throw Refused(protocol::error::InvalidArgument, "There is no such level");

    if (room.Type() == protocol::PremiumRoomType) {
        status = EnumRoomStatus::Premium;
        currency = Currency::Golds;
    } else if (level >= FirstVipLevel) {
        status = EnumRoomStatus::VIP;
    }
    buyMin = Chips(BuyInBase(level, currency));
    buyMax = buyMin * style.buyMaxFactor;
}

bool IsWholeChips(double amount) {
    // NaN fails the first comparison, and 12.5 the last, as its floor is 12.
    return amount > 0 && amount < LargestChips && amount == std::floor(amount);
}

} // namespace service
