#pragma once

// The app's gateway to its services. It owns the signed-in client and the table connection, and keeps the
// state that menu, tables and popups share. Each further duty has a class of its own:
//
//     PIO::Catalogue()     the rooms of every game      StaticObject   quick seat, entering a room
//     PIO::Rewards()       bonuses, claims, purchases   TableJoin      joining the current room
//     PIO::Friends()       the friend list              PlayerStore    player records
//     PIO::Vault()         products and paid orders     Pictures       downloaded pictures
//     PIO::Messages()      inbox and release notes      Http           posts to the web service
//     PIO::Leaderboards()  rankings                     app::Levels    levels by experience
//
// Whoever passes a callback to any of them ties it to an owner with Guard.

#include "app/model/Room.h"
#include "app/util/Generic.h"
#include "platform/net/GameService.h"
#include "protocol/MessageSpec.h"

#include <array>

namespace platform {
class Network;
struct Providers;
} // namespace platform

namespace backend {

class FriendStore;
class Inbox;
class LeaderboardData;
class RewardRoom;
class RoomCatalogue;
class ShopVault;

// The state below starts afresh when a PIO is made and is let go when it ends.
class PIO : public core::Trackable {
public:
    // With no network, as in a table that only draws, every request fails.
    explicit PIO(platform::Network* network = nullptr, platform::Providers* providers = nullptr);
    ~PIO() override;

    static inline core::Ref<PIO> Instance;
    static inline platform::Network* network = nullptr;
    static inline platform::Providers* providers = nullptr;
    // Null until the first sign-in.
    static inline std::shared_ptr<platform::GameClient> client;

    static RoomCatalogue& Catalogue();
    static RewardRoom& Rewards();
    static FriendStore& Friends();
    static ShopVault& Vault();
    static Inbox& Messages();
    static LeaderboardData& Leaderboards();

    // Authenticates app::User and prepares the room catalogue. The token is empty for a Play Games player.
    static void UserLogin(const QString& accessToken, app::OnCallback onSuccess, app::OnFailed onFailed,
                          app::OnCallbackLoading onProgress = {});
    // Leaves nothing of the player behind, and drops the answers still on their way. What the menu goes
    // back to and the quick seat's ranking stay for the next player.
    static void LogOut();
    // The service no longer takes the session: back to the sign-in, as after signing out.
    static void EndRefusedSession();
    // The owner of requests that end with the sign-in.
    static const core::Trackable* Session();

    // Sends on the table connection a message of the declaration, each value named as it declares, as in
    // Send<wire::PlaceBet>("area"_f = area, "stake"_f = stake); the compiler checks names, kinds and count
    // against it. With no connection open it only logs.
    template <const protocol::MessageSpec& Spec, class... Values>
    requires(Spec.direction == protocol::ToRoom &&
             protocol::Nameable<Spec, Values...>) static void Send(const Values&... values) {
        Send(protocol::Build<Spec>(values...));
    }
    static void Send(const protocol::Message& message);
    // `game` closes the table connection, `service` the reward room.
    static void ResetConnection(bool game, bool service, bool resetRoom = true);
    // Gives up the table join that is under way, and returns the owner of the next one.
    static const core::Trackable* BeginJoin();

    static app::EnumRoomStatus RoomStatus(app::EnumRoomStatus fallback = app::EnumRoomStatus::Free);

    static app::EnumScene CurrentScene();
    static bool IsMenuScene() { return CurrentScene() == app::EnumScene::SceneMenu; }
    static bool IsGameScene();
    static bool IsQiuQiuScene() {
        return CurrentScene() == app::EnumScene::SceneQiuQiu || IsQiuQiuPremiumScene();
    }
    static bool IsQiuQiuPremiumScene() { return CurrentScene() == app::EnumScene::SceneQiuQiuPremium; }
    static bool IsMiniGameScene() { return IsQiuQiuScene(); }
    static bool IsGapleScene() { return CurrentScene() == app::EnumScene::SceneGaple; }
    static bool IsBaccaratScene() { return CurrentScene() == app::EnumScene::SceneBaccarat; }
    static bool IsHighLowScene() { return CurrentScene() == app::EnumScene::SceneHighLow; }
    static bool IsBCemeScene() { return CurrentScene() == app::EnumScene::SceneBCeme; }
    static bool IsBQiuScene() { return CurrentScene() == app::EnumScene::SceneBQiu; }
    static bool IsBDaduScene() { return CurrentScene() == app::EnumScene::SceneBDadu; }
    static bool IsTexasScene() { return CurrentScene() == app::EnumScene::SceneTexas; }
    static bool IsCusScene() { return CurrentScene() == app::EnumScene::SceneCus; }

    // The table.
    static inline app::RoomPtr currentRoom;
    static inline std::shared_ptr<platform::Connection> gameConnection;
    // Set when the app itself closed the table connection, so that no disconnect dialog shows.
    static inline bool DisconnectOnPurpose = false;
    static constexpr std::array<int, 8> sitAngles{0, 45, 90, 135, 180, 225, 270, 315};

    // The player at that table; seats count from 1.
    static constexpr int noSeat = -1;
    static inline int userSitNo = noSeat;
    static inline bool userIsDealer = false;
    static inline bool userHasAllIn = false;
    // The player takes part in the current round.
    static inline bool userHasTurn = false;
    static inline bool userHasFolded = false;
    // What the player chose ahead of the next turn.
    static inline bool userCheckOrFold = false;
    static inline bool userCallAny = false;
    static inline bool userAllIn = false;
    static inline app::EnumCardMode selectedCardMode = app::EnumCardMode::OpenAll;

    // What the menu goes back to, which outlives a sign-out.
    static inline app::EnumGameType LastGameType = app::EnumGameType::QiuQiu;
    static inline app::EnumRoomStatus LastRoomStatus = app::EnumRoomStatus::Free;
    static inline int LevelLast = 0;
    static inline bool HideEmpty = false;
    static inline bool HideFull = false;

    // Set by the menu's sign-out, so that the sign-in scene skips its start-up checks.
    static inline bool IsLoggingOut = false;
    static inline bool FirstAppRun = true;
    static inline bool InventoryLoaded = false;
    static inline bool ShopItemLoaded = false;
    static inline bool MessageLoaded = false;
    // The player's record as the sign-in loaded it, kept for the first refresh.
    static inline std::optional<protocol::DatabaseObject> firstLoadObject;

    static inline bool isWeb = false;
    // Every build but the web's.
    static inline bool isMobile = true;
    static inline bool isStandAlone = false;
    static inline bool useSecureRequest = false;

    // Developer switches.
    static inline bool recovery = false;
    static inline bool sandbox = false;
    static inline bool InDevelopmentServer = false;
    static inline QString ServerIpAddress;
    static inline int ServerPort = 0;

private:
    static void ConnectIO(const QString& accessToken, app::OnCallback onSuccess, app::OnFailed onFailed);
    static void ForgetPlayer();
    static void ForgetEverything();
};

} // namespace backend
