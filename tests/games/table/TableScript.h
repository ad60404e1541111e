#pragma once

// A game's table with no room behind it, in a test: the script plays the room's part on the test's clock, and
// the fake connection keeps what the table sends.

#include "devtools/scripts/TableScript.h"
#include "program/Games.h"
#include "support/FakeConnection.h"
#include "support/UiTest.h"

template <class Script>
struct Scripted : UiTest, Script {
    // The games register what their scenes add to the shared furniture, as the program does at its start.
    Scripted() : Script([this](double seconds) { Advance(seconds); }) {
        QLocale::setDefault(QLocale(QLocale::English));
        program::RegisterGames(engine::SceneManager());
    }

    // What the table has sent since the last call.
    std::vector<protocol::Message> Sent() { return table.connection->TakeSent(); }

    FakeTable table;
};

// For a game whose script lives with its tests.
template <class Controller>
using TableScript = Scripted<devtools::TableScript<Controller>>;
