#include "service/rewards/RewardRoom.h"

#include "service/Context.h"

namespace service {

void RewardRoom::OnJoined(Member& member) {
    const bool isNew = !context.accounts.Load(member.connectId).Contains("Chips");
    member.Send(Message("LOGIN", true, isNew, isNew ? WelcomeChips : 0.0));
}

void RewardRoom::OnMessage(Member& member, const Message& message) {
    const auto fail = [&](const QString& reason) { member.Send(Message(message.Type(), false, reason)); };
    const auto handler = handlers.find(message.Type());
    if (handler == handlers.end())
        return fail("Unknown request");
    try {
        member.Send(context.database.Transaction([&] {
            context.accounts.RequireNotSuspended(member.connectId);
            return handler->second({context, member.connectId, message});
        }));
    } catch (const Refused& refusal) {
        fail(refusal.what());
    } catch (const protocol::MalformedMessage&) {
        fail("Invalid request");
    }
}

} // namespace service
