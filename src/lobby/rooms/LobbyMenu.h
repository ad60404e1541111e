#pragma once

// The game tiles and, for every game but QiuQiu, the grid of levels that leads to a quick seat.

#include "lobby/rooms/LevelItem.h"

namespace lobby {

class GameItem : public Button {
public:
    using Button::Button;

    EnumGameType GameType() const {
        return EnumFromName<EnumGameType>(Property("gameType").toString()).value();
    }
};

class LobbyMenu : public Component, public Single<LobbyMenu> {
public:
    using Component::Component;

    // The game tiles.
    void Show();
    void ShowLevel(EnumGameType game);
    void Hide() { SetActive(false); }

    // Only for a game whose table this program has.
    core::Signal<EnumGameType> onGameSelect;

private:
    void OnCreated() override;
    void ShowPage(const Node* page);

    Ref<Node> scrollGame = Bind("scrollGame");
    Ref<Widget> scrollLevel = Bind("scrollLevel");
    Ref<Node> levelGrid = Bind("levelGrid");
    std::vector<Ref<GameItem>> listGame = BindAll<GameItem>("game");
    std::vector<Ref<LevelItem>> listLevel;
};

} // namespace lobby
