#pragma once

// The app as the program wires it, with its service on disk and the system's sound, at a QiuQiu table that
// six other clients share. The clock is stepped, so frames follow each other as fast as they can be made.

#include "games/qiuqiu/QiuQiuFixture.h"
#include "platform/sound/SystemSoundOutput.h"
#include "support/QiuQiuBot.h"

#include <QTemporaryDir>

namespace bench {

class TableSession : private QiuQiuFixture {
public:
    // In milliseconds, one for each frame.
    struct Times {
        // The engine's part alone.
        std::vector<double> update;
        // All that the process does: input, service, the other clients, the update and the drawing.
        std::vector<double> frame;
    };

    // Starts in the menu. Every step throws when the app does not get there.
    TableSession();
    ~TableSession() override;

    // Returns when the scene has been built and started.
    void OpenTable();
    // Returns as the first round of seven begins.
    void FillSeats();
    void PlayRounds(int count);
    void ReturnToMenu();

    // Frames are timed while this is set.
    std::optional<Times> times;
    int drawEvery = 1;

private:
    void TestBody() override {}

    void RunFrame();
    void RunUntil(const char* what, const std::function<bool()>& condition);
    void PlayUntilNext(const int& counter);
    // The next frame begins with a click on the first of these that is on offer.
    void AimAt(const std::vector<const char*>& ids);

    QTemporaryDir folder;
    support::TestService onDisk{clock, folder.path()};
    platform::SystemSoundOutput systemSound;
    app::Audio systemAudio{systemSound};
    core::Random whims{1};
    std::vector<support::TestPlayer*> others;
    std::list<support::QiuQiuBot> bots;
    std::optional<QPoint> click;
    int roundsBegun = 0;
    int roundsEnded = 0;
};

} // namespace bench
