#pragma once

// The developer's overlay over every scene: the buttons of the sign-in scene, the chord that opens the
// developer sign-in, and the web pages. While it exists, an administrator's seat menu offers to suspend.

#include "app/model/Enums.h"
#include "devtools/admin/Admin.h"
#include "engine/Component.h"

namespace devtools {

class TestCanvas : public Component, public Single<TestCanvas> {
public:
    static constexpr auto Template = "devtools/admin/TestCanvas.qml";
    using Component::Component;

    void ShowWebPage();
    void ShowRecovery();
    // Asks the payment service whether the developer's test item is valid; only the log tells.
    void TestConsume();

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnSceneLoaded();

    Ref<Button> btnAdmin1 = Bind("btnAdmin1");
    Ref<Button> btnAdmin2 = Bind("btnAdmin2");
    Ref<Button> btnAdmin3 = Bind("btnAdmin3");
    app::EnumScene currentScene = app::EnumScene::SceneAuth;
    QString seenScene;
};

} // namespace devtools
