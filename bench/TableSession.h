#pragma once

// The app as the program wires it, with its service on disk and the system's sound, at a busy table of any
// game: the room's computer players in the seats, people watching, and the player on a seat of their own,
// who plays with the pointer. The clock is stepped, so frames follow each other as fast as they can be made.

#include "platform/sound/SystemSoundOutput.h"
#include "support/GamesOwn.h"
#include "support/TableRoomTest.h"

namespace bench {

class TableSession;

// A game as the bench plays it.
struct TablePlay {
    QString name;
    app::EnumGameType game{};
    // The message with which the room ends a round.
    const protocol::MessageSpec* roundEnd = nullptr;
    // People who come in only to watch; at a table with places for them, they are seen there.
    int watchers = 0;
    // Where those who watch bet too, the areas from 1 on that they choose from; the room's answer to a bet,
    // with the name that it gives the area; and a bet of their own.
    int betAreas = 0;
    const protocol::MessageSpec* betTaken = nullptr;
    std::string_view area;
    std::function<protocol::Message(int area, double stake)> bet;
    // A look at the table, as a player takes now and then: aims at what to tap next, or at nothing.
    std::function<void(TableSession&)> glance;
};

// Each game gives its own from its tests' folder, `const bench::AddsTablePlay added{{...}};` in a file of its
// own there; in the order of the games' values.
using AddsTablePlay = support::GivesItsOwn<TablePlay>;
inline const std::vector<TablePlay>& TablePlays() {
    return support::EachGamesOwn<TablePlay>("play for the table bench");
}

class TableSession : private TableRoomTest {
public:
    // In milliseconds, one for each frame.
    struct Times {
        // The engine's part alone.
        std::vector<double> update;
        // All that the process does: input, service, the other clients, the update and the drawing.
        std::vector<double> frame;
        // The processor time of the app's own part, the update and the drawing, and the game time that
        // it took.
        double appCpu = 0;
        double seconds = 0;
    };

    // Starts in the menu. Every step throws when the app does not get there.
    explicit TableSession(const TablePlay& play);
    ~TableSession() override;

    // The window's size, once the window system has made it so.
    void Resize(QSize size);
    // Returns when the scene has been built and started.
    void OpenTable();
    // Takes a seat, lets the watchers in and the company sit down, and returns as the next round begins.
    void FillSeats();
    // Returns when that many rounds have ended, or that much time has passed, with the rounds ended.
    int PlayRounds(int count, double seconds);
    void ReturnToMenu();
    // Lets the menu run for that long.
    void StayInMenu(double seconds);
    // From the menu, the game that the next OpenTable and FillSeats are for.
    void SwitchTo(const TablePlay& next);

    // For a glance: the next frame begins with a tap there.
    void Aim(engine::Vec3 world);
    void Aim(const engine::Node& node) { Aim(node.Position()); }
    // On the first of these that is on offer; false when none is.
    bool AimAt(std::initializer_list<const char*> ids);
    using StageTest::FindId;

    // Frames are timed while this is set.
    std::optional<Times> times;
    int drawEvery = 1;

private:
    void TestBody() override {}

    void RunFrame();
    void RunUntil(const char* what, const std::function<bool()>& condition);
    void PlayUntilNext(const int& counter, double seconds = 300);
    // What every table asks of a player alike: to buy in again, or to answer a question.
    bool AnswerTheTable();
    // Once a round, as soon as another has bet, with the same stake on an area of its own.
    void FollowBets(support::TestSeat& watcher, int number);

    const TablePlay* play;
    platform::SystemSoundOutput systemSound;
    app::Audio systemAudio{systemSound};
    std::vector<std::unique_ptr<support::TestSeat>> watching;
    core::Random whims{1};
    std::optional<QPoint> click;
    int roundsEnded = 0;
};

} // namespace bench
