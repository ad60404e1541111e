#pragma once

// The sign that spins in when a Gaple round stops, with a line of text under it.

#include "app/ui/Ui.h"

namespace games {

using namespace app;

class GapleSign : public Component, public Single<GapleSign> {
public:
    static constexpr auto Template = "games/gaple/GapleSign.qml";

    using Component::Component;

    // The text of `key`, or else `message`. Ignored while the sign is up; with no time it stays up.
    void Show(const QString& key, const QString& message, std::vector<int> sits, OnCallback onShowCallback,
              double hideInSecond);
    // Ignored while the sign is hidden.
    void Hide(OnCallback onHideCallback = {});

    // For the table's lightning: the seats concerned once the sign is up, and the moment it starts to go.
    core::Signal<const std::vector<int>&> onPointAt;
    core::Signal<> onLeave;

private:
    void OnCreated() override { SetActive(false); }

    Ref<Node> gapleText = Bind("gapleText");
    Ref<Label> infoText = Bind("signText");
    Ref<Node> hidePos = Bind("hidePos");
    Tween motion;
};

} // namespace games
