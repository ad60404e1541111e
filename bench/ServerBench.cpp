// How long a player's action takes to reach everybody at the table, and how much of the server's processor
// time each action costs, on one zorvella-server over loopback sockets with five clients a table: by
// default first with 500 clients spread over tables of all nine games, then with 2,000, 4,000 and 8,000 at
// QiuQiu tables. All clients share this one thread, so the delays include their waiting for each other.
//
//     server_bench [--clients N[,N...]] [--games all|NAME[,NAME...]] [--seconds S]
//
// measures each number of clients in turn at the games named (all nine unless told), for S seconds each.

#include "Figures.h"
#include "TableBots.h"
#include "protocol/socket/SocketLink.h"
#include "service/socket/ReadinessDispatcher.h"
#include "support/ServerProcess.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <list>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using bench::GameKind;

constexpr int ClientsPerTable = 5;
// Ids that no listed table has, so that any number of tables are alike.
constexpr int FirstTableId = 90000;
// The longest wait for every table to play, before the time starts all the same.
constexpr double WarmUpSeconds = 30;

double Now() {
    return core::Clock::Current().Now();
}

class Table : core::Trackable {
public:
    Table(support::ServerProcess& server, const GameKind& game, int id, std::vector<double>& delays,
          int& actionCount)
        : game(game), id(id), random(id), delays(delays), actionCount(actionCount) {
        for (auto& player : players) {
            player = server.SignIn();
            player->JoinRewardRoom()->Claim<protocol::rewards::ClaimFreeChips>();
        }
    }

    void Open() {
        // A number for QiuQiu, as a room of the lobby would have; a name that no lobby lists for the others.
        const QString roomId =
            game.name == "qiuqiu" ? QString::number(id) : QString("%1-%2").arg(game.name).arg(id);
        for (const auto& player : players) {
            bench::TableBot& bot = bots.emplace_back(*player, game, roomId, random);
            bot.acting.Add(this, [this](const QString& actor) {
                actions[actor] = {Now(), ClientsPerTable};
                ++actionCount;
            });
            bot.heard.Add(this, [this](const protocol::Message& message) { OnHeard(message); });
        }
    }

private:
    struct Action {
        double sent = 0;
        int yetToHear = 0;
    };

    void OnHeard(const protocol::Message& message) {
        const auto actor = game.announced(message);
        if (!actor)
            return;
        if (const auto action = actions.find(*actor);
            action != actions.end() && --action->second.yetToHear == 0) {
            delays.push_back(Now() - action->second.sent);
            playing = true;
        }
    }

public:
    // Once everybody has heard of an action here.
    bool playing = false;

private:
    const GameKind& game;
    int id;
    core::Random random;
    std::vector<double>& delays;
    int& actionCount;
    std::array<std::unique_ptr<support::TestPlayer>, ClientsPerTable> players;
    std::list<bench::TableBot> bots;
    std::map<QString, Action> actions;
};

// The processor time that a process has used, user and system.
double CpuSeconds(qint64 pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(file, line);
    // The fields after the program's name, which is in brackets and may hold spaces.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::vector<std::string> values{std::istream_iterator<std::string>(fields), {}};
    constexpr int UserTime = 11, SystemTime = 12;
    return double(std::stoll(values.at(UserTime)) + std::stoll(values.at(SystemTime))) / sysconf(_SC_CLK_TCK);
}

// One measurement: so many clients at these games' tables, for so long.
struct Load {
    int clients = 0;
    std::vector<GameKind> games;
    double seconds = 0;
};

