/*
 * Answers the leaderboard requests: a page from the top or around the caller, the standings of
 * named players, and an administrator's score entry. The handlers read the group and board from
 * the call's arguments and share FindStanding for one player and StandingsFrom for a range.
 * AddLeaderboardOperations puts them in the table from which the gateway picks by name.
 */
#include "service/api/Operations.h"

namespace service {
namespace {

constexpr int MaxStandings = 100;

DatabaseObject PackStanding(const Standing& standing) {
    return {{"player", standing.player}, {"rank", standing.rank}, {"score", standing.score}};
}

std::optional<Standing> FindStanding(const Call& call, const QString& player) {
    return call.context.leaderboards.Find(call.arguments.GetString("group"),
                                          call.arguments.GetString("board"), player);
}

// The caller's start counts from the origin, and at most 100 standings are asked for however large
// the count.
DatabaseObject StandingsFrom(const Call& call, qint64 origin) {
    const DatabaseObject& arguments = call.arguments;
    return ListResult(call.context.leaderboards.Range(arguments.GetString("group"),
                                                      arguments.GetString("board"),
                                                      origin + arguments.GetInt("start"),
                                                      std::min(arguments.GetInt("count"), MaxStandings)),
                      PackStanding);
}

DatabaseObject Top(const Call& call) {
    // The cut to 100 names bounds the lookups below, as each name costs one.
    const QStringList filter = call.Texts("filter").mid(0, MaxStandings);
    if (filter.isEmpty())
        return StandingsFrom(call, 0);
    std::vector<Standing> standings;
    for (const QString& player : filter)
        if (const auto standing = FindStanding(call, player))
            standings.push_back(*standing);
    // The lookups follow the order of the filter, so the standings found are put in rank order
    // before the page is cut. With 5 found, start 2 and count 10 give the last 3.
    std::ranges::sort(standings, {}, &Standing::rank);
    return ListResult(Page(standings, call.arguments.GetInt("start"), call.arguments.GetInt("count")),
                      PackStanding);
}

DatabaseObject Neighbourhood(const Call& call) {
    const auto own = FindStanding(call, call.player);
    // Ranks count from 1 and offsets from 0. A caller at rank 12 who sends start -5 gets a range
    // from offset 6. Without a standing the result is an empty object, with no list in it.
    return own ? StandingsFrom(call, own->rank - 1) : DatabaseObject();
}

DatabaseObject SetScore(const Call& call) {
    if (!call.context.accounts.IsAdmin(call.player) ||
        call.arguments.GetString("board") != Leaderboards::CurrentBoard())
        throw Refused("Scores are made at the tables");
    call.context.leaderboards.SetScore(call.arguments.GetString("group"), call.player,
                                       call.arguments.GetInt64("score"));
    // Reads the standing back, so that the reply carries the rank that goes with the new score.
    return PackStanding(FindStanding(call, call.player).value());
}

} // namespace

void AddLeaderboardOperations(Operations& operations) {
    namespace operation = protocol::operation;
    operations[operation::LeaderboardTop] = Top;
    operations[operation::LeaderboardNeighbourhood] = Neighbourhood;
    operations[operation::LeaderboardSet] = SetScore;
}

} // namespace service
