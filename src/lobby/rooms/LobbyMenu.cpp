#include "lobby/rooms/LobbyMenu.h"

#include "backend/StaticObject.h"
#include "backend/TableJoin.h"
#include "lobby/rooms/RoomPrompts.h"

namespace lobby {

using backend::StaticObject;

namespace {

bool HasTable(EnumGameType game) {
    return SceneManager().Has(EnumName(backend::TableJoin::TargetScene(game, EnumRoomStatus::Free)));
}

} // namespace

void LobbyMenu::OnCreated() {
    for (GameItem* tile : listGame) {
        const EnumGameType game = tile->GameType();
        const bool playable = HasTable(game);
        tile->SetProperty("playable", playable);
        tile->onClick.Set(this, [this, game, playable] {
            if (playable)
                onGameSelect.Emit(game);
            else
                PopupManager::EPopupDialog().OKDialog("GameUnavailable", "Information");
        });
    }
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
        const auto first = std::ranges::find(rooms, level, &Room::level);
        const Room* room = first == rooms.end() ? nullptr : first->get();
        listLevel[level]->SetItem(level, room);
        listLevel[level]->onClick.Set(this, [game, level, isVip = room && room->IsVipRoom()] {
            ConfirmRoom(isVip, level, [=] { StaticObject::FindMeRoom(game, level, {}, 0); });
        });
    }
    scrollLevel->SetProperty("gameType", EnumName(game));
    ShowPage(&scrollLevel->node);
}

void LobbyMenu::ShowPage(const Node* page) {
    SetActive(true);
    for (Node* each : {scrollGame.Get(), &scrollLevel->node})
        each->SetActive(each == page);
    StaticObject::LastShowLobby = false;
}

} // namespace lobby