// The games' tables take turns, so that each game has as many as the others, give or take one.
bool Play(const Load& load) {
    const auto& [clientCount, games, seconds] = load;
    const std::string suffix = "_" + std::to_string(clientCount);
    support::ServerProcess server;
    server.Start();
    std::map<QString, std::vector<double>> delays;
    int actionCount = 0;
    std::list<Table> tables;
    const int tableCount = clientCount / ClientsPerTable;
    for (int index = 0; index < tableCount; ++index) {
        const GameKind& game = games[std::size_t(index) % games.size()];
        tables.emplace_back(server, game, FirstTableId + index, delays[game.name], actionCount);
    }
    for (Table& table : tables)
        table.Open();
    // The time starts when every table plays. Seating thousands takes seconds, and more of them the slower
    // the server is: counted from the last join, a slow server's first tables would be past their opening
    // while a fast one's were all still in theirs, and so more of the slow one's play would fall in the time.
    support::WaitFor([&] { return !server.Running() || std::ranges::all_of(tables, &Table::playing); },
                     WarmUpSeconds);
    for (auto& [game, timed] : delays)
        timed.clear();
    actionCount = 0;
    const double cpuBefore = CpuSeconds(server.ProcessId());
    support::WaitFor([&] { return !server.Running(); }, seconds);
    if (!server.Running()) {
        std::fputs("The server stopped\n", stderr);
        return false;
    }
    const double cpu = CpuSeconds(server.ProcessId()) - cpuBefore;
    std::vector<double> all;
    for (const GameKind& game : games) {
        const std::vector<double>& timed = delays[game.name];
        if (timed.empty()) {
            std::fprintf(stderr, "The %s tables did not play\n", qPrintable(game.name));
            return false;
        }
        all.insert(all.end(), timed.begin(), timed.end());
        if (games.size() > 1)
            bench::Report(("action_p99_ms_" + game.name.toStdString() + suffix).c_str(),
                          1000 * bench::Percentile(timed, 99));
    }
    const auto name = [&](const char* figure) { return figure + suffix; };
    bench::Report(name("actions_timed").c_str(), double(all.size()), 0);
    bench::Report(name("action_p50_ms").c_str(), 1000 * bench::Percentile(all, 50));
    bench::Report(name("action_p99_ms").c_str(), 1000 * bench::Percentile(all, 99));
    bench::Report(name("server_cpu_ms_per_action").c_str(), 1000 * cpu / actionCount, 3);
    return true;
}

// Long enough for a round at every kind of table: Bandar Ceme's take some 37 seconds.
constexpr double MixSeconds = 45;
constexpr double QiuQiuSeconds = 30;

std::vector<Load> DefaultLoads() {
    const std::vector<GameKind>& games = bench::Games();
    std::vector<Load> loads{{500, games, MixSeconds}};
    for (const int clients : {2000, 4000, 8000})
        loads.push_back({clients, {games.front()}, QiuQiuSeconds});
    return loads;
}

// The loads that the command line asks for, or none when it asks for something unknown.
std::optional<std::vector<Load>> ChosenLoads(const QCoreApplication& application) {
    const QCommandLineOption clients("clients", "Measure with <N> clients, and then with each further N.",
                                     "N[,N...]");
    const QCommandLineOption games("games", "Seat the clients at these games' tables.", "all|NAME[,NAME...]",
                                   "all");
    const QCommandLineOption seconds("seconds", "Time each number of clients for <S> seconds.", "S");
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({clients, games, seconds});
    parser.process(application);
    if (!parser.isSet(clients) && !parser.isSet(games) && !parser.isSet(seconds))
        return DefaultLoads();

    Load chosen{0, {}, parser.isSet(seconds) ? parser.value(seconds).toDouble() : MixSeconds};
    for (const QString& name : parser.value(games).split(',')) {
        const auto& all = bench::Games();
        const auto game = std::ranges::find(all, name, &GameKind::name);
        if (name == "all")
            chosen.games.insert(chosen.games.end(), all.begin(), all.end());
        else if (game != all.end())
            chosen.games.push_back(*game);
        else {
            std::fprintf(stderr, "server_bench: no game %s\n", qPrintable(name));
            return std::nullopt;
        }
    }
    std::vector<Load> loads;
    for (const QString& count : parser.value(clients).split(',', Qt::SkipEmptyParts)) {
        chosen.clients = count.toInt();
        if (chosen.clients < ClientsPerTable) {
            std::fprintf(stderr, "server_bench: cannot seat %s clients\n", qPrintable(count));
            return std::nullopt;
        }
        loads.push_back(chosen);
    }
    if (loads.empty() || chosen.seconds <= 0) {
        std::fputs("server_bench: give --clients, and a positive number of --seconds\n", stderr);
        return std::nullopt;
    }
    return loads;
}

} // namespace

int main(int argc, char** argv) {
    // Thousands of sockets in one thread, standing for as many machines.
    QCoreApplication::setEventDispatcher(new service::ReadinessDispatcher);
    const QCoreApplication application(argc, argv);
    protocol::AllowManySockets();
    const std::optional<std::vector<Load>> loads = ChosenLoads(application);
    if (!loads)
        return EXIT_FAILURE;
    for (const Load& load : *loads)
        if (!Play(load))
            return EXIT_FAILURE;
    return EXIT_SUCCESS;
}
