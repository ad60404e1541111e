/*
 * Takes pictures of the screens that stand outside any game: the splash, the two forms of the
 * loading screen, the dialog and the toast. The splash test also checks when the next scene takes
 * over.
 */
#include "app/start/SplashController.h"
#include "app/ui/loading/SingletonLoading.h"
#include "support/UiTest.h"

using namespace app;
using FoundationShots = UiTest;

TEST_F(FoundationShots, splash) {
    // An empty scene takes the name before the splash starts, so that the splash has somewhere to
    // go.
    SceneManager().Register<Component>("SceneAuth", "../tests/engine/EmptyScene.qml");
    Instantiate<SplashController>(Root());
    Advance(2);
    Shot("splash");
    // Two seconds' hold and a second's fade after the load, which is ready at once.
    Advance(0.9);
    // 2.9 seconds have passed, just short of the three; the next step makes it 3.2, past the
    // change.
    EXPECT_NE(SceneManager().ActiveName(), "SceneAuth");
    Advance(0.3);
    EXPECT_EQ(SceneManager().ActiveName(), "SceneAuth");
}

TEST_F(FoundationShots, loading) {
    SingletonLoading::Get().LoadPercent("Joining the table");
    Advance(3.5);
    Shot("loading_percent");
    // The percent form is stopped before the spinner starts, so that each has a picture of its
    // own.
    SingletonLoading::Get().StopLoading(true);
    SingletonLoading::Get().LoadEvent("Signing out");
    Advance(1);
    Shot("loading_spinner");
}

TEST_F(FoundationShots, dialog) {
    Build("Picture { anchors.fill: parent; source: 'menu/backdrop' }");
    PopupManager::EPopupDialog().GenericDialog(
        "Confirm005", "Information", {}, {SingletonLanguange::Get("Generic006")},
        {SingletonLanguange::Get("Generic007")}, {SingletonLanguange::Get("Generic014")});
    Settle();
    Shot("dialog");
    PopupManager::EPopupDialog().Hide(false);
    PopupManager::EPopupToast().Show("Toast020");
    Shot("toast");
}
