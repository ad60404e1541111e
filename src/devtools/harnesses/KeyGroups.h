#pragma once

// A harness whose key groups run in a fixed order, each while its flag is on: by default the game's script,
// the players, the tiles, the chips and the screen's other parts. At most one key of a group acts in a frame.

#include "engine/Api.h"

#include <array>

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

    enum class Group { Game, Player, Card, Chip, Ui };
    using Order = std::array<Group, 5>;
    static constexpr Order UsualOrder{Group::Game, Group::Player, Group::Card, Group::Chip, Group::Ui};

    KeyGroups(engine::Node& node, Flags flags, Order order = UsualOrder)
        : Component(node), flags(flags), order(order) {
        // Its frames only read the keys, and a key wakes the loop.
        KeepTheLoopAwake(false);
    }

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
        for (const Group group : order)
            Run(group);
    }

    void Run(Group group) {
        switch (group) {
        case Group::Game:
            if (flags.game)
                GameKeys();
            break;
        case Group::Player:
            if (flags.player)
                PlayerKeys();
            break;
        case Group::Card:
            if (flags.card)
                CardKeys();
            break;
        case Group::Chip:
            if (flags.chip)
                ChipKeys();
            break;
        case Group::Ui:
            if (flags.ui)
                UiKeys();
            break;
        }
    }

    const Order order;
};

} // namespace devtools
