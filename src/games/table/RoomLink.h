#pragma once

// A table's tie to its room: joining, the queue of messages and their dispatch at the fixed step, the lost
// connection, and the latency probe.

#include "core/Log.h"
#include "games/table/Games.h"
#include "protocol/MessageSpec.h"

#include <QHash>
#include <QSet>

namespace games {

class RoomLink : public Component {
public:
    // Reads the whole message first and draws afterwards, so that a MalformedMessage changes nothing.
    using Handler = std::function<void(const Message&)>;

    using Component::Component;

    // A later handler replaces an earlier one of its type.
    void On(const QString& type, Handler handler) { handlers[type] = std::move(handler); }
    void On(const protocol::MessageSpec& spec, Handler handler);
    void Forget(const protocol::MessageSpec& spec) { handlers.remove(spec.Type()); }
    // A message of this type that does not fit, or that its handler fails on, is a note in the debug log
    // rather than an error.
    void NoteFailuresOf(const protocol::MessageSpec& spec) { notedFailures.insert(spec.Type()); }
    QStringList Types() const { return handlers.keys(); }

    // What arrives of these types is checked against its declaration before any handler reads it, and a
    // message that does not fit is dropped alone. A later declaration of a type replaces an earlier one.
    template <std::size_t Count>
    void Declare(const std::array<const protocol::MessageSpec*, Count>& specs) {
        for (const protocol::MessageSpec* spec : specs)
            Declare(*spec);
    }
    void Declare(const protocol::MessageSpec& spec);
    // Nothing for a type that is not declared.
    const protocol::MessageSpec* Declaration(const QString& type) const { return declarations.value(type); }

    // Whether there is a signed-in player and a room to join.
    static bool CanJoin();
    // Joins PIO::currentRoom, unseated.
    void LoadRoom(bool visibleInListRoom = true);
    // Queues a message for the next fixed step.
    void HandleMessage(const Message& message) {
        msgList.push_back(message);
        KeepTheLoopAwake(true);
    }
    // Closes the connection, tells the player the text of `key`, and then goes back to the lobby.
    static void ForcedLeave(const QString& key);

    void SendPing();
    // The last round trip, in milliseconds.
    double Latency() const { return latency; }

    // Before each join, also after a lost connection, and once it has succeeded.
    core::Signal<> onJoining;
    core::Signal<> onJoined;
    bool logsUnknownTypes = true;
    // Whether each answer to the probe is logged, whether a message from the room puts the low-connection
    // warning away, and whether a failed join is an error rather than a note.
    bool logsLatency = true;
    bool resetsLowConnection = true;
    bool joinFailureIsError = false;

private:
    void OnCreated() override;
    void OnFixedStep() override;
    void HandleDisconnect(const QString& reason);
    void HandlePing();
    QDebug LogFailure(const QString& type) const {
        return notedFailures.contains(type) ? core::Log() : core::LogError();
    }

    QHash<QString, Handler> handlers;
    QHash<QString, const protocol::MessageSpec*> declarations;
    QSet<QString> notedFailures;
    std::vector<Message> msgList;
    double pingTime = core::Clock::Current().Now();
    double latency = 0;
};

} // namespace games
