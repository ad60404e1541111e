/*
 * Runs the registrations of the listed games, then those collected by AddGame.
 */
#include "program/Games.h"

#include "core/Additions.h"

namespace program {
namespace {

core::Additions<engine::Scenes&>& Added() {
    // Created at first use, so AddGame also works from static initializers, whatever their order.
    static core::Additions<engine::Scenes&> added;
    return added;
}

} // namespace

void AddGame(GameRegistration registers) {
    Added().Add(registers);
}

void RegisterGames(engine::Scenes& scenes) {
    RegisterListedGames(scenes);
    Added().CallAll(scenes);
}

} // namespace program
