// What a busy table of each game costs: to build, in each frame, and in memory. Each game is measured in a
// process of its own, so that the first visit reads its templates and the memory is the table's own.
//
//     table_bench                       every game, offscreen under the software renderer
//     table_bench --game NAME           that game alone
//     table_bench --hour WIDTHxHEIGHT   an hour of play at each table, in a real window of that size on an X
//                                       server of its own (Xvfb), drawn as the app chooses to draw
//     table_bench --game NAME --hour WIDTHxHEIGHT   the same at one table, on the present display
//     table_bench --mixed WIDTHxHEIGHT  one process that plays five tables in turn for 96 minutes in all,
//                                       back to the menu between them, as a player's evening goes
//
// The figures are named after the game, as in table_load_ms_gaple.

#include "Figures.h"
#include "TableSession.h"
#include "engine/Renderer.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QStandardPaths>

#include <fstream>
#include <numeric>
#include <unistd.h>

namespace {

using namespace bench;

constexpr int TimedRounds = 3;
// Of play at the table, however long its rounds.
constexpr double LongestTimedSeconds = 240;
constexpr double HourSeconds = 3600;
// An hour is too many frames to draw them all.
constexpr int SparseDrawing = 120;

double ResidentMegabytes() {
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * getpagesize() / (1 << 20);
}

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

class Figures {
public:
    explicit Figures(QString suffix) : suffix(std::move(suffix)) {}
    void operator()(const QString& name, double value, int decimals = 2) const {
        Report(qPrintable(name + "_" + suffix), value, decimals);
    }

private:
    QString suffix;
};

// The first visit, so that reading the templates counts.
void MeasureLoading(TableSession& session, const Figures& report) {
    session.times.emplace();
    session.OpenTable();
    const TableSession::Times times = *std::exchange(session.times, {});
    report("table_load_ms", std::reduce(times.update.begin(), times.update.end()));
    report("table_first_draw_ms", times.frame.back() - times.update.back());
}

void MeasureFrames(TableSession& session, const Figures& report) {
    session.FillSeats();
    session.times.emplace();
    const int rounds = session.PlayRounds(TimedRounds, LongestTimedSeconds);
    const TableSession::Times times = *std::exchange(session.times, {});
    report("rounds_timed", rounds, 0);
    report("frames_timed", double(times.frame.size()), 0);
    report("update_p99_ms", Percentile(times.update, 99));
    report("frame_p50_ms", Percentile(times.frame, 50));
    report("frame_p99_ms", Percentile(times.frame, 99));
    report("frame_worst_ms", std::ranges::max(times.frame));
    // What a second of play costs the app, in milliseconds of one core, when its frames come at their pace.
    report("play_cpu_ms_per_s", times.appCpu / times.seconds);
    report("table_rss_mb", ResidentMegabytes());
}

// Sits down once and plays on, as a player who stays at one table does; the memory is read at every
// quarter of the hour.
void MeasureHour(TableSession& session, const Figures& report) {
    session.OpenTable();
    session.FillSeats();
    session.drawEvery = SparseDrawing;
    int rounds = 0;
    for (int quarter = 1; quarter <= 4; ++quarter) {
        rounds += session.PlayRounds(std::numeric_limits<int>::max(), HourSeconds / 4);
        report("rss_mb_minute_" + QString::number(quarter * 15), ResidentMegabytes());
    }
    report("rounds_in_hour", rounds, 0);
    report("peak_rss_mb", PeakMegabytes());
}

const TablePlay& PlayNamed(const QString& name);

// The tables of a long evening, one after another, each left for the menu. The memory is read on the first
// menu, as each table is left, back on the menu at the end, and at its peak.
void MeasureMixed(QSize size) {
    constexpr double EveningSeconds = 96 * 60;
    constexpr double MenuSeconds = 30;
    const QStringList games{"qiuqiu", "gaple", "texas", "cus", "highlow"};
    const Figures report("mixed");
    TableSession session(PlayNamed(games.front()));
    session.Resize(size);
    report("rss_mb_first_menu", ResidentMegabytes());
    int rounds = 0;
    for (const QString& game : games) {
        session.SwitchTo(PlayNamed(game));
        session.OpenTable();
        session.FillSeats();
        session.drawEvery = SparseDrawing;
        rounds += session.PlayRounds(std::numeric_limits<int>::max(), EveningSeconds / double(games.size()));
        report("rss_mb_leaving_" + game, ResidentMegabytes());
        session.drawEvery = 1;
        session.ReturnToMenu();
    }
    session.StayInMenu(MenuSeconds);
    report("rss_mb_last_menu", ResidentMegabytes());
    report("rounds", rounds, 0);
    report("peak_rss_mb", PeakMegabytes());
}

const TablePlay& PlayNamed(const QString& name) {
    for (const TablePlay& play : TablePlays())
        if (play.name == name)
            return play;
    throw std::runtime_error("no game " + name.toStdString());
}

// Runs this program again for each game, and passes its figures on. True when every game was measured.
bool MeasureEach(const QString& program, const QStringList& options,
                 const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    bool measured = true;
    for (const TablePlay& play : TablePlays()) {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(program, QStringList{"--game", play.name} + options);
        measured = child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit &&
                   child.exitCode() == 0 && measured;
    }
    return measured;
}

// An X server of our own with a screen of that size, such as a player's desktop has, with no window manager.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const QString& size) {
        constexpr int LongestWaitMilliseconds = 20'000;
        server.setProgram(QStandardPaths::findExecutable("Xvfb"));
        if (server.program().isEmpty())
            throw std::runtime_error("Xvfb is needed");
        server.setArguments({"-displayfd", "1", "-screen", "0", size + "x24", "-nolisten", "tcp"});
        server.start();
        QByteArray number;
        while (!number.contains('\n') && server.waitForReadyRead(LongestWaitMilliseconds))
            number += server.readAllStandardOutput();
        if (number.trimmed().isEmpty())
            throw std::runtime_error("Xvfb did not start");
        environment.insert("DISPLAY", ":" + QString::fromLatin1(number.trimmed()));
        for (const char* variable : {"QT_QPA_PLATFORM", "QT_QUICK_BACKEND", "WAYLAND_DISPLAY"})
            environment.remove(variable);
    }

    ~VirtualDisplay() {
        server.terminate();
        server.waitForFinished();
    }

    // For the programs that are to show their windows there.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

