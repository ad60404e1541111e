/*
 * Keeps the app's static link to the game service and the state that hangs on it, from sign-in to
 * sign-out. UserLogin runs ConnectIO, then loads the rooms and reports back. Data common to all
 * players sits in RunState, data of one player in SessionState; both are created on first use.
 * Session() gives the owner under which callbacks are registered, so that dropping the session
 * state also drops the answers still pending for that player. LogOut drops the player's part,
 * ForgetEverything both parts and the connections.
 */
#include "backend/PIO.h"

#include "app/config/App.h"
#include "app/model/Levels.h"
#include "app/model/User.h"
#include "app/ui/loading/SingletonLoading.h"
#include "app/util/Base64.h"
#include "app/util/Util.h"
#include "backend/Failure.h"
#include "backend/FriendStore.h"
#include "backend/Inbox.h"
#include "backend/LeaderboardData.h"
#include "backend/RewardRoom.h"
#include "backend/RoomCatalogue.h"
#include "backend/Security.h"
#include "backend/ShopVault.h"
#include "backend/StaticObject.h"
#include "backend/auth/SingletonAuth.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/net/Network.h"
#include "protocol/socket/SocketLink.h"

namespace backend {
namespace {

using app::EnumScene;
using platform::Device;

// What is the same for every player, and so outlives a sign-out.
struct RunState {
    RoomCatalogue catalogue;
    ShopVault vault;
    Inbox inbox;
};

struct SessionState : core::Trackable {
    RewardRoom rewards;
    FriendStore friends;
    LeaderboardData leaderboards;
    core::CallbackScope join;
};

template <class State>
std::unique_ptr<State> current;

// After a reset the next call makes a fresh State, so a reference or owner taken from here must
// not be kept across ForgetPlayer or ForgetEverything.
template <class State>
State& Get() {
    if (!current<State>)
        current<State> = std::make_unique<State>();
    return *current<State>;
}

} // namespace

PIO::PIO(platform::Network* serviceNetwork, platform::Providers* outsideProviders) {
    // The first client lives for the whole run; a later one stays out of its way.
    if (Instance) {
        core::Log() << "PIO destroyed and re-Instantiate";
        return;
    }
    // Has to come before the assignments below, because it clears the network, the providers and
    // the device flags.
    ForgetEverything();
    Instance = this;
    network = serviceNetwork;
    providers = outsideProviders;
    isWeb = Device::IsWeb();
    isMobile = !isWeb;
    isStandAlone = Device::IsDesktop();
    useSecureRequest = Device::IsAndroid() ? platform::Settings::GetInt("UseSecureConnection") == 1 : isWeb;
}

PIO::~PIO() {
    if (Instance != this)
        return;
    ForgetEverything();
    core::Log() << "PIO destroyed";
}

RoomCatalogue& PIO::Catalogue() {
    return Get<RunState>().catalogue;
}

ShopVault& PIO::Vault() {
    return Get<RunState>().vault;
}

Inbox& PIO::Messages() {
    return Get<RunState>().inbox;
}

RewardRoom& PIO::Rewards() {
    return Get<SessionState>().rewards;
}

FriendStore& PIO::Friends() {
    return Get<SessionState>().friends;
}

LeaderboardData& PIO::Leaderboards() {
    return Get<SessionState>().leaderboards;
}

const core::Trackable* PIO::Session() {
    return &Get<SessionState>();
}

void PIO::UserLogin(const QString& accessToken, app::OnCallback onSuccess, app::OnFailed onFailed,
                    app::OnCallbackLoading onProgress) {
    // The configuration comes through the service's network.
    if (!network)
        return Fail(onFailed, "App config is null");
    // The steps are declared last to first, since each captures the one that follows it: ConnectIO
    // calls loadRooms, which leads to prepareLobby.
    const auto prepareLobby = [onSuccess, onProgress] {
        Catalogue().CreateRoomKeys();
        core::Call(onProgress, "preparing lobby");
        core::Call(onSuccess);
    };
    const auto loadRooms = [prepareLobby, onFailed] {
        Catalogue().LoadRoomObjects(
            prepareLobby, [onFailed](const QString&, int) { Fail(onFailed, "Unable to load room data"); });
    };
    ConnectIO(accessToken, loadRooms, onFailed);
}

void PIO::ConnectIO(const QString& accessToken, app::OnCallback onSuccess, app::OnFailed onFailed) {
    core::Log() << "Authenticating user ...";
    if (!app::User::Instance)
        return Fail(onFailed, "User instance is null");
    if (!network)
        return Fail(onFailed, "Unable to load config file");

    const app::AppConfig& config = app::App::Config();
    const QString& userId = app::User::Instance->connectId;
    platform::TextMap arguments{{"accessToken", accessToken}};
    // An empty token signs in by user id and auth string. The same test picks appcongp or appconfb
    // below, so the two choices have to stay in step.
    if (accessToken.isEmpty()) {
        const QString secret = app::Base64::Decode(config.appauth).value_or(QString());
        arguments = {{"userId", userId}, {"auth", Security::AuthString(userId, secret)}};
    }
    const auto onAuthenticated = [onSuccess](std::shared_ptr<platform::GameClient> authenticated) {
        client = std::move(authenticated);
        // The sign-out goes through the clock so that it does not run inside the client's own
        // signal; both registrations are tied to the session.
        client->sessionEnded.Add(Session(),
                                 [] { core::Clock::Current().After(0, Session(), EndRefusedSession); });
        if (InDevelopmentServer) {
            core::Log() << "Using Development Server IP :" << ServerIpAddress << ServerPort;
            client->GetMultiplayer().UseDevelopmentServer(ServerIpAddress, ServerPort);
        }
        onSuccess();
    };
    const auto onRefused = [onFailed](const platform::ServiceError& error) {
        const QString reason = error.code + ' ' + error.message;
        core::LogError() << reason;
        Fail(onFailed, reason);
    };
    network->Game().Authenticate(config.ioappid, accessToken.isEmpty() ? config.appcongp : config.appconfb,
                                 arguments, {Session(), onAuthenticated, onRefused});
}

// The order matters: ResetConnection resets the leaderboards, which may store the rank under
// oldRankKey, so the key is deleted only afterwards. ClearInventory is needed because the vault is
// part of RunState and outlives ForgetPlayer.
void PIO::LogOut() {
    ResetConnection(true, true, true);
    if (client)
        client->Logout();
    // Beyond the sign-in flags, whatever belonged to this player goes too: the next player to sign in on the
    // device would otherwise be shown and offered this player's inventory, seat, choices and rank, and their
    // rank badge would compare with this player's rank.
    platform::Settings::DeleteKey(LeaderboardData::oldRankKey);
    Vault().ClearInventory();
    ForgetPlayer();
}

void PIO::EndRefusedSession() {
    // IsLoggingOut keeps a second signal, or one that arrives during a sign-out, from starting
    // another.
    if (IsLoggingOut || !client)
        return;
    core::LogError() << "The game service has ended the session";
    IsLoggingOut = true;
    SingletonAuth::SignOutUser();
    app::SingletonLoading::Get().LoadScene(app::EnumScene::SceneAuth, "Signing out");
}

// Leaves the client, the network and RunState in place. A static field that belongs to the player
// has to be put back here, or it would carry over to the next sign-in.
void PIO::ForgetPlayer() {
    current<SessionState>.reset();
    currentRoom.reset();
    firstLoadObject.reset();
    userSitNo = noSeat;
    userIsDealer = userHasAllIn = userHasTurn = userHasFolded = false;
    userCheckOrFold = userCallAny = userAllIn = false;
    // The player's own choices.
    selectedCardMode = app::EnumCardMode::OpenAll;
    HideEmpty = HideFull = false;
    FirstAppRun = true;
    InventoryLoaded = InDevelopmentServer = false;
}

// Static fields outlive a PIO object, so a new one needs its default set here or in ForgetPlayer.
void PIO::ForgetEverything() {
    ForgetPlayer();
    current<RunState>.reset();
    StaticObject::Reset();
    LastGameType = app::EnumGameType::QiuQiu;
    LastRoomStatus = app::EnumRoomStatus::Free;
    LevelLast = 0;
    gameConnection.reset();
    client.reset();
    network = nullptr;
    providers = nullptr;
    app::Levels::SetLevelTable({});
    Security::appToken.clear();
    DisconnectOnPurpose = IsLoggingOut = ShopItemLoaded = MessageLoaded = false;
    isWeb = isStandAlone = useSecureRequest = recovery = sandbox = false;
    isMobile = true;
    ServerIpAddress = "127.0.0.1";
    ServerPort = protocol::DefaultPort;
}

void PIO::Send(const protocol::Message& message) {
    if (!gameConnection)
        core::LogError() << "Connection is null";
    else if (!gameConnection->Connected())
        core::LogError() << "Connection not connected";
    else
        gameConnection->Send(message);
}

// resetRoom has an effect only together with game. With game false and service true, just the
// reward room is disconnected.
void PIO::ResetConnection(bool game, bool service, bool resetRoom) {
    if (service)
        Rewards().DisconnectReward();
    if (!game)
        return;
    if (resetRoom)
        currentRoom.reset();
    // Callbacks of a join still under way are dropped before the connection closes, and the flag
    // is set before Disconnect so that it already holds for whatever the disconnect triggers.
    Get<SessionState>().join.DropAll();
    if (gameConnection && gameConnection->Connected()) {
        DisconnectOnPurpose = true;
        gameConnection->Disconnect();
    }
    Leaderboards().Reset();
}

// Starting a join drops the callbacks of the previous one, so a late answer to an abandoned join
// is not acted on. The caller registers the new callbacks under the returned owner.
const core::Trackable* PIO::BeginJoin() {
    core::CallbackScope& join = Get<SessionState>().join;
    join.DropAll();
    return &join.Owner();
}

app::EnumRoomStatus PIO::RoomStatus(app::EnumRoomStatus fallback) {
    return currentRoom ? app::Util::GetEnumValue<app::EnumRoomStatus>(currentRoom->status) : fallback;
}

EnumScene PIO::CurrentScene() {
    return app::Util::GetEnumValue<EnumScene>(engine::SceneManager().ActiveName());
}

// Every scene but these three counts as a game scene, so a new menu scene has to be added here.
bool PIO::IsGameScene() {
    const EnumScene scene = CurrentScene();
    return scene != EnumScene::SceneAuth && scene != EnumScene::SceneMenu && scene != EnumScene::SceneHoldem;
}

} // namespace backend
