#pragma once

// One tile of a game's level grid.

#include "app/ui/effects/Looks.h"
#include "lobby/Lobby.h"

namespace lobby {

class LevelItem : public Button {
public:
    static constexpr auto Template = "lobby/rooms/LevelItem.qml";
    using Button::Button;

    // A level that has no room shows no stakes and cannot be picked.
    void SetItem(int level, const Room* room);

private:
    Ref<Rank> levelBadge = Bind("levelBadge");
    Ref<Label> levelText = Bind("levelText");
    Ref<Label> buyText = Bind("buyText");
};

} // namespace lobby
