#include "backend/RewardAnswers.h"

#include "app/util/Util.h"
#include "core/Log.h"

#include <QHash>

namespace backend {
namespace {

using app::RewardData;
using app::User;
using protocol::MessageReader;

constexpr double LargestAmount = 1e18;
constexpr int MostVipDays = 36500;
constexpr int LastLoginStep = 8;

double ReadAmount(MessageReader& values) {
    const double amount = values.Double();
    if (amount < 0 || amount > LargestAmount)
        throw protocol::MalformedMessage("an amount is out of range");
    return amount;
}

// Some services write the time of day with dots.
QDateTime ReadClaimTime(MessageReader& values) {
    return app::Util::TryParseExactDate(values.String().replace('.', ':'), core::UtcNow(),
                                        app::DateUtil::DateTimeFormat);
}

RewardData ReadChips(MessageReader& values, User& user) {
    return {.chipValue = ReadAmount(values), .chipBefore = user.chips, .chipAfter = ReadAmount(values)};
}

RewardData ReadFreeChips(MessageReader& values, User& user) {
    const RewardData reward = ReadChips(values, user);
    user.lastBonusHourUtc = ReadClaimTime(values);
    return reward;
}

RewardData ReadPremium(MessageReader& values, User& user) {
    const RewardData reward{
        .goldValue = ReadAmount(values), .goldBefore = ReadAmount(values), .goldAfter = ReadAmount(values)};
    user.golds = reward.goldAfter;
    return reward;
}

RewardData ReadLoginBonus(MessageReader& values, User& user) {
    RewardData reward = ReadChips(values, user);
    reward.lastBonusStepUtc = ReadClaimTime(values);
    reward.lastBonusStep = values.Int(0, LastLoginStep);
    user.lastBonusStepUtc = reward.lastBonusStepUtc;
    user.lastBonusStep = reward.lastBonusStep;
    return reward;
}

RewardData ReadSentChips(MessageReader& values, User& user) {
    const RewardData reward{.chipValue = ReadAmount(values),
                            .sourceAfter = ReadAmount(values),
                            .targetAfter = ReadAmount(values)};
    user.chips = reward.sourceAfter;
    return reward;
}

RewardData ReadAchievementList(MessageReader& values, User& user) {
    while (!values.AtEnd()) {
        const QString id = values.String();
        const QString progress = values.String();
        if (auto* achievement = user.achievementData ? user.achievementData->GetAchievement(id) : nullptr)
            achievement->ParseToProgress(progress);
    }
    return {};
}

void ReadAchievementStep(const QString& id, MessageReader& values, User& user) {
    const int idx = values.Int();
    const int rewarded = values.Int();
    if (user.achievementData)
        user.achievementData->UpdateProgress(id, idx, rewarded);
}

RewardData ReadItem(MessageReader& values) {
    return {.itemId = values.String(),
            .chipValue = ReadAmount(values),
            .chipBefore = ReadAmount(values),
            .chipAfter = ReadAmount(values),
            .vipValue = values.Int(0, MostVipDays),
            .vipBefore = values.String(),
            .vipAfter = values.String()};
}

RewardData ReadAchievementReward(MessageReader& values, User& user) {
    const RewardData reward = ReadItem(values);
    ReadAchievementStep(reward.itemId, values, user);
    return reward;
}

RewardData ReadPurchase(MessageReader& values, User&) {
    RewardData reward = ReadItem(values);
    reward.goldValue = ReadAmount(values);
    reward.goldBefore = ReadAmount(values);
    reward.goldAfter = ReadAmount(values);
    return reward;
}

RewardData ReadLogin(MessageReader& values, User& user) {
    user.newUser = values.Bool();
    if (user.newUser)
        user.bonusChips = ReadAmount(values);
    return {};
}

struct AnswerKind {
    RewardData (*read)(MessageReader&, User&) = nullptr;
    bool closesRoom = true;
};

AnswerKind KindOf(const QString& type) {
    static const QHash<QString, AnswerKind> kinds{
        {"REWARDS", {ReadChips}},
        {"FREECHIPS", {ReadFreeChips}},
        {"PREMIUM", {ReadPremium}},
        {"LOGINBONUS", {ReadLoginBonus}},
        {"GOOGLEPURCHASE", {ReadPurchase}},
        {"FBPURCHASE", {ReadPurchase}},
        {"CODAPURCHASE", {ReadPurchase}},
        {"SENDCHIPS", {ReadSentChips, false}},
        {"ACVINIT", {ReadAchievementList, false}},
        {"ACVREWARD", {ReadAchievementReward, false}},
        {"LOGIN", {ReadLogin, false}},
    };
    return kinds.value(type);
}

} // namespace

RewardOutcome ApplyRewardAnswer(const protocol::Message& answer, User& user) {
    const AnswerKind kind = KindOf(answer.Type());
    if (!kind.read) {
        core::Log() << answer.Type();
        return {};
    }
    MessageReader values(answer);
    if (values.Bool())
        return {.granted = kind.read(values, user)};
    const QString reason = values.String();
    // A refused claim may tell the step's true state.
    if (answer.Type() == "ACVREWARD" && !values.AtEnd())
        ReadAchievementStep(values.String(), values, user);
    return {.reason = reason};
}

bool ClosesRewardRoom(const QString& type) {
    return KindOf(type).closesRoom;
}

} // namespace backend
