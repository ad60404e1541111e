#pragma once

// The private room through which a player asks for every credit outside a table. Each request is one
// transaction and gets one answer of its own type, whose first value tells success.

#include "service/rooms/Room.h"

#include <map>

namespace service {

struct RewardRequest {
    Context& context;
    const QString& player;
    const Message& message;

    template <class... Values>
    Message Success(const Values&... values) const {
        return Message(message.Type(), true, values...);
    }
};

// By message type. A handler gives the answer, or throws Refused with the reason.
using RewardHandlers = std::map<QString, std::function<Message(const RewardRequest&)>>;

// Free chips, adverts, the login bonus, premium golds.
void AddBonusRequests(RewardHandlers& handlers);
// Achievements, purchases, sending chips, registration.
void AddAccountRequests(RewardHandlers& handlers);

// What the first free chips of a new player come to: fifty of the smallest buy-ins.
inline constexpr double WelcomeChips = 5'000'000;

class RewardRoom final : public Room {
public:
    static inline const QString TypeName = "iorwd";

    RewardRoom(RoomSetup setup, const RewardHandlers& handlers)
        : Room(setup), context(setup.context), handlers(handlers) {}

private:
    void OnJoined(Member& member) override;
    void OnMessage(Member& member, const Message& message) override;
    bool IsTable() const override { return false; }

    Context& context;
    const RewardHandlers& handlers;
};

} // namespace service
