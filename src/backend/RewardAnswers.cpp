/*
 * Turns one message of the reward room into a reward or a refusal, and writes what it says about
 * the player into app::User. ApplyRewardAnswer finds the reader for the message's type in the
 * table of KindOf and runs it, unless the answer carries a reason. Apart from the login's, the
 * readers take their amounts before they touch the user, so a negative one leaves the player as
 * they were. RewardRoom catches the exception, and asks ClosesRewardRoom whether the room may
 * close.
 */
#include "backend/RewardAnswers.h"

#include "app/util/Util.h"
#include "core/Log.h"
#include "protocol/Fields.h"
#include "protocol/Rewards.h"

#include <QHash>

#include <limits>

namespace backend {
namespace {

using app::RewardData;
using app::User;
using protocol::Fields;
namespace wire = protocol::rewards;

// The service credits what it decides: an amount, a step of the remote list of bonuses or a count of days is
// taken however large it is. Only what cannot be credited, a negative or a not finite amount, is refused.
double ReadAmount(const Fields& values, std::string_view name) {
    const double amount = values.Double(name);
    if (amount < 0)
        throw protocol::MalformedMessage("an amount is out of range");
    return amount;
}

// Some services write the time of day with dots.
QDateTime ReadClaimTime(const Fields& values) {
    // Every dot is replaced, so 07.05.09 is read as 07:05:09.
    return app::Util::TryParseExactDate(values.String("claimed").replace('.', ':'), core::UtcNow(),
                                        app::DateUtil::DateTimeFormat);
}

// chipBefore is the balance app::User holds, not a value of the answer: with 500 held, 200 won and
// a balance of 700, the reward tells of 500 becoming 700. user.chips itself is not changed here.
RewardData ReadChips(const Fields& values, User& user) {
    return {.chipValue = ReadAmount(values, "chips"),
            .chipBefore = user.chips,
            .chipAfter = ReadAmount(values, "balance")};
}

RewardData ReadFreeChips(const Fields& values, User& user) {
    const RewardData reward = ReadChips(values, user);
    user.lastBonusHourUtc = ReadClaimTime(values);
    return reward;
}

RewardData ReadPremium(const Fields& values, User& user) {
    const RewardData reward{.goldValue = ReadAmount(values, "golds"),
                            .goldBefore = ReadAmount(values, "golds before"),
                            .goldAfter = ReadAmount(values, "golds after")};
    // Unlike the chips in ReadChips, the new gold balance goes into the user at once.
    user.golds = reward.goldAfter;
    return reward;
}

RewardData ReadLoginBonus(const Fields& values, User& user) {
    RewardData reward = ReadChips(values, user);
    reward.lastBonusStepUtc = ReadClaimTime(values);
    reward.lastBonusStep = values.Int("step", 0, std::numeric_limits<int>::max());
    // Written last: a throw from any read above leaves the user's step and claim time as they
    // were, still a matching pair.
    user.lastBonusStepUtc = reward.lastBonusStepUtc;
    user.lastBonusStep = reward.lastBonusStep;
    return reward;
}

RewardData ReadSentChips(const Fields& values, User& user) {
    const RewardData reward{.chipValue = ReadAmount(values, "amount"),
                            .sourceAfter = ReadAmount(values, "balance"),
                            .targetAfter = ReadAmount(values, "receiver's balance")};
    // The source is the signed-in player and the target the receiver, so the user takes over
    // sourceAfter.
    user.chips = reward.sourceAfter;
    return reward;
}

RewardData ReadAchievementList(const Fields& values, User& user) {
    for (int index = 0; index < values.Records(); ++index) {
        const Fields record = values.Record(index);
        const QString id = record.String("achievement");
        // An id the player's data does not know is skipped, and so is every record while there is
        // no achievementData.
        if (auto* achievement = user.achievementData ? user.achievementData->GetAchievement(id) : nullptr)
            achievement->ParseToProgress(record.String("progress"));
    }
    // An empty reward still counts as granted, so the caller's onSuccess runs.
    return {};
}

void ReadAchievementStep(const Fields& values, User& user) {
    if (user.achievementData)
        user.achievementData->UpdateProgress(values.String("achievement"), values.Int("step"),
                                             values.Int("rewarded"));
}

// The item is named "achievement" in an achievement's answer.
RewardData ReadItem(const Fields& values, std::string_view item = "item") {
    return {.itemId = values.String(item),
            .chipValue = ReadAmount(values, "chips"),
            .chipBefore = ReadAmount(values, "chips before"),
            .chipAfter = ReadAmount(values, "chips after"),
            .vipValue = values.Int("VIP days", 0, std::numeric_limits<int>::max()),
            .vipBefore = values.String("VIP before"),
            .vipAfter = values.String("VIP after")};
}

RewardData ReadAchievementReward(const Fields& values, User& user) {
    const RewardData reward = ReadItem(values, "achievement");
    ReadAchievementStep(values, user);
    return reward;
}

// The user goes unnamed because nothing is written to it: the new balances travel in the reward
// alone.
RewardData ReadPurchase(const Fields& values, User&) {
    RewardData reward = ReadItem(values);
    reward.goldValue = ReadAmount(values, "golds");
    reward.goldBefore = ReadAmount(values, "golds before");
    reward.goldAfter = ReadAmount(values, "golds after");
    return reward;
}

RewardData ReadLogin(const Fields& values, User& user) {
    user.newUser = values.Bool("new");
    // For a returning player bonusChips keeps its value, even if the answer names welcome chips.
    if (user.newUser && values.Has("welcome chips"))
        user.bonusChips = ReadAmount(values, "welcome chips");
    return {};
}

// The defaults describe an unknown type: no reader, and a room that may close.
struct AnswerKind {
    const protocol::MessageSpec* spec = nullptr;
    RewardData (*read)(const Fields&, User&) = nullptr;
    bool closesRoom = true;
};

AnswerKind KindOf(const QString& type) {
    // Built on the first call and keyed by each spec's own type, so a new kind of answer needs one
    // row here.
    static const QHash<QString, AnswerKind> kinds = [] {
        QHash<QString, AnswerKind> kinds;
        for (const AnswerKind& kind : {AnswerKind{&wire::Advert, ReadChips},
                                       {&wire::FreeChips, ReadFreeChips},
                                       {&wire::Premium, ReadPremium},
                                       {&wire::LoginBonus, ReadLoginBonus},
                                       {&wire::GooglePurchase, ReadPurchase},
                                       {&wire::FacebookPurchase, ReadPurchase},
                                       {&wire::CodaPurchase, ReadPurchase},
                                       {&wire::ChipsSent, ReadSentChips, false},
                                       {&wire::Achievements, ReadAchievementList, false},
                                       {&wire::AchievementClaimed, ReadAchievementReward, false},
                                       {&wire::Login, ReadLogin, false}})
            kinds.insert(kind.spec->Type(), kind);
        return kinds;
    }();
    return kinds.value(type);
}

} // namespace

RewardOutcome ApplyRewardAnswer(const protocol::Message& answer, User& user) {
    const AnswerKind kind = KindOf(answer.Type());
    // An unknown type is logged and ends as a refusal with no reason, so a caller waiting under it
    // is still told.
    if (!kind.read) {
        core::Log() << answer.Type();
        return {};
    }
    const Fields values(*kind.spec, answer);
    if (!values.Has("reason"))
        return {.granted = kind.read(values, user)};
    // A refused claim may tell the step's true state.
    if (values.Has("achievement"))
        ReadAchievementStep(values, user);
    return {.reason = values.String("reason")};
}

// True only asks for the closing: RewardRoom waits until no caller is left. A type the table lacks
// gives true as well.
bool ClosesRewardRoom(const QString& type) {
    return KindOf(type).closesRoom;
}

} // namespace backend
