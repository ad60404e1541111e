/*
 * Turns a round's outcome into lasting progress. NoteWinnings first gathers winnings and results
 * from the payouts into the seats; RecordPerformance then books one player's Performance as
 * experience, points, counters, leaderboard scores and achievements, and returns the Award. A seat
 * that no payout reached stays at Lose with nothing won.
 */
#include "service/tables/Progress.h"

#include "service/tables/Seat.h"
#include "service/tables/TableReach.h"

namespace service {
namespace {

// At the lowest level; each level above earns as much again.
constexpr double PlayExperience = 10;
constexpr double WinExperience = 30;

constexpr int WinPoints = 10;
constexpr int WinPointsPerLevel = 2;

void CountStatistics(DatabaseObject& record, const ProgressKeys& keys, const Performance& performance) {
    // Indexed by the value of Performance::Result, so the names must keep the order Lose, Split,
    // Win.
    static const QStringList resultCounters{"xLose", "xSplit", "xWin"};
    for (const QString& counter : performance.counters + QStringList{resultCounters[int(performance.result)]})
        record.Set(keys.statistics + counter, record.GetInt(keys.statistics + counter) + 1);
    if (double(performance.won) > record.GetDouble(keys.highestWin))
        record.Set(keys.highestWin, double(performance.won));
}

} // namespace

Award RecordPerformance(const TableReach& context, const QString& player, int tableLevel,
                        const ProgressKeys& keys, const Performance& performance) {
    // A split counts as won. At level 2 a winner gets 30 * 3 = 90 experience and 10 + 2 * 2 = 14
    // points, a loser 10 * 3 = 30 and none.
    const bool won = performance.result != Performance::Result::Lose;
    Award award;
    award.experience = (won ? WinExperience : PlayExperience) * (tableLevel + 1);
    award.totalExperience = context.accounts.AddExperience(player, award.experience);
    award.points = won ? WinPoints + WinPointsPerLevel * tableLevel : 0;

    if (!keys.statistics.isEmpty())
        context.accounts.Update(player,
                                [&](DatabaseObject& record) { CountStatistics(record, keys, performance); });
    if (!keys.leaderboard.isEmpty()) {
        context.leaderboards.CountGame(keys.leaderboard, player, double(performance.won));
        context.leaderboards.AddScore(keys.leaderboard, player, award.points);
    }
    if (!performance.leaderboard.isEmpty())
        context.leaderboards.AddScore(performance.leaderboard, player, 1);

    // A loser's rank id is empty and is skipped, as is the id of a round without a special hand.
    for (const QString& id : {won ? achievement::RankId(tableLevel) : QString(), performance.achievement})
        if (const Achievement* unlocked = id.isEmpty() ? nullptr : context.achievements.Advance(player, id))
            award.unlocked.push_back(unlocked);
    return award;
}

void NoteWinnings(Seats& seats, std::span<const Payout> payouts) {
    using enum Performance::Result;
    for (const Payout& payout : payouts) {
        // Chips handed back are no winnings and must not turn a loser into a winner.
        if (payout.returned)
            continue;
        for (const Payment& share : payout.shares) {
            Performance& performance = seats.at(share.seat).performance;
            performance.won += share.amount;
            // Results rise in the order of the enumeration, so winning one pot alone outranks
            // splitting another, whichever is paid first.
            performance.result = std::max(performance.result, payout.shares.size() == 1 ? Win : Split);
        }
    }
}

} // namespace service
