#include "service/players/ComputerPlayers.h"

#include "core/Clock.h"

#include <array>

namespace service {
namespace {

// From the newest to the most seasoned; men and women by turns, as the avatars are.
constexpr std::array Names{"Budi",  "Sari",   "Agus",   "Dewi",  "Rizky",  "Putri", "Joko",    "Maya",
                           "Eko",   "Intan",  "Bayu",   "Lina",  "Dimas",  "Ratna", "Yusuf",   "Wulan",
                           "Fajar", "Citra",  "Hendra", "Ayu",   "Teguh",  "Nadia", "Wayan",   "Kartika",
                           "Arif",  "Melati", "Surya",  "Indah", "Gilang", "Laras", "Bambang", "Mega"};
constexpr int Count = Names.size();
constexpr int FirstNumber = 1001;
constexpr int AvatarCount = 32;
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
        .Set("Online.Firstname", Names[index])
        .Set("Online.Avatar", 1 + index % AvatarCount)
        .Set("Misc.LastLogin", core::UtcNow())
        .Set("Achievements.Exp", experience);
}

} // namespace

void ComputerPlayers::Seed() {
    for (int index = 0; index < Count; ++index)
        if (!accounts.Exists(IdOf(index)))
            accounts.Update(IdOf(index), [index](DatabaseObject& record) { WriteProfile(record, index); });
}

QStringList ComputerPlayers::Ids() {
    QStringList ids;
    for (int index = 0; index < Count; ++index)
        ids << IdOf(index);
    return ids;
}

Identity ComputerPlayers::Pick(int tableLevel, const QStringList& taken, core::Random& random) {
    std::vector<int> free;
    for (int index = 0; index < Count; ++index)
        if (!taken.contains(IdOf(index)))
            free.push_back(index);
    std::ranges::stable_sort(
        free, {}, [&](int index) { return std::abs(LevelOf(StartingExperience(index)) - tableLevel); });
    const auto choices = static_cast<int>(std::clamp<qsizetype>(std::ssize(free), 1, Candidates));
    return accounts.Identify(IdOf(free.at(random.Int(0, choices - 1))));
}

} // namespace service
