#include "backend/RoomNumbering.h"

#include <array>

namespace backend {
namespace {

using namespace app;

constexpr int levelCount = 10;
// The upper five levels repeat the numbers of the lower five under other region codes.
constexpr int levelsPerHalf = 5;
constexpr int regionCount = 5;
constexpr int numbersPerLevel = 200;
constexpr int codesPerRegion = 10;

struct Scheme {
    std::vector<int> (AppConfig::*counts)() const;
    int firstNumber;
    // Macau's region code in each half of the levels.
    int lowerCode;
    int upperCode;
    bool upperIsVip;
    int seats;
};

// In the order of EnumGameType.
constexpr std::array<Scheme, 9> schemes{{
    {&AppConfig::RoomQiuQiuLevelCount, 1, 11, 12, true, 7},
    {&AppConfig::RoomGapleLevelCount, 51, 13, 14, true, 4},
    {&AppConfig::RoomBaccaratLevelCount, 151, 17, 18, false, 7},
    {&AppConfig::RoomHighLowLevelCount, 101, 15, 16, false, 7},
    {&AppConfig::RoomBCemeLevelCount, 1, 59, 60, false, 7},
    {&AppConfig::RoomBQiuLevelCount, 51, 101, 102, false, 6},
    {&AppConfig::RoomBDaduLevelCount, 151, 143, 144, false, 6},
    {&AppConfig::RoomTexasLevelCount, 1, 185, 186, true, 9},
    {&AppConfig::RoomCusLevelCount, 51, 227, 268, true, 4},
}};

constexpr std::array premiumCodes{10, 16, 21, 26, 31, 36, 41, 46, 51};
constexpr int premiumNumbersPerLevel = 100;

// The `index`-th room of a level lies in the next region round.
Room MakeRoom(EnumGameType game, int level, int index, int code, int number) {
    Room room;
    room.roomid = QString::asprintf("%02d%03d", code, number);
    room.game = EnumName(game);
    room.level = level;
    room.region = EnumName(static_cast<EnumRegion>(ToInt(EnumRegion::Macau) + index % regionCount));
    room.max = schemes.at(ToInt(game)).seats;
    return room;
}

void AddPremiumRooms(std::vector<Room>& rooms, const std::vector<int>& counts) {
    const int cycle = std::ssize(premiumCodes);
    for (int level = 0; level < std::min<int>(levelCount, std::ssize(counts)); ++level) {
        std::vector rules{EnumBetRule::NoRule};
        if (level % levelsPerHalf == levelsPerHalf - 1)
            rules = {EnumBetRule::Custom, EnumBetRule::AllInFold, EnumBetRule::AllInOnly};
        const int extraRules = std::ssize(rules) - 1;
        for (int index = 0; index < counts[level]; ++index) {
            int number = 1 + level * premiumNumbersPerLevel + index / cycle + index * extraRules;
            for (const EnumBetRule rule : rules) {
                Room room =
                    MakeRoom(EnumGameType::QiuQiu, level, index, premiumCodes[index % cycle], number++);
                room.status = EnumName(EnumRoomStatus::Premium);
                room.ver = "QQP";
                room.betrule = EnumName(rule);
                rooms.push_back(room);
            }
        }
    }
}

} // namespace

std::vector<Room> NumberRooms(EnumGameType game, const AppConfig& config) {
    const Scheme& scheme = schemes.at(ToInt(game));
    const std::vector<int> counts = (config.*scheme.counts)();
    std::vector<Room> rooms;
    for (int level = 0; level < std::min<int>(levelCount, std::ssize(counts)); ++level) {
        const bool upper = level >= levelsPerHalf;
        for (int index = 0; index < counts[level]; ++index) {
            const int code =
                (upper ? scheme.upperCode : scheme.lowerCode) + index % regionCount * codesPerRegion;
            const int number =
                scheme.firstNumber + level % levelsPerHalf * numbersPerLevel + index / regionCount;
            Room room = MakeRoom(game, level, index, code, number);
            room.status = EnumName(upper && scheme.upperIsVip ? EnumRoomStatus::VIP : EnumRoomStatus::Free);
            room.ver = game != EnumGameType::QiuQiu ? room.game : upper ? "4CardV" : "4CardN";
            rooms.push_back(room);
        }
    }
    if (game == EnumGameType::QiuQiu)
        AddPremiumRooms(rooms, config.RoomPremiumLevelCount());
    return rooms;
}

} // namespace backend
