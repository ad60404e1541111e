/*
 * Maps experience to levels through a table of rising thresholds, taken from the service when set
 * and built in otherwise. The other functions go through ListLevelByExp, so a new table takes
 * effect at once.
 */
#include "app/model/Levels.h"

#include "app/model/Enums.h"

#include <algorithm>

namespace app::Levels {

namespace {

constexpr int TopLevel = ToInt(EnumLevel::God);
constexpr double TopExp = 999999;

std::vector<double> serviceTable;

double EndOfLevel(int level) {
    const auto& table = ListLevelByExp();
    // Levels outside the table take its nearest entry.
    return table[std::clamp(level, 0, int(table.size()) - 1)];
}

} // namespace

const std::vector<double>& ListLevelByExp() {
    static const std::vector<double> builtIn{1000,  2500,   5000,   12500,  25000,
                                             50000, 100000, 250000, 500000, TopExp};
    return serviceTable.empty() ? builtIn : serviceTable;
}

void SetLevelTable(std::vector<double> thresholds) {
    serviceTable = std::move(thresholds);
}

// In the built-in table 999 is level 0, and 2500, having reached two thresholds, is level 2.
int LevelByExp(double exp) {
    const auto& table = ListLevelByExp();
    int level = 0;
    for (const double threshold : table)
        if (exp >= threshold)
            level = int(std::ranges::find(table, threshold) - table.begin()) + 1;
    return level;
}

// By the built-in table level 2 runs from 2500, where level 1 ends, to 5000.
double ExpMinByCurrentLevel(int level) {
    return level <= 0 ? 0 : EndOfLevel(level - 1);
}

double ExpMaxByCurrentLevel(int level) {
    return level >= TopLevel ? TopExp : EndOfLevel(level);
}

QString LevelToString(int level) {
    // The clamp matters for LevelByExp, whose result can lie one past the top level.
    return EnumName(static_cast<EnumLevel>(std::clamp(level, 0, TopLevel)));
}

QString LevelToString(double exp) {
    return LevelToString(LevelByExp(exp));
}

} // namespace app::Levels
