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

// How a game numbers its listed tables: each level holds 200 numbers from `firstNumber` on, under five region
// codes ten apart from Macau's, one code in the lower five levels and one in the upper.
struct TableScheme {
    int firstNumber = 1;
    int lowerCode = 0;
    int upperCode = 0;
    bool upperIsVip = false;
    int seats = 0;
};

// A game that EnumGameType does not list declares its number, its name and its tables' numbering here as it
// registers, alike in the app and in the service, so that both number its tables alike. Declaring it again is
// harmless; a number or a name that another game holds is refused with std::invalid_argument.
EnumGameType AddGameType(int number, const QString& name, const TableScheme& scheme);

// The counts are the tables wanted at each level.
std::vector<NumberedTable> NumberTables(EnumGameType game, const std::vector<int>& counts);
std::vector<NumberedTable> NumberPremiumTables(const std::vector<int>& counts);

} // namespace protocol
