#pragma once

// A game's table with no room behind it: a test plays the room's part, message by message.

#include "games/table/TableController.h"
#include "support/FakeConnection.h"
#include "support/UiTest.h"

template <class Controller>
struct TableScript : UiTest {
    using Message = protocol::Message;

    static Controller& Game() { return *Controller::Instance; }
    static table::Player& Seat(int sit) { return Game().seats->Seat(sit); }
    QString IdOf(int sit) const { return sit == ownSit ? "gp1" : "AI" + QString::number(sit); }

    void OpenScene(const QString& scene, const app::Room& room) {
        QLocale::setDefault(QLocale(QLocale::English));
        app::User& user = app::User::Create(app::EnumLoginType::gp, "1", "Sari");
        user.chips = user.golds = 1'000'000;
        user.avatarIdx = 12;
        backend::PIO::currentRoom = std::make_shared<app::Room>(room);
        engine::SceneManager().Register<Controller>(scene);
        engine::SceneManager().Load(scene);
        Frames(2);
    }

    // Its numbers take the kinds that the room would give them.
    void Tell(Message message, double thenSeconds = 0.05) {
        if (const protocol::MessageSpec* declaration = Game().room->Declaration(message.Type()))
            protocol::Conform(*declaration, message);
        Game().room->HandleMessage(message);
        Advance(thenSeconds);
    }
    // What the table has sent since the last call.
    std::vector<Message> Sent() { return table.connection->TakeSent(); }

    int ownSit = 0;
    FakeTable table;
};
