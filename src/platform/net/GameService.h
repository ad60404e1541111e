#pragma once

// The game service as the app sees it: authentication gives a client, and the client gives rooms, the player
// database, the vault, achievements and leaderboards.

#include "core/Signal.h"
#include "platform/net/Callbacks.h"
#include "protocol/Message.h"
#include "protocol/Operations.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

using protocol::DatabaseObject;
using protocol::TextMap;

// A place in a room. Nothing is signalled before the join's callback has run. Letting go of it leaves the
// room.
class Connection : public core::Trackable {
public:
    virtual bool Connected() const = 0;
    virtual void Send(const protocol::Message& message) = 0;
    // No message follows this call; `disconnected` follows later.
    virtual void Disconnect() = 0;

    core::Signal<const protocol::Message&> messageReceived;
    // With the reason. Signalled once, whichever side ended the connection.
    core::Signal<const QString&> disconnected;
};

struct RoomInfo {
    QString id;
    QString roomType;
    TextMap roomData;
};

struct RoomRequest {
    // Empty for a room of the service's choosing.
    QString roomId;
    QString roomType;
    bool visible = true;
    TextMap roomData;
    TextMap joinData;
};

class Multiplayer {
public:
    virtual ~Multiplayer() = default;

    // The visible rooms whose data has the criteria's values. An empty room type stands for every type.
    virtual void ListRooms(const QString& roomType, const TextMap& criteria, int limit, int offset,
                           Callbacks<std::vector<RoomInfo>> callbacks) = 0;
    virtual void CreateJoinRoom(const RoomRequest& request,
                                Callbacks<std::shared_ptr<Connection>> callbacks) = 0;
    // Sends later joins to another game server.
    virtual void UseDevelopmentServer(const QString& host, int port) = 0;
};

struct SaveOptions {
    // Refuses with "StaleVersion" when a record was saved by somebody else since it was loaded.
    bool optimisticLock = false;
    // Replaces the stored record, where otherwise only the changed properties are written.
    bool fullOverwrite = false;
};

class PlayerDatabase {
public:
    using Records = std::vector<DatabaseObject>;

    virtual ~PlayerDatabase() = default;

    // Only the records that exist, in the order of their keys.
    virtual void LoadKeys(const QString& table, const QStringList& keys, Callbacks<Records> callbacks) = 0;
    // One record for each key. A new one is empty, and is stored by its first save.
    virtual void LoadKeysOrCreate(const QString& table, const QStringList& keys,
                                  Callbacks<Records> callbacks) = 0;
    virtual void LoadMyPlayerObject(Callbacks<DatabaseObject> callbacks) = 0;
    // The records that have this value in the index, in the index's order.
    virtual void LoadRange(const QString& table, const QString& index, const protocol::DatabaseValue& value,
                           int limit, Callbacks<Records> callbacks) = 0;
    // All of them or none. Answers with the records as now stored.
    virtual void SaveChanges(const Records& records, SaveOptions options, Callbacks<Records> callbacks) = 0;
    virtual void DeleteKeys(const QString& table, const QStringList& keys, Callbacks<> callbacks) = 0;

    void Load(const QString& table, const QString& key, Callbacks<std::optional<DatabaseObject>> callbacks);
    void LoadOrCreate(const QString& table, const QString& key, Callbacks<DatabaseObject> callbacks);
};

struct VaultItem {
    QString id;
    QString itemKey;
    QDateTime purchaseDate;
    // Those of the product, "Channel" among them.
    DatabaseObject properties;
};

class Vault {
public:
    virtual ~Vault() = default;

    // What the player has paid for and not yet claimed.
    virtual void Refresh(Callbacks<std::vector<VaultItem>> callbacks) = 0;
    // What a provider's payment dialog needs in order to sell one product.
    virtual void GetBuyDirectInfo(const QString& provider, const TextMap& arguments, const QString& itemKey,
                                  Callbacks<TextMap> callbacks) = 0;
    // Hands over a store's proof of a purchase.
    virtual void UseBuyInfo(const QString& provider, const TextMap& arguments, Callbacks<> callbacks) = 0;
};

struct AchievementDefinition {
    QString id;
    QString title;
    QString description;
    QString imageUrl;
    int progressGoal = 0;
};

class Achievements {
public:
    virtual ~Achievements() = default;

    virtual void Refresh(Callbacks<> callbacks) = 0;
    // As of the last successful refresh.
    virtual const std::vector<AchievementDefinition>& MyAchievements() const = 0;
};

struct LeaderboardEntry {
    QString connectUserId;
    // 1 for the best.
    quint32 rank = 0;
    qint64 score = 0;
};

class Leaderboards {
public:
    using Entries = std::vector<LeaderboardEntry>;

    virtual ~Leaderboards() = default;

    // From a position counted from 0; with a filter, among those players only.
    virtual void GetTop(const QString& group, const QString& board, int start, int count,
                        const QStringList& filter, Callbacks<Entries> callbacks) = 0;
    // From a position counted from the player's own entry, negative above it.
    virtual void GetNeighbourhood(const QString& group, const QString& board, int start, int count,
                                  Callbacks<Entries> callbacks) = 0;
    virtual void Set(const QString& group, const QString& board, qint64 score,
                     Callbacks<LeaderboardEntry> callbacks) = 0;
};

// An authenticated player's access to the service.
class GameClient {
public:
    virtual ~GameClient() = default;

    virtual const QString& ConnectUserId() const = 0;
    // Every later call fails with "InvalidAuth".
    virtual void Logout() = 0;

    // The service has refused this client's session: it ended, after a long time without use, or elsewhere.
    core::Signal<> sessionEnded;

    virtual Multiplayer& GetMultiplayer() = 0;
    virtual PlayerDatabase& GetDatabase() = 0;
    virtual Vault& GetVault() = 0;
    virtual Achievements& GetAchievements() = 0;
    virtual Leaderboards& GetLeaderboards() = 0;
};

class GameService {
public:
    virtual ~GameService() = default;

    // The arguments are "userId" and "auth", or "accessToken".
    virtual void Authenticate(const QString& gameId, const QString& connectionId, const TextMap& arguments,
                              Callbacks<std::shared_ptr<GameClient>> callbacks) = 0;
};

} // namespace platform
