#include "service/players/Leaderboards.h"

#include "core/Clock.h"
#include "service/Errors.h"
#include "service/players/ComputerPlayers.h"

namespace service {
namespace {

constexpr int LastDayOfFirstHalf = 15;

// A new board opens with a few computer players on it, at scores that an evening's play can pass.
struct Group {
    const QString& name;
    int openingPlayers;
    int openingBest;
};

const std::vector<Group>& Groups() {
    using namespace leaderboard;
    static const std::vector<Group> groups{{QiuQiu, 14, 400},    {DoubleNine, 8, 6},  {Big, 5, 3},
                                           {Big43, 3, 1},        {Small, 5, 3},       {Small5, 3, 1},
                                           {Twin, 4, 2},         {SixDevil, 3, 1},    {Baccarat, 10, 300},
                                           {BaccaratDraw, 6, 5}, {BaccaratQiu, 6, 8}, {BaccaratTwin, 4, 3},
                                           {BaccaratSix, 3, 2}};
    return groups;
}

QString FiguresPath(const QString& group) {
    return "Leaderboard." + group + '.' + Leaderboards::CurrentBoard();
}

// Keeps the current board's figures alone, so that a record does not grow without end.
void AddGames(DatabaseObject& record, const QString& group, int games, double won) {
    const DatabaseObject figures = record.GetObject(FiguresPath(group));
    record.Remove("Leaderboard." + group);
    record.Set(FiguresPath(group), DatabaseObject{{"playcount", figures.GetInt("playcount") + games},
                                                  {"winvalue", figures.GetDouble("winvalue") + won}});
}

} // namespace

Leaderboards::Leaderboards(Database& database, Accounts& accounts) : database(database), accounts(accounts) {
    // A score is written by replacing its row, so the row ids tell which of two equal scores came first.
    database.Execute("CREATE TABLE IF NOT EXISTS scores (id INTEGER PRIMARY KEY, board TEXT NOT NULL, "
                     "name TEXT NOT NULL, player TEXT NOT NULL, score INTEGER NOT NULL, "
                     "UNIQUE (board, name, player))");
    database.Execute("CREATE INDEX IF NOT EXISTS scoresByRank ON scores (board, name, score DESC, id)");
}

QString Leaderboards::CurrentBoard() {
    const QDate today = core::UtcNow().date();
    return today.toString("yyyy-MM-") +
           (today.day() <= LastDayOfFirstHalf ? "01-15" : QString("16-%1").arg(today.daysInMonth()));
}

void Leaderboards::AddScore(const QString& group, const QString& player, qint64 points) {
    if (points == 0)
        return;
    OpenCurrentBoard();
    const QVariant score =
        database.Scalar("SELECT score FROM scores WHERE board = ? AND name = ? AND player = ?",
                        {CurrentBoard(), group, player});
    Write(group, player, score.toLongLong() + points);
}

void Leaderboards::SetScore(const QString& group, const QString& player, qint64 score) {
    OpenCurrentBoard();
    Write(group, player, score);
}

void Leaderboards::CountGame(const QString& group, const QString& player, double won) {
    accounts.Update(player, [&](DatabaseObject& record) {
        AddGames(record, group, 1, won);
        if (IsComputer(player))
            record.Set("Misc.LastLogin", core::UtcNow());
    });
}

std::vector<Standing> Leaderboards::Range(const QString& group, const QString& board, qint64 start,
                                          int count) {
    OpenCurrentBoard();
    const qint64 first = std::max<qint64>(start, 0);
    std::vector<Standing> standings;
    for (const auto& row : database.Query("SELECT player, score FROM scores WHERE board = ? AND name = ? "
                                          "ORDER BY score DESC, id LIMIT ? OFFSET ?",
                                          {board, group, std::max<qint64>(start + count - first, 0), first}))
        standings.push_back(
            {row[0].toString(), static_cast<int>(first + std::ssize(standings) + 1), row[1].toLongLong()});
    return standings;
}

std::optional<Standing> Leaderboards::Find(const QString& group, const QString& board,
                                           const QString& player) {
    OpenCurrentBoard();
    const auto rows =
        database.Query("SELECT score, (SELECT count(*) FROM scores other WHERE other.board = own.board AND "
                       "other.name = own.name "
                       "AND (other.score > own.score OR (other.score = own.score AND other.id <= own.id))) "
                       "FROM scores own WHERE board = ? AND name = ? AND player = ?",
                       {board, group, player});
    if (rows.empty())
        return std::nullopt;
    return Standing{player, rows[0][1].toInt(), rows[0][0].toLongLong()};
}

void Leaderboards::OpenCurrentBoard() {
    if (database.Scalar("SELECT 1 FROM scores WHERE board = ? LIMIT 1", {CurrentBoard()}).isValid())
        return;
    database.Transaction([this] {
        core::Random random(qHash(CurrentBoard(), 0));
        QStringList players = ComputerPlayers::Ids();
        for (const Group& group : Groups()) {
            random.Shuffle(players);
            for (const QString& player : players.first(group.openingPlayers)) {
                const int score = random.Int(1, group.openingBest);
                Write(group.name, player, score);
                if (group.name != leaderboard::QiuQiu && group.name != leaderboard::Baccarat)
                    continue;
                const int games = 1 + score / random.Int(3, 6);
                const double won = games * BuyInBase(accounts.Level(player)) / random.Int(4, 10);
                accounts.Update(player, [&](DatabaseObject& record) {
                    AddGames(record, group.name, games, std::round(won));
                    record.Set("Misc.LastLogin", core::UtcNow());
                });
            }
        }
    });
}

void Leaderboards::Write(const QString& group, const QString& player, qint64 score) {
    if (std::ranges::none_of(Groups(), [&](const Group& known) { return known.name == group; }))
        throw Refused(protocol::error::InvalidArgument, "There is no such leaderboard");
    database.Execute("INSERT OR REPLACE INTO scores (board, name, player, score) VALUES (?, ?, ?, ?)",
                     {CurrentBoard(), group, player, score});
}

} // namespace service
