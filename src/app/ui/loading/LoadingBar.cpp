/*
 * Slides one bar in and out with a single tween, where `leaving` tells a bar on its way out from
 * one that is shown or arriving. Show starts the way in, a positive time leads on to Hide, and
 * hiding with or without the slide ends in FinishHiding.
 */
#include "app/ui/loading/LoadingBar.h"

namespace app {

LoadingBar& LoadingBar::Get() {
    return Instance ? *Instance : Instantiate<LoadingBar>(SceneManager().Root());
}

void LoadingBar::Show(const QString& text, const QString& key, OnCallback onShowCallback,
                      double hideInSecond) {
    loadingText->SetText(KeyOrText(key, text));
    if (IsActive() && !leaving)
        return;
    // A bar on its way out comes back from where it is: left to slide out, it would take the new text with it
    // and the player would never read it.
    if (leaving)
        FinishHiding();
    else
        bar->SetPosition(hidePos->Position());
    SetActive(true);
    // The time until hiding counts from the end of the half-second slide, so a `hideInSecond` of 2
    // starts the way out about 2.5 s after Show.
    Slide(*showPos, EnumSound::whoosin, [this, onShowCallback, hideInSecond] {
        Call(onShowCallback);
        HideAfter(hideInSecond);
    });
}

void LoadingBar::SetText(const QString& text, const OnCallback& onShowCallback, double hideInSecond) {
    loadingText->SetText(text);
    Call(onShowCallback);
    HideAfter(hideInSecond);
}

void LoadingBar::HideAfter(double seconds) {
    if (seconds > 0)
        After(seconds, [this] { Hide(true); });
}

void LoadingBar::Hide(bool animate, OnCallback onHideCallback) {
    if (!IsActive())
        return;
    // Only the latest callback is kept: a second Hide during the slide out replaces it and lets
    // the slide go on.
    hideCallback = std::move(onHideCallback);
    if (!animate)
        FinishHiding();
    else if (!std::exchange(leaving, true))
        Slide(*hidePos, EnumSound::whoosout, [this] { FinishHiding(); });
}

void LoadingBar::FinishHiding() {
    slide.Kill();
    leaving = false;
    SetActive(false);
    // The member is emptied before the call, so a callback that uses the bar again finds no old
    // one there.
    Call(std::exchange(hideCallback, {}));
}

void LoadingBar::Slide(Node& to, EnumSound sound, OnCallback onEnd) {
    constexpr double slideSeconds = 0.5;
    slide.Kill();
    slide = Animate(bar).MoveY(to.Position().y(), slideSeconds).SetEase(Ease::InOutBack);
    slide.OnStart([sound] { Audio::Play(sound); }).OnComplete(std::move(onEnd));
}

} // namespace app
