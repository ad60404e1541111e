/*
 * Keeps one registry of facts, keyed by game, that Add fills and the other functions search. The
 * map's order by enum value decides the order of All and which game Named finds first.
 */
#include "app/model/GameFacts.h"

#include "app/config/App.h"

#include <algorithm>
#include <map>

namespace app::Games {
namespace {

std::map<EnumGameType, GameFacts>& Known() {
    static std::map<EnumGameType, GameFacts> known;
    return known;
}

} // namespace

void Add(GameFacts facts) {
    // The name is settled first because the default picture and the configuration entry are both
    // made from it.
    if (facts.name.isEmpty())
        facts.name = EnumName(facts.game);
    if (facts.tilePicture.isEmpty())
        facts.tilePicture = "games/" + facts.name;
    App::AddGame(facts.name);
    Known().insert_or_assign(facts.game, std::move(facts));
}

// The pointer stays valid as other games are added, since map nodes do not move; adding the same
// game again changes the facts behind it.
const GameFacts* Of(EnumGameType game) {
    const auto found = Known().find(game);
    return found == Known().end() ? nullptr : &found->second;
}

std::optional<EnumGameType> Named(const QString& name) {
    for (const auto& [game, facts] : Known())
        if (facts.name.compare(name, Qt::CaseInsensitive) == 0)
            return game;
    return std::nullopt;
}

std::vector<EnumGameType> All() {
    std::vector<EnumGameType> games;
    for (const auto& [game, facts] : Known())
        games.push_back(game);
    return games;
}

QString NameOf(EnumGameType game) {
    const GameFacts* facts = Of(game);
    return facts ? facts->name : EnumName(game);
}

std::vector<const GameFacts*> Tiles() {
    std::vector<const GameFacts*> tiles;
    for (const auto& [game, facts] : Known())
        if (facts.tile >= 0)
            tiles.push_back(&facts);
    // Games that share a place stay in the order of their values.
    std::ranges::stable_sort(tiles, {}, &GameFacts::tile);
    return tiles;
}

} // namespace app::Games
