/*
 * Holds the loaded sign-in scene back for two seconds, then lets it take over once the logo has
 * faded.
 */
#include "app/start/SplashController.h"

#include "app/model/Enums.h"

namespace app {

Routine SplashController::LoadSignIn() {
    constexpr double holdSeconds = 2;
    constexpr double fadeSeconds = 1;
    const auto load = SceneManager().LoadAsync(EnumName(EnumScene::SceneAuth));
    while (load->progress < SceneLoad::Ready)
        co_await NextFrame();
    co_await Seconds(holdSeconds);
    // The callback holds its own share of `load`, because this routine ends before the fade does.
    Animate(splashCanvas).Fade(0, fadeSeconds).OnComplete([load] { load->allowSceneActivation = true; });
}

} // namespace app
