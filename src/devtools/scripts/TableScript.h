#pragma once

// Plays the room's part for a game's table that has no room behind it: the room's messages, made from a few
// values and handed to the table one at a time. The tests and the developer harnesses share it, and each lets
// the table's time run in its own way.

#include "games/table/TableController.h"
#include "protocol/tables/Places.h"

#include <functional>

namespace devtools {

template <class Controller>
class TableScript {
public:
    using Message = protocol::Message;
    // Lets the table's time run on by that many seconds, with its frames.
    using Wait = std::function<void(double seconds)>;

    explicit TableScript(Wait wait) : wait(std::move(wait)) {}

    static Controller& Game() { return *Controller::Instance; }
    static table::Player& Seat(int sit) { return Game().seats->Seat(sit); }
    // The own seat's player is "gp1", every other a computer player named after its seat.
    QString IdOf(int sit) const { return sit == ownSit ? "gp1" : "AI" + QString::number(sit); }

    // Signs the player in here, with a million of each currency, and puts them in the room.
    static void EnterRoom(const app::Room& room) {
        app::User& user = app::User::Create(app::EnumLoginType::gp, "1", "Sari");
        user.chips = user.golds = 1'000'000;
        user.avatarIdx = 12;
        backend::PIO::currentRoom = std::make_shared<app::Room>(room);
    }

    // Enters the room, and opens the game's scene for it.
    void OpenScene(const QString& scene, const app::Room& room) {
        EnterRoom(room);
        engine::SceneManager().Register<Controller>(scene);
        engine::SceneManager().Load(scene);
        wait(FirstFramesSeconds);
    }

    // Its numbers take the kinds that the room would give them.
    void Tell(Message message, double thenSeconds = 0.05) {
        if (const protocol::MessageSpec* declaration = Game().room->Declaration(message.Type()))
            protocol::Conform(*declaration, message);
        Game().room->HandleMessage(message);
        wait(thenSeconds);
    }

    // At a table with places for those who watch: someone comes in at one, named Nia.
    void Enter(int place, int id, const QString& conId) {
        using namespace protocol::literals;
        Tell(protocol::Build<protocol::places::Entered>("place"_f = place, "id"_f = id, "conId"_f = conId,
                                                        "name"_f = "Nia", "avatar"_f = 2, "VIP"_f = 0,
                                                        "level"_f = 1, "chips here"_f = 0.0),
             0.1);
    }

    int ownSit = 0;

private:
    // Two frames, in which the scene builds its table.
    static constexpr double FirstFramesSeconds = 2 / 60.0;

    Wait wait;
};

} // namespace devtools
