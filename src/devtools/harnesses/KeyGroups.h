#pragma once

// A harness whose key groups run in the usual order, each while its flag is on: the game's script, the
// players, the tiles, the chips and the screen's other parts. At most one key of a group acts in a frame.

#include "engine/Api.h"

namespace devtools {

class KeyGroups : public engine::Component {
public:
    struct Flags {
        bool game = true;
        bool player = true;
        bool card = true;
        bool chip = true;
        bool ui = true;
    };

    KeyGroups(engine::Node& node, Flags flags) : Component(node), flags(flags) {}

protected:
    // False while the table that the keys drive is not there.
    virtual bool TableIsThere() const = 0;
    virtual void GameKeys() = 0;
    virtual void PlayerKeys() = 0;
    virtual void CardKeys() = 0;
    virtual void ChipKeys() = 0;
    virtual void UiKeys() = 0;

    const Flags flags;

private:
    void OnFrame() final {
        if (!TableIsThere())
            return;
        if (flags.game)
            GameKeys();
        if (flags.player)
            PlayerKeys();
        if (flags.card)
            CardKeys();
        if (flags.chip)
            ChipKeys();
        if (flags.ui)
            UiKeys();
    }
};

} // namespace devtools
