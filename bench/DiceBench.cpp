// The dice table at its most crowded under the software renderer, with all its pieces at once: six seats, 39
// watchers who all bet, fifty areas with chips, the tumbling dice and a triple's celebration. The figures end
// in _bdadu_crowd, beside those of the table in ordinary play.
//
// As in the table bench, the app is signed in and shows its menu before the table is built and timed, so that
// the process's first fonts and pictures are paid there; the room's part is then played by a script.

#include "Figures.h"
#include "games/bdadu/BDaduScript.h"
#include "support/FakeConnection.h"
#include "support/TableRoomTest.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace {

using namespace bench;
using namespace games::bdadu;
using namespace protocol;
namespace wire = protocol::bdadu;
using namespace rules::DiceBet;

constexpr int Rounds = 6;
constexpr int Watchers = 39;
constexpr double Funds = 50'000'000;
constexpr double MenuSeconds = 2;

// The whole app as the program wires it, with its service; its table hears the room's part from the script.
struct ScriptedApp : TableRoomTest, devtools::TableScript<BDaduController> {
    ScriptedApp() : TableScript([this](double seconds) { Advance(seconds); }) {}

    // For the table: a fresh PIO with no network, as a scripted test has, whose connection keeps what is
    // sent.
    std::optional<FakeTable> noRoom;
};

class DiceSession : public BDaduScriptOn<ScriptedApp> {
public:
    void TestBody() override {}

    // Signed in, on the menu, drawn for a while, as a player comes to a table.
    void ShowMenu() {
        service.KeepOnDisk();
        SignInWith(Funds, true);
        LoadScene(app::EnumScene::SceneMenu);
        Run(MenuSeconds);
        frames.clear();
        noRoom.emplace();
    }

    // Out of line, so that a profiler can count the build alone (callgrind's
    // --toggle-collect=*DiceSession::Load*).
    [[gnu::noinline]] void Load() {
        const Stopwatch watch;
        Open();
        Init(Watchers);
        Report("table_load_ms_bdadu_crowd", watch.Milliseconds());
    }

    // Rounds in which most places bet, every third a triple.
    void PlayRounds() {
        for (int round = 0; round < Rounds; ++round) {
            Deliver(protocol::Build<wire::Reset>("new round"_f = true), 2);
            Deliver(protocol::Build<wire::Betting>("seconds"_f = 15, 0.0, 0.0), 0.5);
            Message win = Begin<wire::Win>(true, "paid"_f = 0.0);
            for (int place = 1; place <= 6 + Watchers; ++place) {
                const int kind = 1 + (place * 7 + round) % Last;
                Deliver(protocol::Build<wire::Bet>(true, "id"_f = place, "conId"_f = IdOf(place),
                                                   "place"_f = place, "kind"_f = kind, "stake"_f = Unit,
                                                   "chips here"_f = 39 * Unit),
                        0.05);
                if (place % 4 == 0)
                    AddRecord<wire::Win>(win, "place"_f = place, "id"_f = place, "conId"_f = IdOf(place),
                                         "kind"_f = kind, "stake"_f = Unit, "returned"_f = 3 * Unit,
                                         "chips here"_f = 41 * Unit);
            }
            Run(2);
            const int face = 1 + round % 6;
            const bool triple = round % 3 == 2;
            Deliver(protocol::Build<wire::Roll>(true, "face"_f = face, "face"_f = triple ? face : 7 - face,
                                                "face"_f = triple ? face : 3, "variant"_f = triple ? 0 : 1,
                                                "variant"_f = triple ? 1 : 2, "variant"_f = triple ? 2 : 3),
                    triple ? 5 : 2);
            Message lose = Begin<wire::Lose>("taken"_f = 20 * Unit);
            for (const int kind : {Small, Big, Triple})
                AddRecord<wire::Lose>(lose, "kind"_f = kind);
            Deliver(lose, 1.5);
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
    session.ShowMenu();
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
