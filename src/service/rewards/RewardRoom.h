#pragma once

// The private room through which a player asks for every credit outside a table. Each request is one
// transaction and gets one answer of its own type, whose first value tells success.

#include "protocol/Fields.h"
#include "protocol/Rewards.h"
#include "service/rooms/Room.h"

#include <map>

namespace service {

using protocol::Build;
using namespace protocol::literals;

// The request, read by the names of its declaration.
struct RewardRequest {
    Context& context;
    const QString& player;
    const protocol::Fields& values;
};

// A handler gives the answer, or throws Refused with the reason, which the room sends in the refusal of the
// answer's declaration.
struct RewardHandler {
    const protocol::MessageSpec* request = nullptr;
    const protocol::MessageSpec* answer = nullptr;
    std::function<Message(const RewardRequest&)> handle;
};

// By the request's type, which its answer shares.
using RewardHandlers = std::map<QString, RewardHandler>;
void AddRewardHandler(RewardHandlers& handlers, const protocol::MessageSpec& request,
                      const protocol::MessageSpec& answer,
                      std::function<Message(const RewardRequest&)> handle);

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
