#pragma once

// The tiles of the games that have added one and, for every game but QiuQiu, the grid of levels that leads to
// a quick seat.

#include "lobby/rooms/LevelItem.h"

namespace lobby {

class GameItem : public Button {
public:
    static constexpr auto Template = "lobby/rooms/GameItem.qml";
    using Button::Button;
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
    Ref<Widget> featuredTile = Bind("featuredTile");
    Ref<Node> gameGrid = Bind("gameGrid");
    Ref<Widget> scrollLevel = Bind("scrollLevel");
    Ref<Node> levelGrid = Bind("levelGrid");
    std::vector<Ref<LevelItem>> listLevel;
};

} // namespace lobby
