#include "backend/RewardRoom.h"

#include "backend/Failure.h"
#include "backend/RewardAnswers.h"
#include "core/Resources.h"
#include "engine/Time.h"
#include "platform/device/Device.h"
#include "protocol/Rewards.h"

#include <QSysInfo>

namespace backend {
namespace {

using app::OnCallback;
using app::OnFailed;
using app::User;
using protocol::Build;
using protocol::Message;
using namespace protocol::literals;
namespace wire = protocol::rewards;

const QString Unreachable = "Unable to connect to service";

platform::RoomRequest MakeJoinRequest() {
    const User* user = User::Instance;
    QString name = user ? user->firstname : QString();
    if (name.isEmpty())
        name = platform::Device::IsAndroid() ? QSysInfo::machineHostName() : "NoName";
    return {.roomType = "iorwd",
            .visible = false,
            .joinData = {{"fn", name}, {"em", user ? user->email : QString()}, {"vr", core::Version()}}};
}

} // namespace

void RewardRoom::GetFreeChips(OnReward onSuccess, OnFailed onFailed) {
    Request(Build<wire::ClaimFreeChips>(), {onSuccess, onFailed});
}

void RewardRoom::GetRewards(const QString& rewardType, double value, OnReward onSuccess, OnFailed onFailed) {
    Request(Build<wire::ClaimAdvert>("reward"_f = rewardType, "chips"_f = value), {onSuccess, onFailed});
}

void RewardRoom::GetPremium(const QString& cloudUserId, OnReward onSuccess, OnFailed onFailed) {
    Request(Build<wire::ClaimPremium>("cloud id"_f = cloudUserId), {onSuccess, onFailed});
}

void RewardRoom::GetLoginBonus(int step, int value, OnReward onSuccess, OnFailed onFailed) {
    Request(Build<wire::ClaimLoginBonus>("step"_f = step, "chips"_f = value), {onSuccess, onFailed},
            Unreachable);
}

void RewardRoom::PayVaultGooglePurchase(const QString& itemKey, OnReward onSuccess, OnFailed onFailed) {
    Request(Build<wire::ClaimGooglePurchase>("item"_f = itemKey), {onSuccess, onFailed});
}

void RewardRoom::PayVaultFacebookPurchase(const QString& itemKey, const QString& itemId, OnReward onSuccess,
                                          OnFailed onFailed) {
    Request(Build<wire::ClaimFacebookPurchase>("item"_f = itemKey, "order"_f = itemId),
            {onSuccess, onFailed});
}

void RewardRoom::PayVaultCodaPurchase(const QString& itemKey, double chipValue, int vipDay,
                                      OnReward onSuccess, OnFailed onFailed) {
    Request(Build<wire::ClaimCodaPurchase>("item"_f = itemKey, "chips"_f = chipValue, "VIP days"_f = vipDay),
            {onSuccess, onFailed});
}

void RewardRoom::SendChips(const QString& target, double sendValue, OnReward onSuccess, OnFailed onFailed) {
    Request(Build<wire::SendChips>("receiver"_f = target, "amount"_f = sendValue), {onSuccess, onFailed});
}

void RewardRoom::InitAchievement(OnCallback onSuccess, OnFailed onFailed) {
    Request(Build<wire::AskAchievements>(),
            {[onSuccess](const app::RewardData&) { core::Call(onSuccess); }, onFailed});
}

void RewardRoom::GetAchievementReward(const QString& achievementId, int idx, OnReward onSuccess,
                                      OnFailed onFailed) {
    Request(Build<wire::ClaimAchievement>("achievement"_f = achievementId, "step"_f = idx),
            {onSuccess, onFailed});
}

void RewardRoom::TestRegister(const QString& username, const QString& email) {
    Request(Build<wire::Register>("name"_f = username, "email"_f = email), {});
}

// A request whose room cannot be opened is told so and forgotten: a caller kept waiting would hold the room
// open, since it closes only once nobody waits.
void RewardRoom::Request(const Message& request, Caller caller, const QString& unreachableReason) {
    callers[request.Type()] = std::move(caller);
    ConnectToReward([this, request] { rewardConnection->Send(request); },
                    [this, type = request.Type(), unreachableReason](const QString& reason, int) {
                        Fail(TakeCaller(type).onFailed,
                             unreachableReason.isEmpty() ? reason : unreachableReason);
                    });
}

RewardRoom::Caller RewardRoom::TakeCaller(const QString& type) {
    auto entry = callers.extract(type);
    return entry ? std::move(entry.mapped()) : Caller();
}

void RewardRoom::ConnectToReward(OnCallback onSuccess, OnFailed onFailed) {
    if (!RequireClient(onFailed))
        return;
    if (Connected())
        return core::Call(onSuccess);
    // Requests made while the room is opening share the one join: a second join would open a second room, and
    // the answers of the first would be lost with its connection.
    joiners.push_back({Guard([onSuccess] { core::Call(onSuccess); }),
                       Guard([onFailed](const QString& reason, int) { Fail(onFailed, reason); })});
    if (joiners.size() > 1)
        return;
    core::Log() << "Connecting to reward service ...";
    closeWanted = false;
    const auto onRefused = [this](const platform::ServiceError& error) {
        core::LogError() << "Failed connect to reward service" << error.message;
        for (const Joiner& joiner : std::exchange(joiners, {}))
            Fail(joiner.onFailed, error.message);
    };
    PIO::client->GetMultiplayer().CreateJoinRoom(
        MakeJoinRequest(), {this, std::bind_front(&RewardRoom::OnJoined, this), onRefused});
}

void RewardRoom::OnJoined(std::shared_ptr<platform::Connection> connection) {
    core::Log() << "Reward service connected";
    rewardConnection = std::move(connection);
    rewardConnection->messageReceived.Add(this, std::bind_front(&RewardRoom::HandleRewardMessage, this));
    rewardConnection->disconnected.Add(this, std::bind_front(&RewardRoom::HandleRewardDisconnect, this));
    for (const Joiner& joiner : std::exchange(joiners, {}))
        joiner.onSuccess();
}

// The room closes once nobody waits for an answer: closed at once, it would drop the answer to a claim that
// the service has already credited, and its caller would wait for ever.
void RewardRoom::DisconnectReward() {
    closeWanted = true;
    CloseIfIdle();
}

void RewardRoom::CloseIfIdle() {
    if (closeWanted && callers.empty())
        rewardConnection.reset();
}

// Answers are handled a step after they arrive even when the room has been closed from here in between, or
// they would be lost with their callers still waiting.
void RewardRoom::HandleRewardMessage(const Message& message) {
    if (rewardMessages.empty())
        core::Clock::Current().After(engine::Time::FixedStep, this, [this] { ProcessRewardMessage(); });
    rewardMessages.push_back(message);
}

void RewardRoom::HandleRewardDisconnect(const QString& reason) {
    core::Log() << "Reward service disconnected" << reason;
    // The answers that came are handled, and whoever still waits is told, or their windows would wait for
    // ever. Set apart now, because the callbacks of the queued answers may make new requests.
    std::map<QString, Caller> unanswered = std::exchange(callers, {});
    for (const Message& message : rewardMessages)
        callers.insert(unanswered.extract(message.Type()));
    ProcessRewardMessage();
    for (const auto& [type, caller] : unanswered)
        Fail(caller.onFailed, Unreachable);
}

void RewardRoom::ProcessRewardMessage() {
    // A callback may sign out, which ends this object.
    const core::LifeToken self = Token();
    for (const Message& message : std::exchange(rewardMessages, {}))
        if (self.Alive())
            Answer(message);
    if (self.Alive())
        CloseIfIdle();
}

void RewardRoom::Answer(const Message& message) {
    RewardOutcome outcome;
    try {
        if (User::Instance)
            outcome = ApplyRewardAnswer(message, *User::Instance);
    } catch (const protocol::MalformedMessage& error) {
        core::LogError() << "Reward answer dropped:" << error.what();
    }
    closeWanted = closeWanted || ClosesRewardRoom(message.Type());
    const Caller caller = TakeCaller(message.Type());
    if (outcome.granted)
        core::Call(caller.onSuccess, *outcome.granted);
    else
        Fail(caller.onFailed, outcome.reason);
}

} // namespace backend
