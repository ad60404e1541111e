#pragma once

// The small busy indicators. Each is an item to place in a template, as `LoadingCircle { id: busy }` after
// `import app.ui.loading`, and is bound by that id.

#include "app/ui/Ui.h"

namespace app {

// A spinner with an optional line of text, centred in its parent.
class LoadingProgress : public Component {
public:
    using Component::Component;

    void Show(const QString& text = {}) {
        loadingText->SetText(text);
        node.SetAsLastSibling();
        shown = true;
        SetActive(!covered);
    }
    void Hide() {
        shown = false;
        SetActive(false);
    }
    // Out of sight while something lies over it, so that it does not turn beneath; it shows again after.
    void SetCovered(bool on) {
        covered = on;
        SetActive(shown && !covered);
    }

private:
    void OnCreated() override { Hide(); }

    Ref<Label> loadingText = Bind("loadingText");
    bool shown = false;
    bool covered = false;
};

// The same with an optional background that dims its parent and takes its taps.
class LoadingCircle : public LoadingProgress, public Single<LoadingCircle> {
public:
    static constexpr auto Template = "app/ui/loading/LoadingCircle.qml";
    using LoadingProgress::LoadingProgress;

    void Show(const QString& text, bool showBackground) {
        background->SetActive(showBackground);
        LoadingProgress::Show(text);
    }

private:
    Ref<Node> background = Bind("background");
};

// A turning chip with a label.
class LoadingChip : public LoadingProgress {
public:
    using LoadingProgress::LoadingProgress;

private:
    void OnCreated() override {}
    void OnFrame() override { chip->Rotate({0, DegreesPerSecond * Time::Delta(), 0}); }

    static constexpr float DegreesPerSecond = 240;
    Ref<Node> chip = Bind("chip");
};

} // namespace app
