#pragma once

// The ids, regions and kinds of the tables that each game starts with. Every app works them out alike, so
// players who pick the same table meet at it; the service does too, so that an id means one thing.

#include "protocol/Enums.h"

namespace protocol {

inline const QString PremiumRoomType = "QQP";
// An id is a region code and then a number of three digits.
inline constexpr int NumbersPerCode = 1000;

struct NumberedTable {
    int id = 0;
    EnumGameType game{};
    QString roomType;
    int level = 0;
    EnumRegion region{};
    EnumRoomStatus status{};
    EnumBetRule rule{};
    int seats = 0;
};

// The counts are the tables wanted at each level.
std::vector<NumberedTable> NumberTables(EnumGameType game, const std::vector<int>& counts);
std::vector<NumberedTable> NumberPremiumTables(const std::vector<int>& counts);

} // namespace protocol
