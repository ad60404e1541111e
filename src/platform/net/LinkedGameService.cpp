/*
 * Offers rooms, records, vault, achievements and leaderboards as thin layers over the service's
 * named operations. Authenticate logs in over the service's channel and builds a client from the
 * reply, which supplies the user id and the session token. The client owns the session and its
 * parts keep references to it, so they share one channel and see a changed token at once.
 * Arguments travel as a DatabaseObject, and a reader turns the reply into the result type. Joining
 * a room differs: it runs over a channel of its own, whose link then becomes the room's.
 */
#include "platform/net/LinkedGameService.h"

#include "platform/net/LinkedConnection.h"
#include "platform/net/SocketTransport.h"

#include <list>

namespace platform {
namespace {

using protocol::DatabaseArray;
using protocol::DatabaseValue;
using protocol::Pack;
namespace operation = protocol::operation;

// What the parts of one client share.
struct Session {
    std::shared_ptr<RequestChannel> channel;
    QString connectUserId;
    QString token;

    // From wraps the caller's typed callbacks into callbacks for a raw reply, with read making the
    // conversion, so a service method needs to state only its operation, arguments and reader.
    template <class... Results, class Read>
    void Call(const QString& name, const DatabaseObject& arguments, const Callbacks<Results...>& callbacks,
              Read read) const {
        channel->Call(name, token, arguments, callbacks.template From<DatabaseObject>(read));
    }
};

void ReadNothing(const DatabaseObject&) {}

// A reader for a reply that is a list, given the reader of one element.
template <class Read>
auto ListOf(Read read) {
    // The element type is whatever read returns: ListOf(ReadEntry) gives a vector of
    // LeaderboardEntry. Inside decltype the reply is not read; it only serves as an argument of
    // the right type, since elements are DatabaseObjects too.
    return [read](const DatabaseObject& reply) {
        std::vector<decltype(read(reply))> list;
        for (const DatabaseValue& element : reply.GetArray("list"))
            list.push_back(read(element.ToObject()));
        return list;
    };
}

class LinkedMultiplayer final : public Multiplayer, private core::Trackable {
public:
    LinkedMultiplayer(const Session& session, std::shared_ptr<protocol::Transport> transport)
        : session(session), transport(std::move(transport)) {}

    void ListRooms(const QString& roomType, const TextMap& criteria, int limit, int offset,
                   Callbacks<std::vector<RoomInfo>> callbacks) override {
        session.Call(operation::ListRooms,
                     {{"type", roomType}, {"criteria", Pack(criteria)}, {"limit", limit}, {"offset", offset}},
                     callbacks, ListOf([](const DatabaseObject& room) {
                         return RoomInfo{room.GetString("id"), room.GetString("type"),
                                         protocol::UnpackTextMap(room.GetArray("data"))};
                     }));
    }

    void CreateJoinRoom(const RoomRequest& request,
                        Callbacks<std::shared_ptr<Connection>> callbacks) override {
        // Each join needs a channel of its own because a successful one gives its link away. A
        // std::list keeps this iterator valid while other joins are added or erased, so both
        // callbacks can capture it.
        const auto join = joins.emplace(joins.end(), transport);
        const auto onJoined = [this, join, callbacks](const DatabaseObject&) {
            // The link has to be taken out before the erase, which destroys the channel. The
            // caller is told last, when the list no longer holds this join and may be changed
            // again.
            const auto connection = std::make_shared<LinkedConnection>(join->ReleaseLink());
            joins.erase(join);
            callbacks.Succeed(connection);
        };
        const auto onRefused = [this, join, callbacks](const ServiceError& error) {
            joins.erase(join);
            callbacks.Fail(error);
        };
        join->Call(operation::JoinRoom, session.token,
                   {{"id", request.roomId},
                    {"type", request.roomType},
                    {"visible", request.visible},
                    {"roomData", Pack(request.roomData)},
                    {"joinData", Pack(request.joinData)}},
                   {this, onJoined, onRefused});
    }

    void UseDevelopmentServer(const QString& host, int port) override {
        QUrl url("http:");
        url.setHost(host);
        url.setPort(port);
        // Only joins begun from now on use the new server. Those under way hold their own share of
        // the old transport, and ListRooms keeps to the session's channel.
        transport = std::make_shared<SocketTransport>(url);
    }

private:
    const Session& session;
    std::shared_ptr<protocol::Transport> transport;
    std::list<RequestChannel> joins;
};

class LinkedDatabase final : public PlayerDatabase {
public:
    explicit LinkedDatabase(const Session& session) : session(session) {}

    void LoadKeys(const QString& table, const QStringList& keys, Callbacks<Records> callbacks) override {
        CallForRecords(operation::Load, {{"table", table}, {"keys", Pack(keys)}}, callbacks);
    }

