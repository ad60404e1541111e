#pragma once

// The first scene: shows the logo while the sign-in scene loads, then fades into it.

#include "app/ui/Ui.h"

#include <QStringList>

namespace app {

class SplashController : public Component {
public:
    static constexpr auto Template = "app/start/SceneSplash.qml";
    // Its largest pictures, which its template shows at once: reading them takes longer than anything else
    // that its first frame waits for, so the program starts on them early.
    static inline const QStringList FirstPictures{"brand/logo", "effects/glow"};
    using Component::Component;

private:
    void OnStart() override { Start(LoadSignIn()); }
    Routine LoadSignIn();

    Ref<Node> splashCanvas = Bind("splashCanvas");
};

} // namespace app
