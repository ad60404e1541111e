#include "devtools/admin/TestCanvas.h"

#include "app/model/User.h"
#include "app/ui/popups/PopupManager.h"
#include "app/util/Util.h"
#include "backend/Http.h"
#include "backend/popups/WebInfo.h"
#include "backend/recovery/PopupRecovery.h"
#include "devtools/admin/TestLogin.h"
#include "platform/device/Settings.h"

#include <QGuiApplication>

namespace devtools {

using app::User;

namespace {

// The test item and its signature are the developer's own, kept in the settings of the data folder and
// never in the program.
constexpr auto ConsumeKeySetting = "developer.consumekey";
constexpr auto ConsumeSignatureSetting = "developer.consumesignature";
constexpr int ConsumeTimeoutSeconds = 10;

bool ChordHeld() {
    constexpr auto chord = Qt::AltModifier | Qt::ShiftModifier;
    return (QGuiApplication::queryKeyboardModifiers() & chord) == chord;
}

} // namespace

void TestCanvas::OnCreated() {
    // Answers keys, and a new scene, which comes in a frame.
    KeepTheLoopAwake(false);
    node.SetAlpha(1);
}

void TestCanvas::OnFrame() {
    if (SceneManager().ActiveName() != seenScene) {
        seenScene = SceneManager().ActiveName();
        OnSceneLoaded();
    }
    if (!engine::Input::KeyPressed(Qt::Key_L) || !ChordHeld())
        return;
    if (User::Instance)
        core::Log() << "User instance already exist";
    else if (TestLogin::Instance && TestLogin::Instance->IsShowing())
        TestLogin::Instance->Hide();
    else
        app::PopupManager::Get<TestLogin>().Show();
}

void TestCanvas::OnSceneLoaded() {
    currentScene = Util::GetEnumValue<app::EnumScene>(seenScene);
    const bool signIn = !User::Instance && currentScene == app::EnumScene::SceneAuth;
    btnAdmin1->SetActive(signIn);
    btnAdmin2->SetActive(signIn);
    // The web pages too only where the corner is free: the menu and the tables have controls of their own
    // there.
    btnAdmin3->SetActive(currentScene == app::EnumScene::SceneAuth);
    // Set anew, so that each button has one action however many scenes have loaded.
    btnAdmin1->onClick.Set(this, [] { app::PopupManager::Get<TestLogin>().Show(); });
    btnAdmin2->onClick.Set(this, [this] { ShowRecovery(); });
    btnAdmin3->onClick.Set(this, [this] { ShowWebPage(); });
}

void TestCanvas::ShowWebPage() {
    // The pages that the view has: privacy, terms and the card-game rules.
    const auto page = static_cast<backend::EnumWebPage>(Util::RandomInt(0, 2));
    app::PopupManager::Get<backend::WebInfo>().Show(page);
}

void TestCanvas::ShowRecovery() {
    app::PopupManager::Get<backend::PopupRecovery>().Show({}, {});
}

void TestCanvas::TestConsume() {
    const QString key = platform::Settings::GetString(ConsumeKeySetting);
    const QString signature = platform::Settings::GetString(ConsumeSignatureSetting);
    if (key.isEmpty() || signature.isEmpty()) {
        core::Log() << "No test item in the settings:" << ConsumeKeySetting << "and"
                    << ConsumeSignatureSetting;
        return;
    }
    backend::Http::PostGetData("codas/itemconsume", ConsumeTimeoutSeconds, false,
                               {{"key", key}, {"encrypted", signature}}, Guard([](const QString& reply) {
                                   if (reply.trimmed() == "0")
                                       core::Log() << "The payment item is valid";
                                   else
                                       core::Log() << "Result is " + reply.trimmed();
                               }),
                               Guard([](const QString&, int) {
                                   core::Log() << "Unable to get item, check your network and retry";
                               }));
}

} // namespace devtools
