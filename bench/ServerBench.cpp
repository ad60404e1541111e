// How long a player's action takes to reach everybody at the table, and how much of the server's processor
// time each action costs, with 500 and then 2,000 clients playing QiuQiu at tables of five on one
// zorvella-server over loopback sockets. All clients share this one thread, so the delays include their
// waiting for each other.

#include "Figures.h"
#include "protocol/socket/SocketLink.h"
#include "service/socket/ReadinessDispatcher.h"
#include "support/QiuQiuBot.h"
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

constexpr int ClientsPerTable = 5;
// Ids that no listed table has, so that any number of tables are alike.
constexpr int FirstTableId = 90000;
// High enough that many rounds are paid out, and written to disk, within the time.
constexpr double FoldChance = 0.35;

double Now() {
    return core::Clock::Current().Now();
}

class Table : core::Trackable {
public:
    Table(support::ServerProcess& server, int id, std::vector<double>& delays, int& actionCount)
        : id(id), random(id), delays(delays), actionCount(actionCount) {
        for (auto& player : players) {
            player = server.SignIn();
            player->JoinRewardRoom()->Ask("FREECHIPS");
        }
    }

    void Open() {
        for (const auto& player : players) {
            support::QiuQiuBot& bot = bots.emplace_back(*player, QString::number(id), random, FoldChance);
            bot.acting.Add(this, [this](int seat) {
                actions[seat] = {Now(), ClientsPerTable};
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
        static const QStringList announcements{"chk", "cal", "rai", "all", "fol", "rea"};
        if (!announcements.contains(message.Type()))
            return;
        if (Action& action = actions[message.GetInt(0)]; --action.yetToHear == 0)
            delays.push_back(Now() - action.sent);
    }

    int id;
    core::Random random;
    std::vector<double>& delays;
    int& actionCount;
    std::array<std::unique_ptr<support::TestPlayer>, ClientsPerTable> players;
    std::list<support::QiuQiuBot> bots;
    std::map<int, Action> actions;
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

bool Play(int clientCount, double seconds, const std::string& suffix) {
    support::ServerProcess server;
    server.Start();
    std::vector<double> delays;
    int actionCount = 0;
    std::list<Table> tables;
    const int tableCount = clientCount / ClientsPerTable;
    for (int index = 0; index < tableCount; ++index)
        tables.emplace_back(server, FirstTableId + index, delays, actionCount);
    const double cpuBefore = CpuSeconds(server.ProcessId());
    for (Table& table : tables)
        table.Open();
    support::WaitFor([&] { return !server.Running(); }, seconds);
    if (!server.Running() || std::ssize(delays) < tableCount) {
        std::fputs("The tables did not play\n", stderr);
        return false;
    }
    const double cpu = CpuSeconds(server.ProcessId()) - cpuBefore;
    const auto name = [&](const char* figure) { return figure + suffix; };
    bench::Report(name("actions_timed").c_str(), double(delays.size()), 0);
    bench::Report(name("action_p50_ms").c_str(), 1000 * bench::Percentile(delays, 50));
    bench::Report(name("action_p99_ms").c_str(), 1000 * bench::Percentile(delays, 99));
    bench::Report(name("server_cpu_ms_per_action").c_str(), 1000 * cpu / actionCount, 3);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Thousands of sockets in one thread, standing for as many machines.
    QCoreApplication::setEventDispatcher(new service::ReadinessDispatcher);
    const QCoreApplication application(argc, argv);
    protocol::AllowManySockets();
    return Play(500, 30, "") && Play(2000, 30, "_2000") ? EXIT_SUCCESS : EXIT_FAILURE;
}
