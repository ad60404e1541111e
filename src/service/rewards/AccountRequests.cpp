// The requests that claim what a player has earned or paid for, and that pass chips on.

#include "core/Clock.h"
#include "service/Context.h"
#include "service/Text.h"
#include "service/rewards/RewardRoom.h"

namespace service {
namespace {

// Sets the smallest amount that may be sent, as a part of the daily limit.
constexpr double MostSendsPerDay = 10;
constexpr int MaxEmailLength = 100;

// The values that an achievement's answer and a purchase's have in common.
Message ReceiptAnswer(const RewardRequest& request, const QString& item, const Receipt& receipt) {
    return request.Success(item, receipt.goods.chips, receipt.chips.before, receipt.chips.after,
                           receipt.goods.vipDays, DateText(receipt.vipEnd.before),
                           DateText(receipt.vipEnd.after));
}

QString ProgressText(const std::vector<AchievementStep>& steps) {
    QString text;
    for (int index = 0; const AchievementStep& step : steps)
        text += QString("%1~%2~%3~%4~%5~%6~|")
                    .arg(index++)
                    .arg(step.current)
                    .arg(step.goals)
                    .arg(AmountText(step.chips))
                    .arg(step.vips)
                    .arg(step.rewarded);
    return text;
}

Message InitAchievements(const RewardRequest& request) {
    request.context.accounts.Update(request.player,
                                    [](DatabaseObject& record) { record.Set("Achievements.init", 1); });
    Message answer = request.Success();
    for (const Achievement& achievement : Achievements::All())
        answer.Add(achievement.id,
                   ProgressText(request.context.achievements.Steps(request.player, achievement.id)));
    return answer;
}

Message ClaimAchievement(const RewardRequest& request) {
    Achievements& achievements = request.context.achievements;
    const QString id = request.message.GetString(0);
    const int index = request.message.GetInt(1);
    try {
        return ReceiptAnswer(request, id, achievements.Claim(request.player, id, index)).Add(index, 1);
    } catch (const Refused& refusal) {
        const std::vector<AchievementStep> steps = achievements.Steps(request.player, id);
        if (index < 0 || index >= std::ssize(steps))
            throw;
        // Tells an app that is behind how the step really stands.
        return Message(request.message.Type(), false, QString(refusal.what()), id, index,
                       steps[index].rewarded);
    }
}

Message ClaimOrder(const RewardRequest& request, Store store) {
    const QString item = request.message.GetString(0);
    const QString id = store == Store::Facebook ? request.message.GetString(1) : QString();
    const Receipt receipt = request.context.orders.Claim(request.player, store, item, id);
    return ReceiptAnswer(request, item, receipt)
        .Add(receipt.goods.golds, receipt.golds.before, receipt.golds.after);
}

double DailySendLimit(Context& context, const QString& player) {
    const std::vector<double> limits = context.config.List("sendchiplimit");
    if (limits.size() <= LevelCount)
        return 0;
    return context.accounts.IsVip(player) ? limits.back() : limits[context.accounts.Level(player)];
}

void CountAgainstDailyLimit(Context& context, const QString& player, double amount) {
    const double limit = DailySendLimit(context, player);
    if (amount < limit / MostSendsPerDay)
        throw Refused("The smallest amount you can send is " + AmountText(limit / MostSendsPerDay) +
                      " chips");
    context.accounts.Update(player, [&](DatabaseObject& record) {
        const QDateTime now = core::UtcNow();
        const bool today = record.GetDateTime("Misc.SendChips.send").date() == now.date();
        const double sent = today ? record.GetDouble("Misc.SendChips.value") : 0;
        if (sent + amount > limit)
            throw Refused("Daily limit reached: you can send " + AmountText(std::max(limit - sent, 0.0)) +
                          " more chips today");
        record.Set("Misc.SendChips.send", now).Set("Misc.SendChips.value", sent + amount);
    });
}

Message SendChips(const RewardRequest& request) {
    Accounts& accounts = request.context.accounts;
    const QString receiver = request.message.GetString(0);
    const double amount = request.message.GetDouble(1);
    if (amount <= 0 || amount != std::floor(amount))
        throw Refused("Invalid value");
    if (receiver == request.player || IsComputer(receiver) || !accounts.Exists(receiver))
        throw Refused("Chips cannot be sent to this player");
    CountAgainstDailyLimit(request.context, request.player, amount);
    const double senderAfter = accounts.Debit(request.player, Currency::Chips, amount).after;
    return request.Success(amount, senderAfter, accounts.Credit(receiver, Currency::Chips, amount).after);
}

Message Register(const RewardRequest& request) {
    request.context.accounts.Update(request.player, [&](DatabaseObject& record) {
        record.Set("Online.Login", CleanName(request.message.GetString(0)))
            .Set("Online.Email", CleanLine(request.message.GetString(1), MaxEmailLength));
    });
    return request.Success();
}

} // namespace

void AddAccountRequests(RewardHandlers& handlers) {
    handlers["ACVINIT"] = InitAchievements;
    handlers["ACVREWARD"] = ClaimAchievement;
    handlers["GOOGLEPURCHASE"] = [](const RewardRequest& request) {
        return ClaimOrder(request, Store::Google);
    };
    handlers["FBPURCHASE"] = [](const RewardRequest& request) {
        return ClaimOrder(request, Store::Facebook);
    };
    handlers["CODAPURCHASE"] = [](const RewardRequest& request) { return ClaimOrder(request, Store::Coda); };
    handlers["SENDCHIPS"] = SendChips;
    handlers["TESTREGISTER"] = Register;
}

} // namespace service
