#pragma once

// A player's level by experience.

#include <QString>

#include <vector>

namespace app::Levels {

// Entry i is the experience at which level i ends. A built-in table serves until the service's is set.
const std::vector<double>& ListLevelByExp();
// An empty list brings the built-in table back.
void SetLevelTable(std::vector<double> thresholds);

// One past the top level for a player who has reached the last threshold.
int LevelByExp(double exp);
double ExpMinByCurrentLevel(int level);
double ExpMaxByCurrentLevel(int level);

// The name of the nearest EnumLevel.
QString LevelToString(int level);
QString LevelToString(double exp);

} // namespace app::Levels
