#pragma once

// The full-screen overlay that covers every scene change and long wait, and the one way to load a scene
// after the splash. It stays over a new scene until that scene's controller stops it.

#include "app/model/Enums.h"
#include "app/ui/loading/LoadingPercent.h"

namespace app {

class SingletonLoading : public Component, public Single<SingletonLoading> {
public:
    static constexpr auto Template = "app/ui/loading/SingletonLoading.qml";
    using Component::Component;

    // The overlay, which is made on first use and lasts for the whole run.
    static SingletonLoading& Get();

    // Each fades in and then calls back. When the overlay is showing already it keeps its mode and text and
    // calls back at once.
    void LoadEvent(const QString& text, OnCallback onLoaded = {});
    void LoadPercent(const QString& text, OnCallback onLoaded = {});
    void AddPercent(bool finish, const QString& text);
    // Calls back just before the new scene takes over.
    void LoadScene(EnumScene enumScene, const QString& text, OnCallback onLoaded = {});

    // Ends the overlay, at once when forced. A fade-in that has not finished never calls back.
    void StopLoading(bool forceStop);
    void FinishLoading();

private:
    void OnCreated() override;
    // Whether the overlay has to be set up and faded in; if not, `onLoaded` has been dealt with.
    bool NeedsOpening(const OnCallback& onLoaded);
    void FadeTo(double alpha, OnCallback onEnd);

    Ref<Label> appVersionText = Bind("appVersionText");
    Ref<Label> tipsContent = Bind("tipsContent");
    Ref<Node> loadingCircle = Bind("loadingCircle");
    Ref<Label> loadingText = Bind("loadingText");
    Ref<LoadingPercent> loadingPercent = Bind("loadingPercent");
    Tween fade;
};

} // namespace app
