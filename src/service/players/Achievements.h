#pragma once

// The seventeen achievements, each player's steps towards them, and the claiming of their rewards.

#include "service/players/Accounts.h"

namespace service {

// The ids of the seven for special QiuQiu hands. The other ten, one for each level, come from RankId.
namespace achievement {
inline const QString DoubleNine = "10doubledragons";
inline const QString Big = "11bigisgood";
inline const QString Small = "12justninedots";
inline const QString Twin = "13thetwins";
inline const QString SixDevil = "14sonofevil";
inline const QString Big43 = "15big43dots";
inline const QString Small5 = "16small5dots";

// Counts the rounds won at tables of this level, in any game.
QString RankId(int level);
} // namespace achievement

struct AchievementStep {
    int goals = 0;
    double chips = 0;
    int vips = 0;
    int current = 0;
    int rewarded = 0;

    bool Complete() const { return current > 0 && current == goals; }
};

struct Achievement {
    QString id;
    QString title;
    // "{0}" stands for a step's goal.
    QString description;
    std::vector<AchievementStep> steps;
};

class Achievements {
public:
    Achievements(Database& database, Accounts& accounts) : database(database), accounts(accounts) {}

    // In the order of their ids.
    static const std::vector<Achievement>& All();

    // Empty for an id that names no achievement.
    std::vector<AchievementStep> Steps(const QString& player, const QString& id);
    // Counts one more towards it. Gives the achievement when that completed a step, to be announced; else
    // null.
    const Achievement* Advance(const QString& player, const QString& id);
    // Credits a completed step, once. Throws Refused.
    Receipt Claim(const QString& player, const QString& id, int step);

private:
    void Store(const QString& player, const QString& id, const std::vector<AchievementStep>& steps);

    Database& database;
    Accounts& accounts;
};

} // namespace service
