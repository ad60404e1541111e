/*
 * Runs a developer sign-in from a form to a table or the menu. Show refills the form from the
 * remembered choices and the switches in PIO, and OnOpened connects its controls. UserLogin writes
 * the choices back to PIO, replaces the User record, and signs in behind the loading overlay once
 * the panel has closed. A sign-in bound for a table goes on to LoadGameScene, which reloads the
 * player before it looks for a room. Failures after the panel has closed end in Fail, which
 * destroys the User again, because Show refuses to open while one exists.
 */
#include "devtools/admin/TestLogin.h"

#include "app/config/App.h"
#include "app/model/User.h"
#include "app/ui/loading/SingletonLoading.h"
#include "app/ui/popups/PopupManager.h"
#include "app/util/Util.h"
#include "backend/PIO.h"
#include "backend/PlayerStore.h"
#include "backend/StaticObject.h"
#include "backend/auth/AuthController.h"
#include "lobby/menu/MenuController.h"
#include "protocol/DevelopmentAccounts.h"
#include "protocol/socket/SocketLink.h"

namespace devtools {

using app::EnumGameType;
using app::EnumLevel;
using app::EnumRegion;
using app::SingletonLoading;
using app::User;
using backend::PIO;

namespace {

// Show and UserLogin treat a list index as the enum's integer value, so the values must run from 0
// without gaps, in the order that EnumValues gives them.
template <class T>
QStringList NamesOf() {
    QStringList names;
    for (const T value : core::EnumValues<T>())
        names << core::EnumName(value);
    return names;
}

} // namespace

TestLogin::TestLogin(Node& node) : Popup(node) {
    QStringList ids;
    for (const protocol::DevelopmentAccount& account : protocol::DevelopmentAccounts)
        ids << account.ConnectId();
    SelectLoginId->SetOptions(ids);
    SelectGameType->SetOptions(NamesOf<EnumGameType>());
    SelectRegion->SetOptions(NamesOf<EnumRegion>());
    // The extra first entry shifts each level down by one: the index is the level's value plus 1,
    // and 0 means random. Show adds the 1 and LoadGameScene takes it off.
    SelectLevel->SetOptions(QStringList{"Random level"} + NamesOf<EnumLevel>());
    SelectRoomVer->SetOptions({"4CardN", "4CardV", "QiuQiu"});
    // Digits alone do not make a port, since 0 and 70000 pass this filter, so ReadPort still
    // checks the range.
    InputServerPort->SetFilter([](QChar c) { return c.isDigit(); });
}

// An empty text, a text that is not a number, and one too large for an int all leave `whole`
// false. So " 8080 " gives 8080, while "0" and "65536" give nothing.
std::optional<int> TestLogin::ReadPort(const QString& text) {
    bool whole = false;
    const int port = text.trimmed().toInt(&whole);
    return whole && port >= 1 && port <= 65535 ? std::optional(port) : std::nullopt;
}

// Development accounts are tried first, by connect id or by plain id, and bring their own names
// and email.
User& TestLogin::CreateUser(const QString& id) {
    for (const protocol::DevelopmentAccount& account : protocol::DevelopmentAccounts)
        if (account.ConnectId() == id || account.id == id)
            return User::Create(app::EnumLoginType::fb, account.id, account.firstname, account.lastname,
                                account.email);
    // The case of the two letters does not matter: "GP123" gives the provider name "gp" and the id
    // "123".
    const auto loginType = Util::GetEnumValue<app::EnumLoginType>(id.left(2).toLower());
    return User::Create(loginType, id.mid(2), {});
}

void TestLogin::Show() {
    if (User::Instance) {
        core::Log() << "User instance is not null";
        return;
    }
    // Without this, a second call would wipe what has been typed into the open panel.
    if (IsShowing())
        return;
    InputUserId->SetText({});
    hint->SetActive(false);
    ToggleRoomID->SetOnSilently(false);
    // The toggle was set silently, so its handler is called by hand to bring the room group and
    // the room text into line.
    OnToggleRoomIDValueChange(false);
    ToggleSandbox->SetOnSilently(PIO::sandbox);
    ToggleRecovery->SetOnSilently(PIO::recovery);
    SelectRegion->SetIndex(core::ToInt(defaultRegion));
    SelectLevel->SetIndex(core::ToInt(defaultLevel) + 1);
    QStringList addresses{"127.0.0.1"};
    // The server that the program was started with goes first, and so is the one selected below;
    // the loopback address is not listed twice.
    if (!startedWith.host().isEmpty() && startedWith.host() != addresses.front())
        addresses.prepend(startedWith.host());
    SelectIpServer->SetOptions(addresses);
    SelectIpServer->SetIndex(0);
    SelectGameType->SetIndex(core::ToInt(defaultGameType));
    // Without a starting server, this offers the port that UserLogin last stored. With one, it
    // offers the port in its URL, or the default when the URL names none.
    const int port = startedWith.isEmpty() ? PIO::ServerPort : startedWith.port(protocol::DefaultPort);
    InputServerPort->SetText(QString::number(port > 0 ? port : protocol::DefaultPort));
    ToggleInDevelopmentServer->SetOnSilently(defaultInDevelopmentServer);
    OnToggleInDevelopmentServerValueChange(defaultInDevelopmentServer);
    Open();
}

void TestLogin::OnOpened() {
    ToggleInDevelopmentServer->onValueChanged.Set(
        this, [this](bool isOn) { OnToggleInDevelopmentServerValueChange(isOn); });
    // This switch and the next write to PIO as soon as they are flipped, whether or not a sign-in
    // follows.
    ToggleSandbox->onValueChanged.Set(this, [](bool isOn) { PIO::sandbox = isOn; });
    ToggleRecovery->onValueChanged.Set(this, [](bool isOn) { PIO::recovery = isOn; });
    ToggleRoomID->onValueChanged.Set(this, [this](bool isOn) { OnToggleRoomIDValueChange(isOn); });
    OnClick(ButtonLogin, [this] { UserLogin(); });
}

void TestLogin::OnToggleInDevelopmentServerValueChange(bool isOn) {
    serverGroup->SetActive(isOn);
}

void TestLogin::OnToggleRoomIDValueChange(bool isOn) {
    roomGroup->SetActive(isOn);
    // The text is reset in both directions, so an id typed earlier does not outlive switching the
    // group off.
    InputRoomId->SetText(RandomRoom);
}

void TestLogin::UserLogin() {
    // A port that cannot be used keeps the panel open, with its button working.
    const std::optional<int> port = ReadPort(InputServerPort->Text());
    if (!port) {
        hint->SetText("Enter a port from 1 to 65535");
        hint->SetActive(true);
        return;
    }
    // Cleared only once the port is good, so that a second press while the panel closes cannot
    // start another sign-in. OnOpened sets the handler again.
    ButtonLogin->onClick.Clear();
    const QString typed = InputUserId->Text().trimmed();
    // A typed id wins over the list.
    const QString id = typed.isEmpty() ? SelectLoginId->Property("currentText").toString() : typed;
    const QString roomId = InputRoomId->Text().trimmed();
    const bool toTable = ToggleRoomID->IsOn();

    defaultRegion = Util::GetEnumValue<EnumRegion>(SelectRegion->Property("currentText").toString());
    defaultLevel = Util::GetEnumValue<EnumLevel>(SelectLevel->Property("currentText").toString());
    defaultGameType = Util::GetEnumValue<EnumGameType>(SelectGameType->Property("currentText").toString());
    PIO::LastGameType =
        core::EnumFromInt<EnumGameType>(SelectGameType->Index()).value_or(EnumGameType::QiuQiu);
    PIO::InDevelopmentServer = ToggleInDevelopmentServer->IsOn();
    PIO::ServerIpAddress = SelectIpServer->Property("currentText").toString();
    PIO::ServerPort = *port;
    if (PIO::LastGameType == EnumGameType::QiuQiu &&
        SelectRoomVer->Property("currentText").toString() == "QiuQiu")
        app::App::Config().usegamever = true;
    // The form is read in full before Hide, and the callbacks carry copies, so they do not depend
    // on the controls once the panel has closed.
    const int levelIndex = SelectLevel->Index();

    const app::EnumScene scene = PIO::CurrentScene();
    User::Destroy();
    CreateUser(id);
    Hide(OnCallback([this, scene, toTable, roomId, levelIndex] {
        SingletonLoading::Get().LoadPercent("Logging in ...", [this, scene, toTable, roomId, levelIndex] {
            // From the sign-in scene the controller takes over the whole sign-in, and the room,
            // level and table choices captured here are not used.
            if (scene == app::EnumScene::SceneAuth && backend::AuthController::Instance)
                return backend::AuthController::Instance->LoginPIO({});
            // Taken before the sign-in starts, so the callback knows where the developer came from
            // even if the scene has changed by then.
            const bool wasTable = PIO::IsGameScene();
            PIO::UserLogin(
                {}, Guard([this, wasTable, toTable, roomId, levelIndex] {
                    chosenLevel = levelIndex;
                    if (toTable || wasTable)
                        LoadGameScene(roomId);
                    else if (PIO::IsMenuScene() && lobby::MenuController::Instance)
                        lobby::MenuController::Instance->LoadPlayer();
                    else
                        Fail("Signed in, but this screen has no table or menu to go on to",
                             "Signed in, but this screen has no table or menu to go on to");
                }),
                Guard([this](const QString& reason, int) { Fail("Login failed ," + reason, reason); }),
                [](const QString& text) { SingletonLoading::Get().AddPercent(false, text); });
        });
    }));
}

void TestLogin::LoadGameScene(const QString& roomId) {
    core::Log() << "Load game scene";
    backend::PlayerStore::RefreshUserObject(
        Guard([this, roomId] {
            core::Log() << "User data loaded";
            // An index of 3 gives the level whose value is 2, 0 draws one at random, and an index
            // past the last level falls back to Novice.
            const EnumLevel level =
                chosenLevel > 0 ? core::EnumFromInt<EnumLevel>(chosenLevel - 1).value_or(EnumLevel::Novice)
                                : Util::RandomEnum<EnumLevel>();
            core::Log() << "Searching room" << core::EnumName(PIO::LastGameType) << core::EnumName(level)
                        << roomId;
            // Only the exact text RANDOM goes on to the search. Any other, an emptied field
            // included, ends in Fail and so signs the player out.
            if (roomId != RandomRoom)
                return Fail("Load by room id not available", "Load by room id not available");
            backend::StaticObject::FindMeRoom(PIO::LastGameType, core::ToInt(level), {}, 60);
        }),
        Guard([this](const QString& reason, int) { Fail("Load user object failed ," + reason, reason); }));
}

void TestLogin::Fail(const QString& line, const QString& reason) {
    SingletonLoading::Get().StopLoading(true);
    core::LogError() << line;
    // Signed out, so that the panel opens again.
    PIO::LogOut();
    User::Destroy();
    app::PopupManager::EPopupDialog().OKDialog({}, "Error", reason);
}

} // namespace devtools
