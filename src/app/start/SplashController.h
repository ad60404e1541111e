#pragma once

// The first scene: shows the logo while the sign-in scene loads, then fades into it.

#include "app/ui/Ui.h"

namespace app {

class SplashController : public Component {
public:
    static constexpr auto Template = "app/start/SceneSplash.qml";
    using Component::Component;

private:
    void OnStart() override { Start(LoadSignIn()); }
    Routine LoadSignIn();

    Ref<Node> splashCanvas = Bind("splashCanvas");
};

} // namespace app
