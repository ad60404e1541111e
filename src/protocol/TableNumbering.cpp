/*
 * Lays out numbered tables from a count per level, deriving each table's id, region, seats and
 * status from its place in the layout. Ordinary games take their codes and first number from a
 * shared map of schemes, which AddGameType extends; a game must be in it before its tables are
 * numbered. Premium tables have their own codes and spacing but take their seats from the scheme
 * of QiuQiu. The same counts give the same ids, so changing a constant or the order of a list
 * renumbers tables.
 */
#include "protocol/TableNumbering.h"

#include <array>
#include <map>
#include <stdexcept>

namespace protocol {
namespace {

using core::ToInt;

constexpr int LevelCount = 10;
// The upper five levels repeat the numbers of the lower five under other region codes.
constexpr int LevelsPerHalf = 5;
constexpr int RegionCount = 5;
constexpr int NumbersPerLevel = 200;
constexpr int CodesPerRegion = 10;

// The listed games, in the order of EnumGameType; those that register themselves follow.
std::map<EnumGameType, TableScheme>& Schemes() {
    // Built on the first call, so a game can be added at any point in start-up. A scheme's
    // position in the list is its game's enum value, so inserting one in the middle would shift
    // those after it.
    static std::map<EnumGameType, TableScheme> schemes = [] {
        constexpr std::array<TableScheme, 9> listed{{
            {1, 11, 12, true, 7},
            {51, 13, 14, true, 4},
            {151, 17, 18, false, 7},
            {101, 15, 16, false, 7},
            {1, 59, 60, false, 7},
            {51, 101, 102, false, 6},
            {151, 143, 144, false, 6},
            {1, 185, 186, true, 9},
            {51, 227, 268, true, 4},
        }};
        std::map<EnumGameType, TableScheme> result;
        for (int game = 0; game < std::ssize(listed); ++game)
            result[static_cast<EnumGameType>(game)] = listed[game];
        return result;
    }();
    return schemes;
}

const TableScheme& SchemeOf(EnumGameType game) {
    const auto found = Schemes().find(game);
    if (found == Schemes().end())
        throw std::out_of_range("No numbering for game " + std::to_string(ToInt(game)));
    return found->second;
}

constexpr std::array PremiumCodes{10, 16, 21, 26, 31, 36, 41, 46, 51};
constexpr int PremiumNumbersPerLevel = 100;

// The `index`-th table of a level lies in the next region round.
NumberedTable MakeTable(EnumGameType game, int level, int index, int code, int number) {
    // The number must stay below NumbersPerCode, or the id would run into those of the next code.
    return {.id = code * NumbersPerCode + number,
            .game = game,
            .level = level,
            .region = static_cast<EnumRegion>(ToInt(EnumRegion::Macau) + index % RegionCount),
            .seats = SchemeOf(game).seats};
}

} // namespace

EnumGameType AddGameType(int number, const QString& name, const TableScheme& scheme) {
    const EnumGameType game = core::AddEnumValue<EnumGameType>(number, name);
    // Adding a game that already has a scheme replaces it.
    Schemes()[game] = scheme;
    return game;
}

std::vector<NumberedTable> NumberTables(EnumGameType game, const std::vector<int>& counts) {
    const TableScheme& scheme = SchemeOf(game);
    std::vector<NumberedTable> tables;
    // Counts past the tenth level are ignored, and missing ones make no tables.
    for (int level = 0; level < std::min<int>(LevelCount, std::ssize(counts)); ++level) {
        const bool upper = level >= LevelsPerHalf;
        for (int index = 0; index < counts[level]; ++index) {
            const int code =
                (upper ? scheme.upperCode : scheme.lowerCode) + index % RegionCount * CodesPerRegion;
            // Tables go round the five regions before the number rises. With a first number of 51,
            // index 12 of level 7 gets 51 + 2 * 200 + 2 = 453, and its code is the upper one plus
            // 20. A level has room for 1000 tables before its numbers reach the next level's.
            const int number =
                scheme.firstNumber + level % LevelsPerHalf * NumbersPerLevel + index / RegionCount;
            NumberedTable& table = tables.emplace_back(MakeTable(game, level, index, code, number));
            table.status = upper && scheme.upperIsVip ? EnumRoomStatus::VIP : EnumRoomStatus::Free;
            table.roomType = game != EnumGameType::QiuQiu ? core::EnumName(game)
                             : upper                      ? "4CardV"
                                                          : "4CardN";
        }
    }
    return tables;
}

std::vector<NumberedTable> NumberPremiumTables(const std::vector<int>& counts) {
    const int cycle = std::ssize(PremiumCodes);
    std::vector<NumberedTable> tables;
    for (int level = 0; level < std::min<int>(LevelCount, std::ssize(counts)); ++level) {
        std::vector rules{EnumBetRule::NoRule};
        // Levels 4 and 9, the last of each half, get three tables per index, one for each rule.
        if (level % LevelsPerHalf == LevelsPerHalf - 1)
            rules = {EnumBetRule::Custom, EnumBetRule::AllInFold, EnumBetRule::AllInOnly};
        const int extraRules = std::ssize(rules) - 1;
        for (int index = 0; index < counts[level]; ++index) {
            // The last term leaves room for the extra rules. On level 4, index 0 takes 401 to 403
            // under code 10; index 9, the next with that code, starts at 401 + 1 + 18 = 420.
            int number = 1 + level * PremiumNumbersPerLevel + index / cycle + index * extraRules;
            for (const EnumBetRule rule : rules) {
                NumberedTable& table = tables.emplace_back(
                    MakeTable(EnumGameType::QiuQiu, level, index, PremiumCodes[index % cycle], number++));
                table.status = EnumRoomStatus::Premium;
                table.roomType = PremiumRoomType;
                table.rule = rule;
            }
        }
    }
    return tables;
}

} // namespace protocol
