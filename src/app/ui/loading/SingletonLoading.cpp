/*
 * Fades an overlay in over the screen and calls back when it is opaque, or at once when it was
 * showing already. LoadEvent and LoadPercent share NeedsOpening and then choose the spinner or the
 * percent bar, and LoadScene builds on LoadEvent. StopLoading lets a percent bar run out before
 * the fade.
 */
#include "app/ui/loading/SingletonLoading.h"

#include "core/Resources.h"

namespace app {

SingletonLoading& SingletonLoading::Get() {
    return Instance ? *Instance : Instantiate<SingletonLoading>(SceneManager().Persistent());
}

void SingletonLoading::OnCreated() {
    dynamic_cast<Canvas&>(node).SetSortingOrder(OverlayOrder);
    appVersionText->SetText("VER " + core::Version());
    SetActive(false);
}

bool SingletonLoading::NeedsOpening(const OnCallback& onLoaded) {
    // An overlay that shows, even one on its way out, answers at once and goes on as it was.
    if (IsActive()) {
        Call(onLoaded);
        return false;
    }
    tipsContent->SetText(SingletonLanguange::GetRandomTips());
    node.SetAlpha(0);
    SetActive(true);
    // Show does nothing on an active bar, so one left over must be hidden for the next to begin at
    // 0. Hiding may also run a waiting callback that starts a fade-out, which the FadeTo below
    // replaces; the order matters.
    loadingPercent->Hide();
    FadeTo(1, onLoaded);
    return true;
}

void SingletonLoading::LoadEvent(const QString& text, OnCallback onLoaded) {
    if (!NeedsOpening(onLoaded))
        return;
    loadingText->SetText(text.isEmpty() ? "LOADING..." : text);
    loadingCircle->SetActive(true);
}

void SingletonLoading::LoadPercent(const QString& text, OnCallback onLoaded) {
    if (!NeedsOpening(onLoaded))
        return;
    loadingCircle->SetActive(false);
    loadingPercent->Show(text);
}

void SingletonLoading::AddPercent(bool finish, const QString& text) {
    if (loadingPercent->IsActive())
        loadingPercent->ProgressTo(finish, text);
}

void SingletonLoading::LoadScene(EnumScene enumScene, const QString& text, OnCallback onLoaded) {
    // The overlay takes a while to cover the screen, and compiling needs none of it.
    SceneManager().CompileAhead(EnumName(enumScene));
    LoadEvent(text, [enumScene, onLoaded] {
        const auto load = SceneManager().LoadAsync(EnumName(enumScene));
        load->allowSceneActivation = true;
        load->onActivating = onLoaded;
    });
}

void SingletonLoading::StopLoading(bool forceStop) {
    if (!forceStop && loadingPercent->IsActive()) {
        loadingPercent->Stop([this] { FinishLoading(); });
    } else if (!forceStop && loadingCircle->IsActive()) {
        FinishLoading();
    } else {
        // A forced stop comes here, and so does one that finds neither bar nor spinner active.
        // Hiding the bar can start a fade-out through its waiting callback, so the fade is killed
        // after it.
        loadingPercent->Hide();
        fade.Kill();
        SetActive(false);
    }
}

void SingletonLoading::FinishLoading() {
    if (!IsActive())
        return;
    FadeTo(0, [this] { SetActive(false); });
}

void SingletonLoading::FadeTo(double alpha, OnCallback onEnd) {
    constexpr double fadeDamp = 2;
    fade.Kill();
    // The time follows the distance, which keeps the speed even: a full fade takes 0.5 s, and one
    // from 0.4 down to 0 takes 0.2 s.
    fade = Animate().Fade(alpha, std::abs(alpha - node.Alpha()) / fadeDamp).SetEase(Ease::Linear);
    fade.OnComplete(std::move(onEnd));
}

} // namespace app
