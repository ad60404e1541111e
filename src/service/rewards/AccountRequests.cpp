// The requests that claim what a player has earned or paid for, and that pass chips on.

#include "core/Clock.h"
#include "service/Context.h"
#include "service/Text.h"
#include "service/rewards/RewardRoom.h"

namespace service {
namespace {

namespace wire = protocol::rewards;

// Sets the smallest amount that may be sent, as a part of the daily limit.
constexpr double MostSendsPerDay = 10;
constexpr int MaxEmailLength = 100;

// Every field ends in "~" and every step in "|", the last one included. A first step at 3 of 10
// with no VIP days, already rewarded, reads "0~3~10~", then the chips, then "~0~1~|".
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

// Notes in the player's record that the achievements were asked for, then answers with one record
// for each achievement, holding all its steps as a single text.
Message InitAchievements(const RewardRequest& request) {
    request.context.accounts.Update(request.player,
                                    [](DatabaseObject& record) { record.Set("Achievements.init", 1); });
    Message answer = Build<wire::Achievements>(true);
    for (const Achievement& achievement : Achievements::All())
        AddRecord<wire::Achievements>(
            answer, "achievement"_f = achievement.id,
            "progress"_f = ProgressText(request.context.achievements.Steps(request.player, achievement.id)));
    return answer;
}

// Claim decides whether the step may be paid. Its receipt carries the balances before and after,
// so the answer needs no second look at the account.
Message ClaimAchievement(const RewardRequest& request) {
    Achievements& achievements = request.context.achievements;
    const QString id = request.values.String("achievement");
    const int index = request.values.Int("step");
    try {
        const Receipt receipt = achievements.Claim(request.player, id, index);
        return Build<wire::AchievementClaimed>(
            true, "achievement"_f = id, "chips"_f = receipt.goods.chips,
            "chips before"_f = receipt.chips.before, "chips after"_f = receipt.chips.after,
            "VIP days"_f = receipt.goods.vipDays, "VIP before"_f = DateText(receipt.vipEnd.before),
            "VIP after"_f = DateText(receipt.vipEnd.after), "step"_f = index, "rewarded"_f = 1);
    } catch (const Refused& refusal) {
        // Read again after the refusal, for the step's present state. An index outside the steps,
        // which includes any index when there are none, passes the refusal on, since there is no
        // step to report.
        const std::vector<AchievementStep> steps = achievements.Steps(request.player, id);
        if (index < 0 || index >= std::ssize(steps))
            throw;
        // Tells an app that is behind how the step really stands.
        return Build<wire::AchievementClaimed>(false, "reason"_f = QString(refusal.what()),
                                               "achievement"_f = id, "step"_f = index,
                                               "rewarded"_f = steps[index].rewarded);
    }
}

// One body serves all three stores. The message is a template argument, so each Answer must have
// every field named here.
template <const protocol::MessageSpec& Answer>
Message ClaimOrder(const RewardRequest& request, Store store) {
    const QString item = request.values.String("item");
    // Only a Facebook claim reads an order id from the request; for Google and Coda an empty one
    // is handed on.
    const QString id = store == Store::Facebook ? request.values.String("order") : QString();
    const Receipt receipt = request.context.orders.Claim(request.player, store, item, id);
    return Build<Answer>(true, "item"_f = item, "chips"_f = receipt.goods.chips,
                         "chips before"_f = receipt.chips.before, "chips after"_f = receipt.chips.after,
                         "VIP days"_f = receipt.goods.vipDays,
                         "VIP before"_f = DateText(receipt.vipEnd.before),
                         "VIP after"_f = DateText(receipt.vipEnd.after), "golds"_f = receipt.goods.golds,
                         "golds before"_f = receipt.golds.before, "golds after"_f = receipt.golds.after);
}

// The list needs at least 11 entries: indexes 0 to 9 are the levels, and the last entry is for VIP
// players of any level. With a shorter list the limit is 0, and CountAgainstDailyLimit then
// refuses every amount above 0.
double DailySendLimit(Context& context, const QString& player) {
    const std::vector<double> limits = context.config.List("sendchiplimit");
    if (limits.size() <= LevelCount)
        return 0;
    return context.accounts.IsVip(player) ? limits.back() : limits[context.accounts.Level(player)];
}

// With a limit of 1,000,000 the smallest amount is 100,000, which allows ten sends a day at most.
// After 700,000 have been sent, a further 400,000 is refused and the message names the 300,000
// left.
void CountAgainstDailyLimit(Context& context, const QString& player, double amount) {
    const double limit = DailySendLimit(context, player);
    if (amount < limit / MostSendsPerDay)
        throw Refused("The smallest amount you can send is " + AmountText(limit / MostSendsPerDay) +
                      " chips");
    // The total is read, tested and raised within one update of the record, so the test applies to
    // the same total that is then raised.
    context.accounts.Update(player, [&](DatabaseObject& record) {
        const QDateTime now = core::UtcNow();
        // The count starts again when the date changes in UTC, not at the player's own midnight.
        // Nothing has to reset it: a total from an earlier day is just read as 0.
        const bool today = record.GetDateTime("Misc.SendChips.send").date() == now.date();
        const double sent = today ? record.GetDouble("Misc.SendChips.value") : 0;
        if (sent + amount > limit)
            throw Refused("Daily limit reached: you can send " + AmountText(std::max(limit - sent, 0.0)) +
                          " more chips today");
        // The time and the total belong together, because the total counts only for the date of
        // that time.
        record.Set("Misc.SendChips.send", now).Set("Misc.SendChips.value", sent + amount);
    });
}

// Passes whole chips from one account to another. The checks of amount, receiver and daily limit
// all come before the debit, and the debit before the credit, so a sender who cannot pay causes no
// credit.
Message SendChips(const RewardRequest& request) {
    Accounts& accounts = request.context.accounts;
    const QString receiver = request.values.String("receiver");
    const double amount = request.values.Double("amount");
    // Turns away zero, negative amounts and fractions such as 10.5. NaN is caught by the second
    // test, as it is unequal even to itself.
    if (amount <= 0 || amount != std::floor(amount))
        throw Refused("Invalid value");
    // Sending to oneself, to a computer player or to an unknown account is refused before anything
    // counts towards the limit.
    if (receiver == request.player || IsComputer(receiver) || !accounts.Exists(receiver))
        throw Refused("Chips cannot be sent to this player");
    CountAgainstDailyLimit(request.context, request.player, amount);
    const double senderAfter = accounts.Debit(request.player, Currency::Chips, amount).after;
    // The credit takes place inside this expression, as the value of the last field. Leaving that
    // field out would take the chips from the sender without giving them to the receiver.
    return Build<wire::ChipsSent>(true, "amount"_f = amount, "balance"_f = senderAfter,
                                  "receiver's balance"_f =
                                      accounts.Credit(receiver, Currency::Chips, amount).after);
}

// Overwrites the name and email under Online with cleaned text, both in a single update. An empty
// name is not refused here, unlike in Profiles::Create.
Message Register(const RewardRequest& request) {
    request.context.accounts.Update(request.player, [&](DatabaseObject& record) {
        record.Set("Online.Login", CleanName(request.values.String("name")))
            .Set("Online.Email", CleanLine(request.values.String("email"), MaxEmailLength));
    });
    return Build<wire::Registered>(true);
}

} // namespace

// Ties each request to its answer and its handler. The answer named here must be the one that the
// handler builds.
void AddAccountRequests(RewardHandlers& handlers) {
    AddRewardHandler(handlers, wire::AskAchievements, wire::Achievements, InitAchievements);
    AddRewardHandler(handlers, wire::ClaimAchievement, wire::AchievementClaimed, ClaimAchievement);
    // A handler receives only the request, so each store's lambda supplies the store and the
    // answer type. The two must be changed together.
    AddRewardHandler(handlers, wire::ClaimGooglePurchase, wire::GooglePurchase,
                     [](const RewardRequest& request) {
                         return ClaimOrder<wire::GooglePurchase>(request, Store::Google);
                     });
    AddRewardHandler(handlers, wire::ClaimFacebookPurchase, wire::FacebookPurchase,
                     [](const RewardRequest& request) {
                         return ClaimOrder<wire::FacebookPurchase>(request, Store::Facebook);
                     });
    AddRewardHandler(handlers, wire::ClaimCodaPurchase, wire::CodaPurchase, [](const RewardRequest& request) {
        return ClaimOrder<wire::CodaPurchase>(request, Store::Coda);
    });
    AddRewardHandler(handlers, wire::SendChips, wire::ChipsSent, SendChips);
    AddRewardHandler(handlers, wire::Register, wire::Registered, Register);
}

} // namespace service
