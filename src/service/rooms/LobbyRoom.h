#pragma once

// The chat that everybody in the menu shares.

#include "service/rooms/Room.h"

namespace service {

class LobbyRoom final : public Room {
public:
    static inline const QString RoomId = "lobbychat";
    static inline const QString TypeName = "lobby";

    explicit LobbyRoom(RoomSetup setup);

private:
    void OnJoined(Member& member) override;
    void OnMessage(Member& member, const Message& message) override;
    void OnLeft(Member& member) override;
    bool IsTable() const override { return false; }

    // Administrators chat without the pace that others keep.
    Accounts& accounts;
};

} // namespace service
