#pragma once

// A person connected to a room, from the join until the room has heard of their leaving.

#include "protocol/Message.h"
#include "protocol/Transport.h"
#include "service/players/Accounts.h"

namespace service {

using protocol::Message;
using protocol::TextMap;

// A member's lines of chat, and its comings and goings, reach the others at most once in this long.
inline constexpr double ChatIntervalSeconds = 3;

// The identity is the service's own record of the player, after the join data's name and avatar were adopted.
class Member : public core::Trackable, public Identity {
public:
    Member(Identity identity, int id, std::unique_ptr<protocol::Link> link)
        : Identity(std::move(identity)), id(id), link(std::move(link)) {}

    // Counted from 1 within the room, and never used twice there.
    int Id() const { return id; }

    // Does nothing once the connection has ended.
    void Send(const Message& message) const;
    // The same, for a message already encoded for the wire.
    void SendFrame(const QByteArray& frame) const;

    // Whether three seconds have passed since the last line that was let through; if so, this one counts.
    bool TakeChatTurn();

private:
    friend class Room;

    int id;
    std::unique_ptr<protocol::Link> link;
    std::optional<double> lastChat;
};

} // namespace service
