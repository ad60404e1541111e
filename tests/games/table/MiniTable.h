/*
 * Declares six messages and a controller that hands them to the frame's seating and notices.
 * BuildTable makes the seats, declares the messages to the room and then attaches the handlers;
 * from there the frame does the work and calls back through the hooks. Those append to one list in
 * the order they run, which lets a test check both what ran and in what sequence.
 */
#pragma once

// A table with no game of its own, so that the frame is tested apart from every game: its seat messages are
// declared here, and its hooks only note that they ran.

#include "games/table/TableController.h"

namespace minitable {

using namespace protocol;

// Square brackets mark a record that may repeat, so one state can seat several players.
inline constexpr MessageSpec State{"ini", ToTable, "[i seat, s conId, s name, d stack, b VIP, i level]"};
inline constexpr MessageSpec Joined{"joi", ToTable,
                                    "i seat, s conId, s name, d stack, i avatar, b in the round"};
inline constexpr MessageSpec Left{"lef", ToTable, "i seat, s conId, s name, d stack, d balance"};
// Carries neither stack nor balance; the flag decides whether the player is offered a way back in.
inline constexpr MessageSpec Kicked{"kic", ToTable, "i seat, s conId, s name, b offer a buy-in"};
inline constexpr MessageSpec Rebought{
    "rin", ToTable, "i seat, s conId, s name, d amount, d stack before, d stack after, d balance"};
inline constexpr MessageSpec Experience{"exp", ToTable, "[i seat, d experience]"};

// BuildTable declares the messages from this list, so a message added above has to be entered here
// too.
inline constexpr std::array All{&State, &Joined, &Left, &Kicked, &Rebought, &Experience};

} // namespace minitable

class MiniTable : public games::TableController, public engine::Single<MiniTable> {
public:
    static constexpr auto Template = "../tests/games/table/MiniTable.qml";

    // Borrows QiuQiu's scene value, as the table has none of its own.
    explicit MiniTable(engine::Node& node) : TableController(node, {.scene = app::EnumScene::SceneQiuQiu}) {}

    // What the hooks were called with, as "hook:seat".
    QStringList calls;

private:
    void BuildTable() override {
        // Comes first, because the handlers below work on these seats. Nine are taken from the
        // scene, however few the room then allows.
        seats->AddFromScene(9);
        room->Declare(minitable::All);
        seating->AddSeatMessages(
            {&minitable::Joined, &minitable::Left, &minitable::Kicked, &minitable::Rebought});
        room->On(minitable::State, [this](const games::Message& m) {
            // The whole message is read before anyone is moved, so the seats change only once the
            // reading is done.
            seating->SeatEveryone(games::SeatFields(minitable::State).ReadSeats(*seats, m));
            FinishTableState();
        });
        notices->OnExperience(minitable::Experience);
    }

    // Note("taken", 1) adds "taken:1".
    void Note(const char* hook, int sit) { calls << QString("%1:%2").arg(hook).arg(sit); }
    void OnSeatTaken(const games::SeatRecord& record) override { Note("taken", record.sit); }
    void OnOwnSeatTaken(const games::SeatRecord& record) override { Note("ownTaken", record.sit); }
    // The frame uses one hook for both cases; the two names keep the own seat apart in the list.
    void OnSeatCleared(int sit, bool own) override { Note(own ? "ownCleared" : "cleared", sit); }
    void OnOwnSeatLost(const games::Departure& departure) override { Note("ownLost", departure.sit); }
    void OnSeatLeft(const games::Departure& departure) override { Note("left", departure.sit); }
    void OnOwnRebuy(const games::Rebuy& rebuy) override { Note("ownRebuy", rebuy.sit); }
};
