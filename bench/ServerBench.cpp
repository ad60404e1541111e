// How long a player's action takes to reach everybody at the table, and how much of the server's processor
// time each action costs, on one zorvella-server over loopback sockets with five clients a table: by
// default first with 500 clients spread over tables of all nine games, then with 2,000, 4,000 and 8,000 at
// QiuQiu tables. The clients play in processes of their own, up to 2,000 in each, which stand for as many
// machines: the delays are the server's, and those of a client that has as many others beside it.
//
//     server_bench [--clients N[,N...]] [--games all|NAME[,NAME...]] [--seconds S]
//
// measures each number of clients in turn at the games named (all nine unless told), for S seconds each.

#include "Figures.h"
#include "TableBots.h"
#include "platform/net/SocketTransport.h"
#include "protocol/socket/SocketLink.h"
#include "service/socket/ReadinessDispatcher.h"
#include "support/ServerProcess.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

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
constexpr int ClientsPerProcess = 2000;
// Ids that no listed table has, so that any number of tables are alike.
constexpr int FirstTableId = 90000;
// The longest wait for every table to play, before the time starts all the same.
constexpr double WarmUpSeconds = 30;
// The longest that seating a process's clients may take.
constexpr double SeatingSeconds = 600;

double Now() {
    return core::Clock::Current().Now();
}

using SignIn = std::function<std::unique_ptr<support::TestPlayer>()>;

class Table : core::Trackable {
public:
    Table(const SignIn& signIn, const GameKind& game, int id, std::vector<double>& delays, int& actionCount)
        : game(game), id(id), random(id), delays(delays), actionCount(actionCount) {
        for (auto& player : players) {
            player = signIn();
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

// The commands that a share of the clients takes on its standard input, each on a line of its own.
const QByteArray StartTiming = "go";
const QByteArray StopTiming = "stop";
const QByteArray Playing = "playing";

// One share of the clients, in a process of its own: plays at tables [first, first + count) of the server
// until told to stop, and then writes the actions that it timed and the delays, one a line.
int PlayShare(const QUrl& server, const std::vector<GameKind>& games, int first, int count) {
    const core::SystemClock clock;
    const auto transport = std::make_shared<platform::SocketTransport>(server);
    const support::Wait wait = [](const auto& condition) {
        return support::WaitFor(condition) && condition();
    };
    const SignIn signIn = [&] { return std::make_unique<support::TestPlayer>(transport, wait, "Ann"); };

    QByteArray commands;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char bytes[64];
        const auto read = ::read(STDIN_FILENO, bytes, sizeof bytes);
        // The benchmark has gone.
        if (read <= 0) {
            input.setEnabled(false);
            commands += StopTiming + '\n';
        } else
            commands.append(bytes, read);
    });
    const auto told = [&](const QByteArray& command) { return commands.split('\n').contains(command); };

    std::map<QString, std::vector<double>> delays;
    int actionCount = 0;
    std::list<Table> tables;
    for (int index = first; index < first + count; ++index) {
        const GameKind& game = games[std::size_t(index) % games.size()];
        tables.emplace_back(signIn, game, FirstTableId + index, delays[game.name], actionCount);
    }
    for (Table& table : tables)
        table.Open();
    // Seating thousands takes seconds, and more of them the slower the server is: counted from the last
    // join, a slow server's first tables would be past their opening while a fast one's were all still in
    // theirs, and so more of the slow one's play would fall in the time.
    support::WaitFor([&] { return std::ranges::all_of(tables, &Table::playing) || told(StopTiming); },
                     WarmUpSeconds);
    std::printf("%s\n", Playing.constData());
    std::fflush(stdout);
    support::WaitFor([&] { return told(StartTiming) || told(StopTiming); }, SeatingSeconds);
    for (auto& [game, timed] : delays)
        timed.clear();
    actionCount = 0;
    support::WaitFor([&] { return told(StopTiming); }, SeatingSeconds);
    std::printf("actions %d\n", actionCount);
    for (const auto& [game, timed] : delays)
        for (const double delay : timed)
            std::printf("%s %.9f\n", qPrintable(game), delay);
    std::fflush(stdout);
    return EXIT_SUCCESS;
}

// What the shares of the clients timed.
struct Timed {
    std::map<QString, std::vector<double>> delays;
    int actionCount = 0;
};

bool ReadShare(const QByteArray& output, Timed& timed) {
    bool counted = false;
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 2)
            continue;
        if (fields[0] == "actions") {
            timed.actionCount += fields[1].toInt();
            counted = true;
        } else
            timed.delays[QString::fromLatin1(fields[0])].push_back(fields[1].toDouble());
    }
    return counted;
}