    void LoadKeysOrCreate(const QString& table, const QStringList& keys,
                          Callbacks<Records> callbacks) override {
        // Gives one record per requested key, in the order of the keys, whatever the order of the
        // reply. For keys "a" and "b" with only "b" found, the result is a fresh record marked
        // with the table and "a", then the stored "b". Nothing is sent to the service for the
        // fresh record.
        LoadKeys(table, keys, callbacks.From<Records>([table, keys](const Records& found) {
            Records records;
            for (const QString& key : keys) {
                const auto stored = std::ranges::find(found, key, &DatabaseObject::Key);
                if (stored != found.end())
                    records.push_back(*stored);
                else
                    records.emplace_back().MarkStored(table, key, 0);
            }
            return records;
        }));
    }

    void LoadMyPlayerObject(Callbacks<DatabaseObject> callbacks) override {
        LoadOrCreate(protocol::table::PlayerObjects, session.connectUserId, callbacks);
    }

    void LoadRange(const QString& table, const QString& index, const DatabaseValue& value, int limit,
                   Callbacks<Records> callbacks) override {
        CallForRecords(operation::LoadRange,
                       {{"table", table}, {"index", index}, {"value", value}, {"limit", limit}}, callbacks);
    }

    // Each record is packed whole, with the paths that changed beside it under "changed". The two
    // options apply to the whole batch and so are sent once.
    void SaveChanges(const Records& records, SaveOptions options, Callbacks<Records> callbacks) override {
        DatabaseArray list;
        for (const DatabaseObject& record : records)
            list << protocol::PackRecord(record).Set("changed", Pack(record.ChangedPaths()));
        CallForRecords(
            operation::Save,
            {{"list", list}, {"lock", options.optimisticLock}, {"overwrite", options.fullOverwrite}},
            callbacks);
    }

    void DeleteKeys(const QString& table, const QStringList& keys, Callbacks<> callbacks) override {
        session.Call(operation::Delete, {{"table", table}, {"keys", Pack(keys)}}, callbacks, ReadNothing);
    }

private:
    void CallForRecords(const QString& name, const DatabaseObject& arguments,
                        const Callbacks<Records>& callbacks) const {
        session.Call(name, arguments, callbacks, ListOf(protocol::UnpackRecord));
    }

    const Session& session;
};

class LinkedVault final : public Vault {
public:
    explicit LinkedVault(const Session& session) : session(session) {}

    void Refresh(Callbacks<std::vector<VaultItem>> callbacks) override {
        session.Call(operation::RefreshVault, {}, callbacks, ListOf([](const DatabaseObject& item) {
                         return VaultItem{item.GetString("id"), item.GetString("itemKey"),
                                          item.GetDateTime("purchaseDate"), item.GetObject("properties")};
                     }));
    }

    void GetBuyDirectInfo(const QString& provider, const TextMap& arguments, const QString& itemKey,
                          Callbacks<TextMap> callbacks) override {
        session.Call(
            operation::BuyDirectInfo,
            {{"provider", provider}, {"arguments", Pack(arguments)}, {"itemKey", itemKey}}, callbacks,
            [](const DatabaseObject& reply) { return protocol::UnpackTextMap(reply.GetArray("info")); });
    }

    void UseBuyInfo(const QString& provider, const TextMap& arguments, Callbacks<> callbacks) override {
        session.Call(operation::UseBuyInfo, {{"provider", provider}, {"arguments", Pack(arguments)}},
                     callbacks, ReadNothing);
    }

private:
    const Session& session;
};

class LinkedAchievements final : public Achievements, private core::Trackable {
public:
    LinkedAchievements(const Session& session, QUrl baseUrl)
        : session(session), baseUrl(std::move(baseUrl)) {}

    void Refresh(Callbacks<> callbacks) override {
        // The channel is shared and can outlive this object, so the reader that captures it is
        // guarded by its lifetime. The caller gets no value here and reads the outcome from
        // MyAchievements.
        session.Call(operation::Achievements, {}, callbacks,
                     Guard([this](const DatabaseObject& reply) { Store(reply); }));
    }

    // The next successful Refresh replaces the vector's contents, so references to single
    // definitions must not be kept across it.
    const std::vector<AchievementDefinition>& MyAchievements() const override { return definitions; }

private:
    void Store(const DatabaseObject& reply) {
        // The list is complete before it is assigned, so an exception while reading an entry
        // leaves the earlier definitions in place. Images are resolved against the base URL: a
        // relative "a.png" gets the service's address in front, while an absolute URL stays as it
        // is.
        definitions = ListOf([this](const DatabaseObject& entry) {
            return AchievementDefinition{
                entry.GetString("id"), entry.GetString("title"), entry.GetString("description"),
                baseUrl.resolved(entry.GetString("image")).toString(), entry.GetInt("progressGoal")};
        })(reply);
    }

