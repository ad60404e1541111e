/*
 * Derives a player's level, the smallest buy-ins and the published room defaults from a single
 * table. PublishLevels writes the same numbers that LevelOf and BuyInBase work with, so a change
 * to the table reaches the apps only once it has run again.
 */
#include "service/players/Levels.h"
#include "protocol/Enums.h"

#include <array>

namespace service {
namespace {

struct Level {
    double experienceEnd;
    double chips;
    double golds;
};

// Ordered by rising experienceEnd, which LevelOf relies on; the index is the level.
constexpr std::array<Level, LevelCount> Levels{{
    {1'000, 100e3, 1e3},
    {2'500, 500e3, 5e3},
    {5'000, 2e6, 20e3},
    {12'500, 10e6, 50e3},
    {25'000, 25e6, 100e3},
    {50'000, 50e6, 250e3},
    {100'000, 100e6, 500e3},
    {250'000, 250e6, 1e6},
    {500'000, 1e9, 2.5e6},
    {999'999, 5e9, 5e6},
}};

} // namespace

// The end is exclusive: 999 gives level 0 and 1,000 gives level 1. The last level has no end, so
// 999,999 and more stay at 9.
int LevelOf(double experience) {
    int level = 0;
    while (level < LevelCount - 1 && experience >= Levels[level].experienceEnd)
        ++level;
    return level;
}

QString LevelName(int level) {
    return core::EnumName(protocol::EnumLevel(level));
}

double BuyInBase(int level, Currency currency) {
    return currency == Currency::Chips ? Levels.at(level).chips : Levels.at(level).golds;
}

QString LevelCode(int level) {
    return QString("L%1").arg(level);
}

void PublishLevels(Records& records) {
    for (int level = 0; level < LevelCount; ++level) {
        DatabaseObject record{{"Active", true},
                              {"Status", level < FirstVipLevel ? "Free" : "VIP"},
                              {"Level", QString::number(level)},
                              {"ExpMax", Levels[level].experienceEnd},
                              {"BuyQiuQiuP", BuyInBase(level, Currency::Golds)}};
        // Adds one chip price per game type, beside the single price in golds above.
        for (const auto game : core::EnumValues<protocol::EnumGameType>())
            record.Set("Buy" + core::EnumName(game), BuyInBase(level));
        records.Put(protocol::table::RoomObjects, LevelCode(level), record);
    }
}

} // namespace service
