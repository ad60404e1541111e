#include "service/players/Achievements.h"

#include "service/Errors.h"

namespace service {
namespace {

// As the app's achievement rows promise.
constexpr double VipChipFactor = 3;

std::vector<Achievement> Define() {
    std::vector<Achievement> all;
    for (int level = 0; level < LevelCount; ++level) {
        const double base = BuyInBase(level);
        all.push_back({achievement::RankId(level),
                       LevelName(level) + " Champion",
                       "Rounds to win at " + LevelName(level) + " tables: {0}",
                       {{3, base}, {25, 3 * base}, {100, 10 * base, 1 + level / 3}}});
    }
    const auto addHand = [&all](const QString& id, const QString& title, const QString& hand,
                                std::vector<AchievementStep> steps) {
        all.push_back({id, title, "QiuQiu hands to open with " + hand + ": {0}", std::move(steps)});
    };
    addHand(achievement::DoubleNine, "Double Dragons", "two nines", {{1, 250e3}, {10, 1e6}, {50, 5e6, 1}});
    addHand(achievement::Big, "Big Is Good", "39 dots or more", {{1, 500e3}, {5, 2e6, 1}, {25, 10e6, 3}});
    addHand(achievement::Small, "Just Nine Dots", "9 dots or fewer",
            {{1, 500e3}, {5, 2e6, 1}, {25, 10e6, 3}});
    addHand(achievement::Twin, "The Twins", "four doubles", {{1, 1e6}, {5, 4e6, 1}, {20, 15e6, 3}});
    addHand(achievement::SixDevil, "Son of Evil", "six dots on every tile", {{1, 10e6, 3}, {3, 50e6, 7}});
    addHand(achievement::Big43, "Big 43 Dots", "exactly 43 dots", {{1, 10e6, 3}, {3, 50e6, 7}});
    addHand(achievement::Small5, "Small 5 Dots", "exactly 5 dots", {{1, 10e6, 3}, {3, 50e6, 7}});
    return all;
}

const Achievement* Find(const QString& id) {
    const auto found = std::ranges::find(Achievements::All(), id, &Achievement::id);
    return found != Achievements::All().end() ? &*found : nullptr;
}

QString StepsPath(const QString& id) {
    return "Achievements." + id + ".progresses";
}

} // namespace

QString achievement::RankId(int level) {
    return QString("0%1rank%1").arg(level);
}

const std::vector<Achievement>& Achievements::All() {
    static const std::vector<Achievement> all = Define();
    return all;
}

// Steps are stored from the first progress on. Until then the app shows the definition's first step.
std::vector<AchievementStep> Achievements::Steps(const QString& player, const QString& id) {
    const Achievement* definition = Find(id);
    if (!definition)
        return {};
    std::vector<AchievementStep> steps;
    for (const auto& element : accounts.Load(player).GetArray(StepsPath(id))) {
        const DatabaseObject step = element.ToObject();
        steps.push_back({step.GetInt("goals"), step.GetDouble("chips"), step.GetInt("vips"),
                         step.GetInt("current"), step.GetInt("rewarded")});
    }
    return steps.empty() ? definition->steps : steps;
}

const Achievement* Achievements::Advance(const QString& player, const QString& id) {
    std::vector<AchievementStep> steps = Steps(player, id);
    bool advanced = false;
    bool completed = false;
    for (AchievementStep& step : steps) {
        if (step.current >= step.goals)
            continue;
        ++step.current;
        advanced = true;
        completed |= step.Complete();
    }
    if (advanced)
        Store(player, id, steps);
    return completed ? Find(id) : nullptr;
}

Receipt Achievements::Claim(const QString& player, const QString& id, int index) {
    std::vector<AchievementStep> steps = Steps(player, id);
    if (index < 0 || index >= std::ssize(steps))
        throw Refused("There is no such achievement");
    AchievementStep& step = steps[index];
    if (step.rewarded)
        throw Refused("This reward has already been claimed");
    if (!step.Complete())
        throw Refused("This achievement is not complete yet");
    step.rewarded = 1;
    const double chips = step.chips * (accounts.IsVip(player) ? VipChipFactor : 1);
    return database.Transaction([&] {
        Store(player, id, steps);
        return accounts.Give(player, {.chips = chips, .vipDays = step.vips});
    });
}

void Achievements::Store(const QString& player, const QString& id,
                         const std::vector<AchievementStep>& steps) {
    DatabaseArray array;
    for (const AchievementStep& step : steps)
        array << DatabaseObject{{"current", step.current},
                                {"goals", step.goals},
                                {"chips", step.chips},
                                {"vips", step.vips},
                                {"rewarded", step.rewarded}};
    accounts.Update(player, [&](DatabaseObject& record) { record.Set(StepsPath(id), array); });
}

} // namespace service
