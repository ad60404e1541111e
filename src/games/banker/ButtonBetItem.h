#pragma once

// A button of the banker tables' panel that offers one bet amount.

#include "games/table/Games.h"

namespace games {

class ButtonBetItem : public Button {
public:
    static constexpr auto Template = "games/banker/ButtonBetItem.qml";
    using Button::Button;

    void SetValue(double value);
    // Replaces the button's action.
    void SetListeners(OnCallback action) { onClick.Set(this, std::move(action)); }
};

} // namespace games
