// The dice table at its most crowded under the software renderer, with all its pieces at once: six seats, 39
// watchers who all bet, fifty areas with chips, the tumbling dice and a triple's celebration. The figures end
// in _bdadu_crowd, beside those of the table in ordinary play.

#include "Figures.h"
#include "games/bdadu/BDaduScript.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace {

using namespace bench;
using namespace games::bdadu;
using namespace rules::DiceBet;

constexpr int Rounds = 6;
constexpr int Watchers = 39;

class DiceSession : public BDaduScript {
public:
    void TestBody() override {}

    void Load() {
        const Stopwatch watch;
        Open();
        Init(Watchers);
        Report("table_load_ms_bdadu_crowd", watch.Milliseconds());
    }

    // Rounds in which most places bet, every third a triple.
    void PlayRounds() {
        for (int round = 0; round < Rounds; ++round) {
            Deliver(Message("res", true), 2);
            Deliver(Message("turn", 15, 0.0, 0.0), 0.5);
            Message win("win", true, 0.0);
            for (int place = 1; place <= 6 + Watchers; ++place) {
                const int kind = 1 + (place * 7 + round) % Last;
                Deliver(Message("bet", true, place, IdOf(place), place, kind, Unit, 39 * Unit), 0.05);
                if (place % 4 == 0)
                    win.Add(place, place, IdOf(place), kind, Unit, 3 * Unit, 41 * Unit);
            }
            Run(2);
            const int face = 1 + round % 6;
            Deliver(round % 3 == 2 ? Message("roll", true, face, face, face, 0, 1, 2)
                                   : Message("roll", true, face, 7 - face, 3, 1, 2, 3),
                    round % 3 == 2 ? 5 : 2);
            Deliver(Message("lose", 20 * Unit, Small, Big, Triple), 1.5);
            Deliver(win, 12);
        }
    }

    std::vector<double> frames;

private:
    void Deliver(const Message& message, double seconds) {
        Tell(message, 0);
        Run(seconds);
    }

    // Each frame drawn, as the screen would be.
    void Run(double seconds) {
        for (const double end = clock.Now() + seconds; clock.Now() < end;) {
            const Stopwatch whole;
            Frames(1);
            QEvent request(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(&Window(), &request);
            frames.push_back(whole.Milliseconds());
        }
    }
};

} // namespace

int main(int argc, char** argv) try {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    engine::Engine::ConfigureProcess();
    const QGuiApplication application(argc, argv);
    DiceSession session;
    session.Load();
    session.PlayRounds();
    Report("frames_timed_bdadu_crowd", double(session.frames.size()), 0);
    Report("frame_p50_ms_bdadu_crowd", Percentile(session.frames, 50));
    Report("frame_p99_ms_bdadu_crowd", Percentile(session.frames, 99));
    Report("frame_worst_ms_bdadu_crowd", std::ranges::max(session.frames));
} catch (const std::exception& error) {
    std::fprintf(stderr, "dice_bench: %s\n", error.what());
    return EXIT_FAILURE;
}
