#pragma once

// The ten levels: their names, the experience that ends each, and what their tables cost.

#include "service/store/Records.h"

namespace service {

enum class Currency { Chips, Golds };

inline constexpr int LevelCount = 10;
inline constexpr int FirstVipLevel = 5;

// From 0 to 9.
int LevelOf(double experience);
QString LevelName(int level);
// The smallest buy-in at a table of the level, the same in every game. Blinds and limits derive from it.
// Throws std::out_of_range for a level that does not exist.
double BuyInBase(int level, Currency currency = Currency::Chips);
// The key of the level's record among the room defaults.
QString LevelCode(int level);

// Writes the room defaults that the apps build their room catalogue from.
void PublishLevels(Records& records);

} // namespace service
