#pragma once

// A player's achievements. Each has one or more steps, and a completed step can be claimed once.

#include "platform/net/GameService.h"
#include "protocol/DatabaseObject.h"

#include <QString>

#include <vector>

namespace app {

using platform::AchievementDefinition;

// One step.
struct AchievementProgress {
    bool ProgressComplete() const { return current == goals; }
    // Whether it can be claimed now.
    bool IsUnrewardedProgress() const { return current > 0 && ProgressComplete() && rewarded == 0; }
    bool operator==(const AchievementProgress&) const = default;

    int idx = 0;
    int current = 0;
    int goals = 0;
    double chips = 0;
    int vips = 0;
    int rewarded = 0;
};

// In the texts that it reads, a damaged number counts as 0.
struct AchievementObject {
    // The definition's description holds text, chips, VIP days, step and last step, each followed by "~".
    explicit AchievementObject(const AchievementDefinition& definition);

    // Both replace the steps: from a player object, and from the reward room's text.
    void Refresh(const protocol::DatabaseObject& player);
    void ParseToProgress(const QString& progressString);
    void UpdateProgress(int idx, int rewarded);

    // The step to show: the first unclaimed one, else the last; null when there are none.
    const AchievementProgress* GetUnrewardedProgressOrLast() const;
    int UnrewardedCount() const;
    bool HasUnrewardedProgress() const { return UnrewardedCount() > 0; }

    QString id;
    QString title;
    QString imageUrl;
    // May hold {0} for a step's goal.
    QString description;
    double chips = 0;
    int vips = 0;
    int step = 0;
    int maxStep = 0;
    int progressGoal = 0;
    // Ordered by idx.
    std::vector<AchievementProgress> progresses;
};

struct AchievementData {
    // The game service's achievements, which whoever loads them puts here before a set is made.
    static inline std::vector<AchievementDefinition> definitions;

    AchievementData();

    void Refresh(const protocol::DatabaseObject& player);
    // Null when there is none of that id.
    AchievementObject* GetAchievement(const QString& id);
    void UpdateProgress(const QString& id, int idx, int rewarded);
    // The steps that can be claimed now.
    int GetAchivementCount() const;

    // Ordered by id.
    std::vector<AchievementObject> achievementObjects;
};

// A table's notice that a seated player has unlocked an achievement.
struct AchievementUnlocked {
    int sit = 0;
    int id = 0;
    QString conid;
    QString acvid;
    QString acvTitle;
    // The player's total after the unlock.
    double exp = 0;
    bool shown = false;
};

} // namespace app
