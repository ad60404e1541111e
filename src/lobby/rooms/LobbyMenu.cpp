/*
 * Creates the game tiles and level tiles once, then switches between a page of games and a page of
 * levels. Clicking a playable game only emits onGameSelect; ShowLevel refills the existing level
 * tiles for a game, and clicking one asks for confirmation before a seat is sought.
 */
#include "lobby/rooms/LobbyMenu.h"

#include "app/model/GameFacts.h"
#include "backend/StaticObject.h"
#include "backend/TableJoin.h"
#include "lobby/rooms/RoomPrompts.h"

namespace lobby {

using backend::StaticObject;

namespace {

// A game counts as playable only if a free room maps to a scene and the scene manager has that
// scene.
bool HasTable(EnumGameType game) {
    const auto scene = backend::TableJoin::TargetScene(game, EnumRoomStatus::Free);
    return scene && SceneManager().Has(EnumName(*scene));
}

} // namespace

void LobbyMenu::OnCreated() {
    const std::vector<const GameFacts*> tiles = Games::Tiles();
    for (const GameFacts* facts : tiles) {
        // The first tile goes into the featured place and copies its size; the others go into the
        // grid.
        const bool featured = facts == tiles.front();
        GameItem& tile = Instantiate<GameItem>(featured ? featuredTile->node : *gameGrid);
        if (featured)
            for (const char* size : {"width", "height"})
                tile.SetProperty(size, featuredTile->Property(size));
        const EnumGameType game = facts->game;
        const bool playable = HasTable(game);
        tile.SetProperty("gameType", facts->name);
        tile.SetProperty("picture", facts->tilePicture);
        tile.SetProperty("playable", playable);
        tile.onClick.Set(this, [this, game, playable] {
            if (playable)
                onGameSelect.Emit(game);
            else
                PopupManager::EPopupDialog().OKDialog("GameUnavailable", "Information");
        });
    }
    // Created in level order, so the index in listLevel is the level; ShowLevel relies on this.
    for (int level = 0; level <= TopLevel; ++level)
        listLevel.emplace_back(Instantiate<LevelItem>(levelGrid));
    Hide();
}

void LobbyMenu::Show() {
    ShowPage(scrollGame);
}

void LobbyMenu::ShowLevel(EnumGameType game) {
    const backend::RoomList& rooms = StaticObject::GetBaseRoom(game);
    for (int level = 0; level <= TopLevel; ++level) {
        // The first room of the level in list order decides the tile's stakes and VIP mark.
        const auto first = std::ranges::find(rooms, level, &Room::level);
        const Room* room = first == rooms.end() ? nullptr : first->get();
        listLevel[level]->SetItem(level, room);
        // Set anew for each game, since the handler carries the game and the VIP flag by value.
        listLevel[level]->onClick.Set(this, [game, level, isVip = room && room->IsVipRoom()] {
            ConfirmRoom(isVip, level, [=] { StaticObject::FindMeRoom(game, level, {}, 0); });
        });
    }
    const QString name = Games::NameOf(game), picture = "games/" + name;
    const GameFacts* facts = Games::Of(game);
    // A game whose art the app does not have shows its tile's picture.
    scrollLevel->SetProperty("picture", facts && !Sprite::Exists(picture) ? facts->tilePicture : picture);
    scrollLevel->SetProperty("gameType", name);
    ShowPage(&scrollLevel->node);
}

void LobbyMenu::ShowPage(const Node* page) {
    SetActive(true);
    for (Node* each : {scrollGame.Get(), &scrollLevel->node})
        each->SetActive(each == page);
    // LobbyQiuQiu::Show sets this to true, so the flag tells which of the two was shown last.
    StaticObject::LastShowLobby = false;
}

} // namespace lobby
