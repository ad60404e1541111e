#include "program/Games.h"

#include <algorithm>
#include <vector>

namespace program {
namespace {

std::vector<RegisterGame>& Added() {
    static std::vector<RegisterGame> added;
    return added;
}

} // namespace

void AddGame(RegisterGame registers) {
    if (std::ranges::find(Added(), registers) == Added().end())
        Added().push_back(registers);
}

void RegisterGames(engine::Scenes& scenes) {
    RegisterListedGames(scenes);
    for (const RegisterGame registers : Added())
        registers(scenes);
}

} // namespace program
