/*
 * Receives reward requests, finds the handler by message type and sends its answer or a refusal.
 * OnMessage reads the fields first, then checks suspension and runs the handler in one
 * transaction.
 */
#include "service/rewards/RewardRoom.h"

#include "service/Context.h"

namespace service {

void AddRewardHandler(RewardHandlers& handlers, const protocol::MessageSpec& request,
                      const protocol::MessageSpec& answer,
                      std::function<Message(const RewardRequest&)> handle) {
    if (request.type != answer.type || request.direction != protocol::ToRoom ||
        answer.direction != protocol::ToTable)
        throw std::logic_error("a reward's answer has the type of its request");
    // Only the addresses of the declarations are kept, so they must outlive the map. A second
    // handler for a type replaces the first.
    handlers[request.Type()] = {&request, &answer, std::move(handle)};
}

void RewardRoom::OnJoined(Member& member) {
    // This only tells the app what to expect; the chips are credited by the first claim of free
    // chips.
    const bool isNew = !context.accounts.Load(member.connectId).Contains("Chips");
    member.Send(Build<protocol::rewards::Login>(true, "new"_f = isNew,
                                                "welcome chips"_f = isNew ? WelcomeChips : 0.0));
}

// A request that does not fit its declaration is refused before its handler reads it.
void RewardRoom::OnMessage(Member& member, const Message& message) {
    const auto found = handlers.find(message.Type());
    // A type that the room does not know has no declaration: the refusal only repeats it.
    if (found == handlers.end())
        return member.Send(Message(message.Type(), false, QString("Unknown request")));
    const RewardHandler& handler = found->second;
    const auto fail = [&](const QString& reason) {
        member.Send(Build(*handler.answer, false, "reason"_f = reason));
    };
    try {
        const protocol::Fields values(*handler.request, message);
        // Send gets the answer only once the transaction has returned, so success is not announced
        // for work that failed. Exceptions not caught below reach Room::Run, which closes the
        // room.
        member.Send(context.database.Transaction([&] {
            context.accounts.RequireNotSuspended(member.connectId);
            return handler.handle({context, member.connectId, values});
        }));
    } catch (const Refused& refusal) {
        fail(refusal.what());
    } catch (const protocol::MalformedMessage&) {
        fail("Invalid request");
    }
}

} // namespace service
