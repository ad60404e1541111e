#include "app/start/SplashController.h"

#include "app/model/Enums.h"

namespace app {

Routine SplashController::LoadSignIn() {
    constexpr double holdSeconds = 2;
    constexpr double fadeSeconds = 1;
    // Compiling the next scene must not hold back the first frame.
    constexpr double firstFrameSeconds = 0.2;

    co_await Seconds(firstFrameSeconds);
    const auto load = SceneManager().LoadAsync(EnumName(EnumScene::SceneAuth));
    while (load->progress < SceneLoad::Ready)
        co_await NextFrame();
    co_await Seconds(holdSeconds);
    Animate(splashCanvas).Fade(0, fadeSeconds).OnComplete([load] { load->allowSceneActivation = true; });
}

} // namespace app
