#include "service/players/ComputerPlayers.h"

#include "core/Clock.h"

#include <array>

namespace service {
namespace {

struct Regular {
    const char* name;
    // The picture, of the avatars' set, of somebody who might bear that name.
    int avatar;
};

// From the newest to the most seasoned, men and women by turns.
constexpr std::array Regulars{
    Regular{"Budi", 1},    Regular{"Sari", 2},    Regular{"Agus", 3},     Regular{"Dewi", 4},
    Regular{"Rizky", 5},   Regular{"Putri", 6},   Regular{"Joko", 7},     Regular{"Maya", 8},
    Regular{"Eko", 10},    Regular{"Intan", 11},  Regular{"Bayu", 12},    Regular{"Lina", 13},
    Regular{"Dimas", 14},  Regular{"Ratna", 15},  Regular{"Yusuf", 16},   Regular{"Wulan", 17},
    Regular{"Fajar", 21},  Regular{"Citra", 19},  Regular{"Hendra", 23},  Regular{"Ayu", 20},
    Regular{"Teguh", 25},  Regular{"Nadia", 22},  Regular{"Wayan", 28},   Regular{"Kartika", 24},
    Regular{"Arif", 30},   Regular{"Melati", 26}, Regular{"Surya", 32},   Regular{"Indah", 29},
    Regular{"Gilang", 34}, Regular{"Laras", 31},  Regular{"Bambang", 37}, Regular{"Mega", 33}};
constexpr int Count = Regulars.size();
constexpr int FirstNumber = 1001;
// A table draws its company from this many whose level is nearest to its own.
constexpr qsizetype Candidates = 10;

constexpr double LeastExperience = 150;
constexpr double ExperienceGrowth = 1.32;

QString IdOf(int index) {
    return QString("AI%1").arg(FirstNumber + index);
}

double StartingExperience(int index) {
    return std::round(LeastExperience * std::pow(ExperienceGrowth, index));
}

void WriteProfile(DatabaseObject& record, int index) {
    core::Random random(index);
    const double experience = StartingExperience(index);
    record.Set("Chips", std::round(BuyInBase(LevelOf(experience)) * random.Real(20, 80)))
        .Set("Online.Firstname", Regulars[index].name)
        .Set("Online.Avatar", Regulars[index].avatar)
        .Set("Misc.LastLogin", core::UtcNow())
        .Set("Achievements.Exp", experience);
}

} // namespace

// Profiles made before each name had its own picture get it now; nothing else of theirs changes.
void ComputerPlayers::Seed() {
    for (int index = 0; index < Count; ++index)
        accounts.Update(IdOf(index), [index, exists = accounts.Exists(IdOf(index))](DatabaseObject& record) {
            if (!exists)
                return WriteProfile(record, index);
            record.Set("Online.Firstname", Regulars[index].name).Set("Online.Avatar", Regulars[index].avatar);
        });
}

QStringList ComputerPlayers::Ids() {
    QStringList ids;
    for (int index = 0; index < Count; ++index)
        ids << IdOf(index);
    return ids;
}

// Those who sit at no other table come first; only when every one of them does is one of those taken
// elsewhere asked to a second table, so that a crowded service still fills its tables.
Identity ComputerPlayers::Pick(int tableLevel, const QStringList& taken, core::Random& random) {
    std::vector<int> free, elsewhere;
    for (int index = 0; index < Count; ++index)
        if (!taken.contains(IdOf(index)))
            (seated.contains(IdOf(index)) ? elsewhere : free).push_back(index);
    if (free.empty())
        free = std::move(elsewhere);
    std::ranges::stable_sort(
        free, {}, [&](int index) { return std::abs(LevelOf(StartingExperience(index)) - tableLevel); });
    const auto choices = static_cast<int>(std::clamp<qsizetype>(std::ssize(free), 1, Candidates));
    return accounts.Identify(IdOf(free.at(random.Int(0, choices - 1))));
}

} // namespace service
