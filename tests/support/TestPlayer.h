#pragma once

// A signed-in player on a device of their own, who talks to the service through the app's real client.

#include "platform/net/Network.h"
#include "protocol/Rewards.h"
#include "support/Heard.h"

#include <stdexcept>

namespace support {

// Lets time pass until the condition holds; false when it never did.
using Wait = std::function<bool(const std::function<bool()>&)>;

// How a call ended: with its value, or with an error whose code is not empty.
template <class T>
struct Outcome {
    T value{};
    platform::ServiceError error;
};

// Makes a call that takes Callbacks<T> (or, with no T, Callbacks<>) and waits for its end.
template <class... T, class Start>
auto Await(const Wait& wait, Start start) {
    Outcome<std::tuple_element_t<0, std::tuple<T..., std::monostate>>> outcome;
    const core::Trackable owner;
    bool done = false;
    start(platform::Callbacks<T...>(
        &owner,
        [&](T... value) {
            ((outcome.value = std::move(value)), ...);
            done = true;
        },
        [&](const platform::ServiceError& error) {
            outcome.error = error;
            done = true;
        }));
    if (!wait([&] { return done; }))
        throw std::runtime_error("a call was never answered");
    return outcome;
}

// A place in a room, with everything that the room has sent to it.
class TestSeat : public core::Trackable {
public:
    TestSeat(std::shared_ptr<platform::Connection> connection, Wait wait);

    // What the app would send, as the app builds it: the compiler checks the values against the declaration.
    template <const protocol::MessageSpec& Spec, class... Values>
    requires(Spec.direction == protocol::ToRoom &&
             protocol::Nameable<Spec, Values...>) void Send(const Values&... values) {
        connection->Send(protocol::Build<Spec>(values...));
    }
    // Waits for the first message of this type that no earlier call gave. Throws when none comes, and when
    // the one that comes does not fit the declaration.
    Heard Next(const protocol::MessageSpec& spec) { return Heard(spec, Next(spec.Type())); }
    protocol::Message Next(const QString& type);
    // Sends a request and waits for the answer of the same type.
    template <const protocol::MessageSpec& Spec, class... Values>
    Heard Ask(const protocol::MessageSpec& answer, const Values&... values) {
        Send<Spec>(values...);
        return Next(answer);
    }
    std::vector<Heard> All(const protocol::MessageSpec& spec) const;
    std::vector<protocol::Message> All(const QString& type) const;

    // A request to the reward room, and its answer: the declaration of the same type that the room sends.
    template <const protocol::MessageSpec& Spec, class... Values>
    Heard Claim(const Values&... values) {
        return Ask<Spec>(AnswerTo(Spec), values...);
    }
    static const protocol::MessageSpec& AnswerTo(const protocol::MessageSpec& request);

    std::shared_ptr<platform::Connection> connection;
    std::vector<protocol::Message> messages;

private:
    Wait wait;
    std::map<QString, std::size_t> taken;
};

class TestPlayer {
public:
    // Makes a profile and authenticates with it. Throws when the service refuses.
    TestPlayer(std::shared_ptr<protocol::Transport> transport, Wait wait, const QString& name,
               const QString& provider = "fb");

    template <class... T, class Start>
    auto Await(Start start) const {
        return support::Await<T...>(wait, std::move(start));
    }

    // The records that exist among these, as the service shows them to this player.
    std::vector<protocol::DatabaseObject> Load(const QString& table, const QStringList& keys);

    // A form post to a path of the web service, or any other request, from this player's device.
    protocol::HttpResponse Post(const QString& path, const protocol::TextMap& fields = {});
    protocol::HttpResponse Fetch(const protocol::HttpRequest& request);

    // Throws when the join is refused, with the error's code as the text.
    std::unique_ptr<TestSeat> Join(const QString& roomId, const QString& roomType,
                                   const protocol::TextMap& roomData = {},
                                   const protocol::TextMap& joinData = {});
    std::unique_ptr<TestSeat> JoinRewardRoom() { return Join({}, "iorwd"); }

    Wait wait;
    QString deviceKey;
    platform::Network network;
    platform::ProfileSession session;
    // The connect id.
    QString id;
    std::shared_ptr<platform::GameClient> client;
};

} // namespace support
