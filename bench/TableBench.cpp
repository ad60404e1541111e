// What a full QiuQiu table costs under the software renderer: to build, in each frame, and in memory.

#include "Figures.h"
#include "TableSession.h"

#include <QGuiApplication>

#include <fstream>
#include <numeric>
#include <unistd.h>

namespace {

using namespace bench;

constexpr int RoundsPerVisit = 4;
constexpr int EarlyVisits = 5;
constexpr int AllVisits = 50;
// The long run is hours of play, too many frames to draw them all.
constexpr int SparseDrawing = 120;

double ResidentMegabytes() {
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * getpagesize() / (1 << 20);
}

// The first time, so that reading the templates counts.
void MeasureLoading(TableSession& session) {
    session.times.emplace();
    session.OpenTable();
    const TableSession::Times times = *std::exchange(session.times, {});
    Report("table_load_ms", std::reduce(times.update.begin(), times.update.end()));
    Report("table_first_draw_ms", times.frame.back() - times.update.back());
}

void MeasureFrames(TableSession& session) {
    session.FillSeats();
    session.times.emplace();
    session.PlayRounds(RoundsPerVisit);
    const TableSession::Times times = *std::exchange(session.times, {});
    Report("frames_timed", double(times.frame.size()), 0);
    Report("update_p99_ms", Percentile(times.update, 99));
    Report("frame_p50_ms", Percentile(times.frame, 50));
    Report("frame_p99_ms", Percentile(times.frame, 99));
    Report("frame_worst_ms", std::ranges::max(times.frame));
    Report("table_rss_mb", ResidentMegabytes());
}

// A visit goes through the menu, so that both readings are taken at the table.
void MeasureGrowth(TableSession& session) {
    session.drawEvery = SparseDrawing;
    double early = 0;
    for (int visit = 2; visit <= AllVisits; ++visit) {
        session.ReturnToMenu();
        session.OpenTable();
        session.FillSeats();
        session.PlayRounds(RoundsPerVisit);
        if (visit == EarlyVisits)
            early = ResidentMegabytes();
    }
    Report("late_rss_mb", ResidentMegabytes());
    Report("rss_growth_percent", 100 * (ResidentMegabytes() / early - 1));
}

} // namespace

int main(int argc, char** argv) try {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    engine::Engine::ConfigureProcess();
    const QGuiApplication application(argc, argv);
    TableSession session;
    MeasureLoading(session);
    MeasureFrames(session);
    MeasureGrowth(session);
} catch (const std::exception& error) {
    std::fprintf(stderr, "table_bench: %s\n", error.what());
    return EXIT_FAILURE;
}
