#pragma once

// The base of every room: its members, its listed data and its timers. A room is made by its first join and
// is destroyed after its last member has left; whatever stakes it still holds then go back to their accounts.
//
// Nothing that a hook or a timer throws leaves the room. MalformedMessage and Refused drop the one message;
// anything else closes the room, since its state can no longer be trusted.

#include "service/rooms/Member.h"

namespace service {

struct Context;

struct RoomSetup {
    Context& context;
    QString id;
    QString type;
    bool visible = true;
    // As the first joiner stated it, so not to be trusted.
    TextMap data;
};

class Room : public core::Trackable {
public:
    // A derived constructor throws Refused for data that it does not accept.
    explicit Room(RoomSetup setup);

    const QString& Id() const { return id; }
    const QString& Type() const { return type; }
    bool Visible() const { return visible; }
    // What the room list shows. It starts as the setup's data.
    const TextMap& Data() const { return data; }

    // In the order of joining. Inside OnLeft the leaver is no longer among them.
    std::vector<Member*> Members() const;
    Member* FindMember(const QString& connectId) const;

    void Broadcast(const Message& message, const Member* except = nullptr) const;
    // Ends the member's connection after what was already sent. OnLeft follows later, not inside this call.
    void Kick(Member& member);
    // Ends every connection, later, without OnLeft; stakes go back as last settled.
    void Close();

protected:
    // Throws Refused to turn a player away.
    virtual void CheckJoin(const QString& /*connectId*/) {}
    virtual void OnJoined(Member& member) = 0;
    virtual void OnMessage(Member& member, const Message& message) = 0;
    // Whatever the cause, a second join by the same player included.
    virtual void OnLeft(Member& /*member*/) {}
    // Whether friends are told that a member is here.
    virtual bool IsTable() const { return true; }

    void SetData(const QString& key, const QString& value) { data.Set(key, value); }
    // An id from the members' sequence, for a computer player.
    int NextMemberId() { return ++lastMemberId; }

    // Tells the member who is here, itself included, and the others that it has come in; or the others that
    // it has gone. `own` is what the room tells of it besides. Each player's comings and goings reach the
    // others at most once in a member's chat interval: what happens in between is told at its end, less a
    // visit that began and ended in it. So a player who comes and goes as fast as it can makes the others
    // hear no more of it than of one who chats as fast as the room lets it, and every list ends up right.
    void TellPresence(const Member& member, bool present, std::optional<Message> own = {});

    // Runs the action later, unless the room, or the given owner within it, has gone. The owner of a
    // core::CallbackScope makes a timer that can be cancelled.
    void After(double seconds, std::function<void()> action) { After(seconds, *this, std::move(action)); }
    void After(double seconds, const core::Trackable& owner, std::function<void()> action);

private:
    friend class Rooms;

    void Admit(Identity identity, std::unique_ptr<protocol::Link> link);
    void Receive(Member& member, const QByteArray& bytes);
    void Remove(Member& member);
    void Run(const std::function<void()>& action);

    // A coming or going that the others are to hear of.
    struct Presence {
        int id = 0;
        bool present = false;
        // The message of it that every room sends.
        Message told;
        std::optional<Message> own;
    };
    void Announce(const Presence& change);
    void EndPresenceTurn(const QString& connectId);

    // A room that needs more of the service keeps what it needs of the setup's context itself.
    Context& context;
    QString id;
    QString type;
    bool visible;
    TextMap data;
    std::vector<std::unique_ptr<Member>> members;
    int lastMemberId = 0;
    // Those whom the members have been told are here, by member id, which is also the order of their joining.
    std::map<int, Message> listed;
    // The players whose comings and goings were last told less than an interval ago, with what is to be told
    // at its end.
    std::map<QString, std::vector<Presence>> presenceTurns;
    bool closed = false;
};

} // namespace service
