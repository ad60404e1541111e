// How long a player's action takes to reach everybody at the table, with 500 clients playing QiuQiu at 100
// tables of one zorvella-server over loopback sockets. All clients share this one thread, so the figure
// includes their waiting for each other.

#include "Figures.h"
#include "protocol/socket/SocketLink.h"
#include "support/QiuQiuBot.h"
#include "support/ServerProcess.h"

#include <QCoreApplication>

#include <cstdio>
#include <list>

namespace {

constexpr int TableCount = 100;
constexpr int ClientsPerTable = 5;
constexpr int FirstTableId = 11001;
constexpr double PlaySeconds = 30;
// High enough that many rounds are paid out, and written to disk, within the time.
constexpr double FoldChance = 0.35;

double Now() {
    return core::Clock::Current().Now();
}

class Table : core::Trackable {
public:
    Table(support::ServerProcess& server, int id, std::vector<double>& delays)
        : id(id), random(id), delays(delays) {
        for (auto& player : players) {
            player = server.SignIn();
            player->JoinRewardRoom()->Ask("FREECHIPS");
        }
    }

    void Open() {
        for (const auto& player : players) {
            support::QiuQiuBot& bot = bots.emplace_back(*player, QString::number(id), random, FoldChance);
            bot.acting.Add(this, [this](int seat) { actions[seat] = {Now(), ClientsPerTable}; });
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
    std::array<std::unique_ptr<support::TestPlayer>, ClientsPerTable> players;
    std::list<support::QiuQiuBot> bots;
    std::map<int, Action> actions;
};

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    protocol::AllowManySockets();
    support::ServerProcess server;
    server.Start();

    std::vector<double> delays;
    std::list<Table> tables;
    for (int index = 0; index < TableCount; ++index)
        tables.emplace_back(server, FirstTableId + index, delays);
    for (Table& table : tables)
        table.Open();
    support::WaitFor([&] { return !server.Running(); }, PlaySeconds);
    if (!server.Running() || std::ssize(delays) < TableCount) {
        std::fputs("The tables did not play\n", stderr);
        return EXIT_FAILURE;
    }

    bench::Report("actions_timed", double(delays.size()), 0);
    bench::Report("action_p50_ms", 1000 * bench::Percentile(delays, 50));
    bench::Report("action_p99_ms", 1000 * bench::Percentile(delays, 99));
}
