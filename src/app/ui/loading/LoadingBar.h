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

    // Where the bar comes in and rests: from the top, or from the foot of the window.
    enum class Edge { top, bottom };

    // On a bar that is shown already this only changes the text, and does not call back.
    void Show(const QString& text, const QString& key = {}, OnCallback onShowCallback = {},
              double hideInSecond = 0, Edge edge = Edge::top);
    void SetText(const QString& text, const OnCallback& onShowCallback = {}, double hideInSecond = 0);
    void Hide(bool animate, OnCallback onHideCallback = {});

private:
    void OnCreated() override { SetActive(false); }
    void Slide(Node& to, EnumSound sound, OnCallback onEnd);
    Node& HidePos() const { return shownAt == Edge::bottom ? *lowHidePos : *hidePos; }
    void HideAfter(double seconds);
    void FinishHiding();

    Ref<Node> bar = Bind("bar");
    Ref<Label> loadingText = Bind("loadingText");
    Ref<Node> hidePos = Bind("hidePos");
    Ref<Node> showPos = Bind("showPos");
    Ref<Node> lowHidePos = Bind("lowHidePos");
    Ref<Node> lowShowPos = Bind("lowShowPos");
    Edge shownAt = Edge::top;
    Tween slide;
    OnCallback hideCallback;
    bool leaving = false;
};

} // namespace app