private:
    QProcess server;
};

bool IsSize(const QString& size) {
    const QStringList sides = size.split('x');
    return sides.size() == 2 && sides[0].toInt() > 0 && sides[1].toInt() > 0;
}

} // namespace

int main(int argc, char** argv) try {
    const QStringList arguments = [&] {
        QStringList list;
        for (int at = 1; at < argc; ++at)
            list << argv[at];
        return list;
    }();
    const auto option = [&](const char* name) {
        const qsizetype at = arguments.indexOf(name);
        return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : QString();
    };
    QString game = option("--game");
    QString hour = option("--hour");
    const QString mixed = option("--mixed");
    if (arguments.contains("--mixed") && !IsSize(mixed))
        throw std::runtime_error("--mixed takes a size such as 1280x720");
    if (!mixed.isEmpty() && game.isEmpty()) {
        const VirtualDisplay display(mixed);
        QProcess child;
        child.setProcessEnvironment(display.environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(argv[0], {"--game", "mixed", "--hour", mixed});
        return child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit &&
                       child.exitCode() == 0
                   ? EXIT_SUCCESS
                   : EXIT_FAILURE;
    }
    if (arguments.contains("--hour") && !IsSize(hour))
        throw std::runtime_error("--hour takes a size such as 1280x720");
    if (game.isEmpty() && hour.isEmpty())
        return MeasureEach(argv[0], {}) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (game.isEmpty()) {
        const VirtualDisplay display(hour);
        return MeasureEach(argv[0], {"--hour", hour}, display.environment) ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    if (hour.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    engine::Engine::ConfigureProcess();
    const QGuiApplication application(argc, argv);
    engine::ChooseRenderer();
    if (game == "mixed") {
        const QStringList size = hour.split('x');
        MeasureMixed({size[0].toInt(), size[1].toInt()});
        return EXIT_SUCCESS;
    }
    TableSession session(PlayNamed(game));
    if (hour.isEmpty()) {
        const Figures report(game);
        MeasureLoading(session, report);
        MeasureFrames(session, report);
        return EXIT_SUCCESS;
    }
    const QStringList size = hour.split('x');
    session.Resize({size[0].toInt(), size[1].toInt()});
    MeasureHour(session, Figures(game + "_" + hour));
} catch (const std::exception& error) {
    std::fprintf(stderr, "table_bench: %s\n", error.what());
    return EXIT_FAILURE;
}
