#pragma once

// What a round adds to a player's record: experience, points, statistics, achievements and leaderboard
// scores.

#include "service/games/Round.h"
#include "service/players/Achievements.h"

namespace service {

struct TableReach;

// How one player did in one round.
struct Performance {
    enum class Result { Lose, Split, Win };

    Result result = Result::Lose;
    Chips won = 0;
    // Statistics to count up by one each, such as "xCall".
    QStringList counters;
    // Of a special hand; empty without one.
    QString achievement;
    QString leaderboard;
};

struct Award {
    double experience = 0;
    double totalExperience = 0;
    int points = 0;
    std::vector<const Achievement*> unlocked;
};

// Where a game keeps its figures.
struct ProgressKeys {
    // The board that counts the game's rounds and points; empty for a game that has no board of its own.
    QString leaderboard;
    // What precedes a counter's name in the player's record; empty for a game that keeps no statistics.
    QString statistics;
    QString highestWin;
};

Award RecordPerformance(const TableReach& context, const QString& player, int tableLevel,
                        const ProgressKeys& keys, const Performance& performance);

} // namespace service
