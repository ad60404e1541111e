#include "app/ui/loading/LoadingBar.h"

namespace app {

LoadingBar& LoadingBar::Get() {
    return Instance ? *Instance : Instantiate<LoadingBar>(SceneManager().Root());
}

void LoadingBar::Show(const QString& text, const QString& key, OnCallback onShowCallback, double hideInSecond,
                      Edge edge) {
    loadingText->SetText(KeyOrText(key, text));
    // A bar on its way out comes back, or it would take the new text with it.
    if (IsActive() && !leaving)
        return;
    const bool comesBack = leaving && edge == shownAt;
    if (leaving)
        FinishHiding();
    shownAt = edge;
    if (!comesBack)
        bar->SetPosition(HidePos().Position());
    SetActive(true);
    Slide(edge == Edge::bottom ? *lowShowPos : *showPos, EnumSound::whoosin,
          [this, onShowCallback, hideInSecond] {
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
    hideCallback = std::move(onHideCallback);
    if (!animate)
        FinishHiding();
    else if (!std::exchange(leaving, true))
        Slide(HidePos(), EnumSound::whoosout, [this] { FinishHiding(); });
}

void LoadingBar::FinishHiding() {
    slide.Kill();
    leaving = false;
    SetActive(false);
    Call(std::exchange(hideCallback, {}));
}

void LoadingBar::Slide(Node& to, EnumSound sound, OnCallback onEnd) {
    constexpr double slideSeconds = 0.5;
    slide.Kill();
    slide = Animate(bar).MoveY(to.Position().y(), slideSeconds).SetEase(Ease::InOutBack);
    slide.OnStart([sound] { Audio::Play(sound); }).OnComplete(std::move(onEnd));
}

} // namespace app
