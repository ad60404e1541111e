/*
 * Builds a set of achievements from the service's definitions, then fills in each one's steps from
 * a player object or from a packed text. Both sources replace the whole list of steps and leave it
 * ordered by idx, which the choice of the step to show relies on. Claims are recorded by setting a
 * step's rewarded value, and the counts are worked out from the steps at each call, so there is no
 * total to keep in step.
 */
#include "app/model/Achievements.h"

#include "app/util/Util.h"
#include "core/Log.h"

#include <algorithm>

namespace app {

// A description of "Win games~5000~2~1~3~" gives the text "Win games", 5000 chips, 2 VIP days,
// step 1 and last step 3. Fields absent from the end read as 0, because value() returns an empty
// string past the list's end.
AchievementObject::AchievementObject(const AchievementDefinition& definition)
    : id(definition.id), title(definition.title), imageUrl(definition.imageUrl),
      progressGoal(definition.progressGoal) {
    const QStringList fields = Util::ParseToFields(definition.description, '~');
    description = fields.value(0);
    chips = fields.value(1).toDouble();
    vips = fields.value(2).toInt();
    step = fields.value(3).toInt();
    maxStep = fields.value(4).toInt();
}

void AchievementObject::Refresh(const protocol::DatabaseObject& player) {
    const protocol::DatabaseObject stored = player.GetObject("Achievements." + id);
    // Each fallback is the object's present value, so a field that the player object lacks keeps
    // what the definition or an earlier Refresh gave.
    progressGoal = stored.GetInt("progressgoal", progressGoal);
    chips = stored.GetDouble("chips", chips);
    vips = stored.GetInt("vips", vips);

    progresses.clear();
    for (const protocol::DatabaseValue& element : stored.GetArray("progresses")) {
        const protocol::DatabaseObject values = element.ToObject();
        // The idx is the element's place in the stored array: the size is read before the step is
        // added, so the first gets 0.
        progresses.push_back({.idx = int(progresses.size()),
                              .current = values.GetInt("current"),
                              .goals = values.GetInt("goals"),
                              .chips = values.GetDouble("chips"),
                              .vips = values.GetInt("vips"),
                              .rewarded = values.GetInt("rewarded")});
    }
    // Without stored steps the achievement becomes a single step with nothing done. Its current of
    // 0 keeps it from being claimable, even if the goal is 0 too.
    if (progresses.empty())
        progresses.push_back({.goals = progressGoal, .chips = chips, .vips = vips});
}

// The record "1~5~10~2000~0~0" is step 1, at 5 of 10, worth 2000 chips and no VIP days, not yet
// claimed. Unlike Refresh, this adds no substitute step when there are no records.
void AchievementObject::ParseToProgress(const QString& progressString) {
    progresses.clear();
    for (const QString& record : Util::ParseToListString(progressString, '|')) {
        const QStringList fields = Util::ParseToListString(record, '~');
        progresses.push_back({.idx = fields.value(0).toInt(),
                              .current = fields.value(1).toInt(),
                              .goals = fields.value(2).toInt(),
                              .chips = fields.value(3).toDouble(),
                              .vips = fields.value(4).toInt(),
                              .rewarded = fields.value(5).toInt()});
    }
    // The text may list its steps in any order. Steps that share an idx keep the text's order, and
    // UpdateProgress then changes the first of them.
    std::ranges::stable_sort(progresses, {}, &AchievementProgress::idx);
}

void AchievementObject::UpdateProgress(int idx, int rewarded) {
    const auto progress = std::ranges::find(progresses, idx, &AchievementProgress::idx);
    if (progress == progresses.end())
        core::LogError() << "Achievement progress idx" << idx << "not found";
    else
        progress->rewarded = rewarded;
}

// The step found may still be in progress, since only rewarded is tested here, while
// UnrewardedCount also wants the goal reached. The pointer leads into progresses, so Refresh and
// ParseToProgress invalidate it.
const AchievementProgress* AchievementObject::GetUnrewardedProgressOrLast() const {
    if (progresses.empty())
        return nullptr;
    const auto unclaimed = std::ranges::find(progresses, 0, &AchievementProgress::rewarded);
    return unclaimed == progresses.end() ? &progresses.back() : &*unclaimed;
}

int AchievementObject::UnrewardedCount() const {
    return int(std::ranges::count_if(progresses, &AchievementProgress::IsUnrewardedProgress));
}

// The definitions are copied now; later changes to them do not reach this set. The order ignores
// letter case, but GetAchievement compares ids exactly.
AchievementData::AchievementData() : achievementObjects(definitions.begin(), definitions.end()) {
    std::ranges::stable_sort(achievementObjects, {},
                             [](const AchievementObject& object) { return object.id.toCaseFolded(); });
}

void AchievementData::Refresh(const protocol::DatabaseObject& player) {
    for (AchievementObject& object : achievementObjects)
        object.Refresh(player);
}

AchievementObject* AchievementData::GetAchievement(const QString& id) {
    const auto object = std::ranges::find(achievementObjects, id, &AchievementObject::id);
    return object == achievementObjects.end() ? nullptr : &*object;
}

void AchievementData::UpdateProgress(const QString& id, int idx, int rewarded) {
    if (AchievementObject* object = GetAchievement(id))
        object->UpdateProgress(idx, rewarded);
    else
        core::LogError() << "Achievement object" << id << "not found";
}

// Counts steps, not achievements: one achievement with two claimable steps adds 2.
int AchievementData::GetAchivementCount() const {
    int count = 0;
    for (const AchievementObject& object : achievementObjects)
        count += object.UnrewardedCount();
    return count;
}

} // namespace app