    const Session& session;
    QUrl baseUrl;
    std::vector<AchievementDefinition> definitions;
};

class LinkedLeaderboards final : public Leaderboards {
public:
    explicit LinkedLeaderboards(const Session& session) : session(session) {}

    void GetTop(const QString& group, const QString& board, int start, int count, const QStringList& filter,
                Callbacks<Entries> callbacks) override {
        session.Call(operation::LeaderboardTop, Page(group, board, start, count).Set("filter", Pack(filter)),
                     callbacks, ListOf(ReadEntry));
    }

    void GetNeighbourhood(const QString& group, const QString& board, int start, int count,
                          Callbacks<Entries> callbacks) override {
        session.Call(operation::LeaderboardNeighbourhood, Page(group, board, start, count), callbacks,
                     ListOf(ReadEntry));
    }

    void Set(const QString& group, const QString& board, qint64 score,
             Callbacks<LeaderboardEntry> callbacks) override {
        // The reply is the single entry itself, not a list, so ReadEntry is passed without ListOf.
        session.Call(operation::LeaderboardSet, {{"group", group}, {"board", board}, {"score", score}},
                     callbacks, ReadEntry);
    }

private:
    static DatabaseObject Page(const QString& group, const QString& board, int start, int count) {
        return {{"group", group}, {"board", board}, {"start", start}, {"count", count}};
    }

    // The score is read as 64 bits, the width in which Set sends it.
    static LeaderboardEntry ReadEntry(const DatabaseObject& entry) {
        return {entry.GetString("player"), static_cast<quint32>(entry.GetInt("rank")),
                entry.GetInt64("score")};
    }

    const Session& session;
};

class LinkedClient final : public GameClient, private core::Trackable {
public:
    // The parameter is called opened so that session in the initialisers means the member. The
    // parts keep references to what they are given here, and the parameter is gone once the
    // constructor returns.
    LinkedClient(Session opened, const std::shared_ptr<protocol::Transport>& transport)
        : session(std::move(opened)), multiplayer(session, transport),
          achievements(session, transport->BaseUrl()) {
        // An empty token means that Logout has run. A refusal that arrives after it, say for a
        // call still under way, is then expected and not reported as an ended session.
        session.channel->sessionRefused.Add(this, [this] {
            if (!session.token.isEmpty())
                sessionEnded.Emit();
        });
    }

    const QString& ConnectUserId() const override { return session.connectUserId; }
    // The service forgets the token too, so that a copy of it opens nothing.
    void Logout() override {
        // The order matters: Call encodes the frame with the token before it returns, so clearing
        // it afterwards does not affect this request. Cleared first, the service would not learn
        // which session to end. The empty callbacks mean that nobody waits for the outcome.
        session.Call(operation::Logout, {}, Callbacks<>{}, ReadNothing);
        session.token.clear();
    }

    Multiplayer& GetMultiplayer() override { return multiplayer; }
    PlayerDatabase& GetDatabase() override { return database; }
    Vault& GetVault() override { return vault; }
    Achievements& GetAchievements() override { return achievements; }
    Leaderboards& GetLeaderboards() override { return leaderboards; }

private:
    // Must stay the first member: members are built in declaration order and destroyed in reverse,
    // so the session exists for as long as the parts that refer to it.
    Session session;
    LinkedMultiplayer multiplayer;
    LinkedAchievements achievements;
    LinkedDatabase database{session};
    LinkedVault vault{session};
    LinkedLeaderboards leaderboards{session};
};

} // namespace

LinkedGameService::LinkedGameService(std::shared_ptr<protocol::Transport> serviceTransport, QString deviceKey)
    : transport(std::move(serviceTransport)), channel(std::make_shared<RequestChannel>(transport)),
      deviceKey(std::move(deviceKey)) {}

void LinkedGameService::Authenticate(const QString& gameId, const QString& connectionId,
                                     const TextMap& arguments,
                                     Callbacks<std::shared_ptr<GameClient>> callbacks) {
    // The channel holds this callback, so the callback must not keep the channel alive.
    const auto makeClient = [transport = transport,
                             channel = std::weak_ptr(channel)](const DatabaseObject& reply) {
        // Locking gives the client a share in the channel, which keeps it open for calls even if
        // the service object goes first.
        return std::make_shared<LinkedClient>(
            Session{channel.lock(), reply.GetString("connectUserId"), reply.GetString("session")}, transport);
    };
    // No session exists yet, so the token is empty. The channel therefore does not count this call
    // among those with a session, and a refused login does not raise sessionRefused.
    channel->Call(operation::Authenticate, {},
                  {{"gameId", gameId},
                   {"connectionId", connectionId},
                   {"arguments", Pack(arguments)},
                   {"device", deviceKey}},
                  callbacks.From<DatabaseObject>(makeClient));
}

} // namespace platform