// The games' tables take turns, so that each game has as many as the others, give or take one.
bool Play(const Load& load) {
    const auto& [clientCount, games, seconds] = load;
    const std::string suffix = "_" + std::to_string(clientCount);
    support::ServerProcess server;
    server.Start();
    const int tableCount = clientCount / ClientsPerTable;
    const int shareCount = (clientCount + ClientsPerProcess - 1) / ClientsPerProcess;
    QStringList gameNames;
    for (const GameKind& game : games)
        gameNames << game.name;
    std::vector<std::unique_ptr<QProcess>> shares;
    for (int share = 0; share < shareCount; ++share) {
        const int first = tableCount * share / shareCount;
        const int count = tableCount * (share + 1) / shareCount - first;
        auto& process = *shares.emplace_back(std::make_unique<QProcess>());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(
            QCoreApplication::applicationFilePath(),
            {"--share",
             QString("%1,%2,%3").arg(server.Transport()->BaseUrl().toString()).arg(first).arg(count),
             "--games", gameNames.join(',')});
    }
    const auto running = [&] {
        return server.Running() && std::ranges::all_of(shares, [](const auto& process) {
                   return process->state() != QProcess::NotRunning;
               });
    };
    // The time starts when every share plays.
    std::vector<bool> playing(shares.size());
    support::WaitFor(
        [&] {
            for (std::size_t share = 0; share < shares.size(); ++share)
                if (!playing[share] && shares[share]->canReadLine())
                    playing[share] = shares[share]->readLine().trimmed() == Playing;
            return !running() || std::ranges::all_of(playing, std::identity());
        },
        SeatingSeconds);
    const auto tell = [&](const QByteArray& command) {
        for (const auto& process : shares)
            process->write(command + '\n');
    };
    tell(StartTiming);
    const double cpuBefore = CpuSeconds(server.ProcessId());
    support::WaitFor([&] { return !running(); }, seconds);
    if (!running()) {
        std::fputs("The server or a share of the clients stopped\n", stderr);
        return false;
    }
    const double cpu = CpuSeconds(server.ProcessId()) - cpuBefore;
    tell(StopTiming);
    Timed timed;
    for (const auto& process : shares) {
        support::WaitFor([&] { return process->state() == QProcess::NotRunning; }, WarmUpSeconds);
        if (!ReadShare(process->readAllStandardOutput(), timed)) {
            std::fputs("A share of the clients did not report\n", stderr);
            return false;
        }
    }
    std::vector<double> all;
    for (const GameKind& game : games) {
        const std::vector<double>& delays = timed.delays[game.name];
        if (delays.empty()) {
            std::fprintf(stderr, "The %s tables did not play\n", qPrintable(game.name));
            return false;
        }
        all.insert(all.end(), delays.begin(), delays.end());
        if (games.size() > 1)
            bench::Report(("action_p99_ms_" + game.name.toStdString() + suffix).c_str(),
                          1000 * bench::Percentile(delays, 99));
    }
    const auto name = [&](const char* figure) { return figure + suffix; };
    bench::Report(name("actions_timed").c_str(), double(all.size()), 0);
    bench::Report(name("action_p50_ms").c_str(), 1000 * bench::Percentile(all, 50));
    bench::Report(name("action_p99_ms").c_str(), 1000 * bench::Percentile(all, 99));
    bench::Report(name("server_cpu_ms_per_action").c_str(), 1000 * cpu / timed.actionCount, 3);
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

// A share of the clients that this process is to play.
struct Share {
    QUrl server;
    int first = 0;
    int count = 0;
};

// What the command line asks for: the loads to measure, or a share to play at one of them.
struct Command {
    std::vector<Load> loads;
    std::optional<Share> share;
};

// Nothing when the command line asks for something unknown.
std::optional<Command> ChosenCommand(const QCoreApplication& application) {
    const QCommandLineOption clients("clients", "Measure with <N> clients, and then with each further N.",
                                     "N[,N...]");
    const QCommandLineOption games("games", "Seat the clients at these games' tables.", "all|NAME[,NAME...]",
                                   "all");
    const QCommandLineOption seconds("seconds", "Time each number of clients for <S> seconds.", "S");
    QCommandLineOption share("share", "Play the tables FIRST to FIRST + COUNT of this server.",
                             "URL,FIRST,COUNT");
    share.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({clients, games, seconds, share});
    parser.process(application);
    if (!parser.isSet(clients) && !parser.isSet(games) && !parser.isSet(seconds))
        return Command{DefaultLoads()};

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
    if (parser.isSet(share)) {
        const QStringList parts = parser.value(share).split(',');
        if (parts.size() != 3)
            return std::nullopt;
        return Command{{chosen}, Share{QUrl(parts[0]), parts[1].toInt(), parts[2].toInt()}};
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
    return Command{loads};
}

} // namespace

int main(int argc, char** argv) {
    // Thousands of sockets in one thread, standing for as many machines.
    QCoreApplication::setEventDispatcher(new service::ReadinessDispatcher);
    const QCoreApplication application(argc, argv);
    protocol::AllowManySockets();
    const std::optional<Command> command = ChosenCommand(application);
    if (!command)
        return EXIT_FAILURE;
    if (const auto& share = command->share)
        return PlayShare(share->server, command->loads.front().games, share->first, share->count);
    for (const Load& load : command->loads)
        if (!Play(load))
            return EXIT_FAILURE;
    return EXIT_SUCCESS;
}
