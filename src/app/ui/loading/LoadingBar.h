#pragma once

// The notice bar that slides down over a table with a short status text.

#include "app/ui/Ui.h"

namespace app {

class LoadingBar : public Component, public Single<LoadingBar> {
public:
    static constexpr auto Template = "app/ui/loading/LoadingBar.qml";
    using Component::Component;

    // The active scene's bar, made on first use.
    static LoadingBar& Get();

    // On a bar that is shown already this only changes the text, and does not call back.
    void Show(const QString& text, const QString& key = {}, OnCallback onShowCallback = {},
              double hideInSecond = 0);
    void SetText(const QString& text, const OnCallback& onShowCallback = {}, double hideInSecond = 0);
    void Hide(bool animate, OnCallback onHideCallback = {});

private:
    void OnCreated() override { SetActive(false); }
    void Slide(Node& to, EnumSound sound, OnCallback onEnd);
    void HideAfter(double seconds);
    void FinishHiding();

    Ref<Node> bar = Bind("bar");
    Ref<Label> loadingText = Bind("loadingText");
    Ref<Node> hidePos = Bind("hidePos");
    Ref<Node> showPos = Bind("showPos");
    Tween slide;
    OnCallback hideCallback;
    bool leaving = false;
};

} // namespace app
