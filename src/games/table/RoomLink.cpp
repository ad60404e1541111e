/*
 * Joins the current room and passes its messages on to handlers registered by type. LoadRoom
 * clears what the last room left, announces the join and, once it succeeds, subscribes to the
 * connection. From then on HandleMessage only queues, and OnFixedStep takes the queue, checks each
 * message that has both a handler and a declaration, and calls the handler. A failure in one
 * message is logged and does not stop the next.
 */
#include "games/table/RoomLink.h"
#include "table/base/OwnSeat.h"

#include "app/ui/loading/SingletonLoading.h"
#include "backend/TableJoin.h"
#include "protocol/tables/Common.h"
#include "table/objects/scenery/Connection.h"
#include "table/topbar/UIController.h"

namespace games {

namespace {

// In milliseconds. A slower answer is taken for a stale one.
constexpr double LongestPing = 10000;

// Names the first thing missing, or returns null when a join can go ahead, which is what CanJoin
// tests.
const char* WhatIsMissing() {
    return !PIO::Instance      ? "PIO instance is null"
           : !User::Instance   ? "User instance is null"
           : !PIO::client      ? "Client instance is null"
           : !PIO::currentRoom ? "PIO current room is null"
                               : nullptr;
}

// Needs a signed-in user, as the pointer is not tested here; LoadRoom calls this only after
// WhatIsMissing has found nothing.
void ForgetSeat() {
    // Ids are given out by each room, and not every game tells the player theirs.
    User::Instance->tableId = 0;
    OwnSeat::Forget();
}

} // namespace

void RoomLink::OnCreated() {
    // Keeps the loop going only while messages wait for the next fixed step.
    KeepTheLoopAwake(false);
    Declare(protocol::common::All);
    On(protocol::common::Pong, [this](const Message&) { HandlePing(); });
    // The capture copies the pointer to the text key, since the loop's own variable is gone by the
    // time a message arrives.
    for (const auto& [type, key] : {std::pair{"lob", "Alert002"}, {"ful", "Alert012"}, {"sam", "Alert010"}})
        On(type, [key = key](const Message&) { ForcedLeave(key); });
}

void RoomLink::On(const protocol::MessageSpec& spec, Handler handler) {
    Declare(spec);
    On(spec.Type(), std::move(handler));
}

void RoomLink::Declare(const protocol::MessageSpec& spec) {
    // Messages in the other direction are passed over, so Declaration returns null for them. Only
    // the address is stored, so a spec has to outlive this component.
    if (spec.direction == protocol::ToTable)
        declarations[spec.Type()] = &spec;
}

bool RoomLink::CanJoin() {
    return !WhatIsMissing();
}

void RoomLink::LoadRoom(bool visibleInListRoom) {
    if (const char* missing = WhatIsMissing()) {
        if (!PIO::Instance)
            core::LogError() << missing;
        else
            core::Log() << missing;
        return;
    }
    SingletonLoading::Get().AddPercent(false, "joining room");
    // Messages still queued from the room before must not reach the handlers during the new join.
    // This and the forgotten seat come before onJoining, so its listeners find both already
    // cleared.
    msgList.clear();
    ForgetSeat();
    onJoining.Emit();

    const auto onSuccess = [this] {
        SingletonLoading::Get().AddPercent(false, "preparing table");
        PIO::gameConnection->messageReceived.Add(this,
                                                 [this](const Message& message) { HandleMessage(message); });
        PIO::gameConnection->disconnected.Add(this,
                                              [this](const QString& reason) { HandleDisconnect(reason); });
        onJoined.Emit();
    };
    const auto onFailed = [this](const QString& reason, int) {
        if (joinFailureIsError)
            core::LogError() << reason;
        else
            core::Log() << reason;
        SingletonLoading::Get().StopLoading(true);
        PopupManager::EPopupDialog().OKDialog("Generic001", "Information");
    };
    backend::TableJoin::CreateJoinRoom(visibleInListRoom, Guard(onSuccess), Guard(onFailed));
}

void RoomLink::OnFixedStep() {
    // This has to come before the queue is taken below, since a queue with messages in it is the
    // sign that the room still answers.
    if (resetsLowConnection && !msgList.empty() && LowConnection::Instance)
        LowConnection::Instance->Ping();
    // Done before the handlers run: a message queued by one of them wakes the loop again, and
    // switching it off afterwards would leave that message waiting.
    KeepTheLoopAwake(false);
    // The whole queue is moved out first, so what a handler queues waits for the next step and
    // cannot upset this loop.
    for (const Message& message : std::exchange(msgList, {})) {
        try {
            // A copy, since a handler may replace itself.
            if (const Handler handler = handlers.value(message.Type())) {
                // A type without a declaration goes to its handler unchecked. When Check throws,
                // the handler is not called.
                if (const protocol::MessageSpec* spec = declarations.value(message.Type()))
                    spec->Check(message);
                handler(message);
            } else if (logsUnknownTypes)
                core::Log() << message.Type() + " not implemented";
        } catch (const MalformedMessage& fault) {
            LogFailure(message.Type()) << "Dropped" << message.Type() << "message:" << fault.what();
        } catch (const std::exception& fault) {
            // Whatever a handler stumbles on, the messages after it are still handled, and none twice.
            LogFailure(message.Type()) << "Failed on" << message.Type() << "message:" << fault.what();
        }
        // A handler may have ended this component, for instance by leaving the table; the rest of
        // the batch is then dropped.
        if (!Alive())
            return;
    }
}

void RoomLink::HandleDisconnect(const QString& reason) {
    // A disconnection that was asked for needs no dialog, and must not offer to reconnect.
    if (PIO::DisconnectOnPurpose)
        return;
    core::Log() << "Disconnected" << reason;
    PopupManager::EPopupDialog().GenericDialog("Alert014", "INFORMATION", {},
                                               {"EXIT", UIController::BackToLobby}, {},
                                               {"RECONNECT", Guard([this] { LoadRoom(); })});
}

void RoomLink::ForcedLeave(const QString& key) {
    PIO::ResetConnection(true, false, true);
    SingletonLoading::Get().StopLoading(true);
    PopupManager::EPopupDialog().OKDialog(key, "Warning", {}, UIController::BackToLobby);
}

void RoomLink::SendPing() {
    // An answer is measured from the latest ping, as only one start time is kept.
    pingTime = core::Clock::Current().Now();
    PIO::Send<protocol::common::Ping>();
}

void RoomLink::HandlePing() {
    const double elapsed = (core::Clock::Current().Now() - pingTime) * 1000;
    // The clock counts in seconds: a ping sent at 12.0 and answered at 12.08 gives 80 ms. One
    // answered after 10.5 s gives 10500, which is over the limit and becomes 0, so a latency of 0
    // can also mean that there is no usable measurement.
    latency = elapsed > LongestPing ? 0 : elapsed;
    PingData::Get().Set(latency);
    if (logsLatency)
        core::Log() << "latency" << latency;
}

} // namespace games
