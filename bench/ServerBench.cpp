// How long a player's action takes to reach everybody at the table, and how much of the server's processor
// time each action costs: first with 500 clients spread over tables of all nine games, then with 2,000 at
// QiuQiu tables, five clients a table, on one zorvella-server over loopback sockets. All clients share this
// one thread, so the delays include their waiting for each other.

#include "Figures.h"
#include "TableBots.h"
#include "protocol/socket/SocketLink.h"
#include "service/socket/ReadinessDispatcher.h"
#include "support/ServerProcess.h"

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
            player->JoinRewardRoom()->Ask("FREECHIPS");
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

// The games' tables take turns, so that each game has as many as the others, give or take one.
bool Play(int clientCount, double seconds, const std::vector<GameKind>& games, const std::string& suffix) {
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

} // namespace

int main(int argc, char** argv) {
    // Thousands of sockets in one thread, standing for as many machines.
    QCoreApplication::setEventDispatcher(new service::ReadinessDispatcher);
    const QCoreApplication application(argc, argv);
    protocol::AllowManySockets();
    const std::vector<GameKind>& games = bench::Games();
    // Long enough for a round at every kind of table: Bandar Ceme's take some 37 seconds.
    return Play(500, 45, games, "") && Play(2000, 30, {games.front()}, "_2000") ? EXIT_SUCCESS : EXIT_FAILURE;
}
