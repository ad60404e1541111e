#pragma once

// The developer's sign-in: as a development account or a typed player, with the connection's developer
// switches, and on from there to a table of a chosen game and level.

#include "app/model/Enums.h"
#include "app/ui/popups/Popup.h"
#include "devtools/admin/Admin.h"

#include <QUrl>

namespace devtools {

class TestLogin : public app::Popup, public Single<TestLogin> {
public:
    static constexpr auto Template = "devtools/admin/TestLogin.qml";
    static constexpr auto RandomRoom = "RANDOM";

    explicit TestLogin(Node& node);

    // Refused while a player is signed in.
    void Show();
    void UserLogin();

    // The signed-in record for a development account, or for a typed id whose first two letters name the
    // provider ("fb" or "gp").
    static app::User& CreateUser(const QString& id);
    // A port from 1 to 65535.
    static std::optional<int> ReadPort(const QString& text);

    // The zorvella-server that the program was started with, if any: the development server that the panel
    // offers first, so that switching it on keeps the sign-in on the same server.
    static inline QUrl startedWith;

private:
    void OnOpened() override;
    void OnToggleRoomIDValueChange(bool isOn);
    void OnToggleInDevelopmentServerValueChange(bool isOn);
    void LoadGameScene(const QString& roomId);
    // Logs the line, stops the loading overlay, and signs out, so that the panel can open again; the dialog
    // gives the reason.
    void Fail(const QString& line, const QString& reason);

    Ref<Button> ButtonLogin = Bind("buttonLogin");
    Ref<Dropdown> SelectGameType = Bind("selectGameType");
    Ref<Dropdown> SelectLoginId = Bind("selectLoginId");
    Ref<Dropdown> SelectRegion = Bind("selectRegion");
    Ref<Dropdown> SelectLevel = Bind("selectLevel");
    Ref<Dropdown> SelectIpServer = Bind("selectIpServer");
    Ref<Dropdown> SelectRoomVer = Bind("selectRoomVer");
    Ref<InputField> InputUserId = Bind("inputUserId");
    Ref<InputField> InputServerPort = Bind("inputServerPort");
    Ref<InputField> InputRoomId = Bind("inputRoomId");
    Ref<Toggle> ToggleInDevelopmentServer = Bind("toggleInDevelopmentServer");
    Ref<Toggle> ToggleRoomID = Bind("toggleRoomID");
    Ref<Toggle> ToggleAutoSit = Bind("toggleAutoSit");
    Ref<Toggle> ToggleRecovery = Bind("toggleRecovery");
    Ref<Toggle> ToggleSandbox = Bind("toggleSandbox");
    Ref<Node> roomGroup = Bind("roomGroup");
    Ref<Node> serverGroup = Bind("serverGroup");
    Ref<Label> hint = Bind("hint");

    app::EnumRegion defaultRegion = app::EnumRegion::Random;
    app::EnumGameType defaultGameType = app::EnumGameType::QiuQiu;
    app::EnumLevel defaultLevel = app::EnumLevel::Novice;
    bool defaultInDevelopmentServer = false;
    // The level list's index at the last sign-in; 0 stands for a random level.
    int chosenLevel = 1;
};

} // namespace devtools
