#pragma once

// A short word or amount that pops over a place and fades, and the scene's pool of them.

#include "games/table/Games.h"

namespace games {

class WinSign : public Component {
public:
    static constexpr auto Template = "games/banker/WinSign.qml";
    using Component::Component;

    // Goes back to its pool afterwards.
    void Show(const QString& text, NodeRef target, bool reverse, EnumSound sound, double hideDelay);

private:
    Ref<Label> signText = Bind("signText");
};

class WinSignPooler : public ScenePool<WinSignPooler, WinSign> {
public:
    explicit WinSignPooler(Node& node) : ScenePool(node, "WinSign_", {}) {}
};

} // namespace games
