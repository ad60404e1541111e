// The rewards that follow a clock or come once. Amounts and steps that a request states are not read.

#include "core/Clock.h"
#include "service/Context.h"
#include "service/Text.h"
#include "service/rewards/RewardRoom.h"

namespace service {
namespace {

namespace wire = protocol::rewards;

// Answers the requests for free chips, video rewards, the login bonus and premium golds. The room
// runs these handlers inside its transaction and sends what they return; a thrown Refused becomes
// a failed answer. The three chip rewards first pass StartWait, which checks and records the claim
// time, and only then pay.
constexpr qint64 Hour = 3600;
constexpr qint64 Day = 24 * Hour;

constexpr double FreeChipsPerLevel = 250'000;
constexpr double VipFactor = 2;
constexpr double AdvertChips = 50'000;
constexpr double PremiumGolds = 5'000;
constexpr int LoginSteps = 9;

const QString LastFreeChips = "Misc.LastBonus";
const QString LastAdvert = "Misc.LastAdvert";
const QString LastStep = "Misc.LastBonusStep";
const QString LastStepTime = "Misc.LastBonusStepUtc";

// Notes a claim's time, or throws Refused when the last one was too recent. Whole seconds, as the answer
// carries them, so that the app's count-down ends exactly when the next claim is due.
QDateTime StartWait(const RewardRequest& request, const QString& path, qint64 seconds,
                    const QString& reason) {
    const QDateTime now = QDateTime::fromSecsSinceEpoch(core::UtcNow().toSecsSinceEpoch(), Qt::UTC);
    request.context.accounts.Update(request.player, [&](DatabaseObject& record) {
        // A player with no recorded time passes. With a wait of 86400 seconds, 86399 is refused
        // and 86400 accepted. The throw comes before the new time is set, so an early claim does
        // not lengthen the wait.
        if (const QDateTime last = record.GetDateTime(path); last.isValid() && last.secsTo(now) < seconds)
            throw Refused(reason);
        record.Set(path, now);
    });
    return now;
}

double CreditChips(const RewardRequest& request, double chips) {
    return request.context.accounts.Credit(request.player, Currency::Chips, chips).after;
}

// Both gifts share this length but keep separate times, so one does not delay the other. A setting
// of 4 gives 14400 seconds.
qint64 GiftInterval(const RewardRequest& request) {
    return request.context.config.Int("bonushour") * Hour;
}

Message FreeChips(const RewardRequest& request) {
    Accounts& accounts = request.context.accounts;
    // Not told by the balance, since somebody may have sent chips to a player who has had no welcome yet.
    const bool first = !accounts.Load(request.player).Contains(LastFreeChips);
    // Comes after the look at LastFreeChips, because StartWait writes that entry and nobody would
    // count as new afterwards.
    const QDateTime now =
        StartWait(request, LastFreeChips, GiftInterval(request), "Your free chips are not ready yet");
    // Level 0 still earns one share, and a VIP at level 3 gets 250,000 * 4 * 2 = 2,000,000.
    const double chips = first ? WelcomeChips
                               : FreeChipsPerLevel * (accounts.Level(request.player) + 1) *
                                     (accounts.IsVip(request.player) ? VipFactor : 1);
    return Build<wire::FreeChips>(true, "chips"_f = chips, "balance"_f = CreditChips(request, chips),
                                  "claimed"_f = DateText(now));
}

Message Advert(const RewardRequest& request) {
    if (request.values.String("reward") != "RewardAds")
        throw Refused("There is no such reward");
    StartWait(request, LastAdvert, GiftInterval(request), "The next video reward is not ready yet");
    return Build<wire::Advert>(true, "chips"_f = AdvertChips,
                               "balance"_f = CreditChips(request, AdvertChips));
}

Message LoginBonus(const RewardRequest& request) {
    Context& context = request.context;
    // Read before StartWait replaces the time, since the streak is judged by the previous claim.
    const DatabaseObject before = context.accounts.Load(request.player);
    const QDateTime now = StartWait(request, LastStepTime, Day, "Today's bonus has already been claimed");
    const QDateTime last = before.GetDateTime(LastStepTime);
    // StartWait has ruled out less than a day, so a streak goes on from 24 to 48 hours after the
    // last claim.
    const bool unbroken = last.isValid() && last.secsTo(now) <= 2 * Day;
    const std::vector<double> ladder = context.config.List("loginbonus");
    const std::vector<double> vipLadder = context.config.List("vipbonus");
    // StartWait has noted the time by now, so this refusal counts on the room's transaction to
    // undo it.
    if (ladder.empty())
        throw Refused("There is no login bonus at present");

    const int next = before.GetInt(LastStep, -1) + 1;
    // After step 8 the next would be 9, which falls back to 0; a ladder of five starts again after
    // step 4. On a first claim the stored step defaults to -1, so it too gets 0.
    const int step =
        unbroken && next > 0 && next < std::min<qsizetype>(LoginSteps, std::ssize(ladder)) ? next : 0;
    // A VIP ladder too short for the step gives way to the ordinary one, so the index below stays
    // in range.
    const bool vip = context.accounts.IsVip(request.player) && step < std::ssize(vipLadder);
    const double chips = (vip ? vipLadder : ladder)[step];
    context.accounts.Update(request.player, [step](DatabaseObject& record) { record.Set(LastStep, step); });
    return Build<wire::LoginBonus>(true, "chips"_f = chips, "balance"_f = CreditChips(request, chips),
                                   "claimed"_f = DateText(now), "step"_f = step);
}

bool IsOfferedPremium(Context& context, const QString& player) {
    const DatabaseObject record = context.accounts.Load(player);
    if (!player.startsWith("fb") || record.Contains("Golds"))
        return false;
    // The values of the premiumpromogold setting. Others, 0 included, offer the bonus to nobody.
    enum { ForVips = 1, ForPastAndPresentVips, ForEverybody };
    switch (context.config.Int("premiumpromogold")) {
    case ForVips: return context.accounts.IsVip(player);
    case ForPastAndPresentVips: return record.Contains("VipGold");
    case ForEverybody: return true;
    default: return false;
    }
}

Message Premium(const RewardRequest& request) {
    if (!IsOfferedPremium(request.context, request.player))
        throw Refused("The premium bonus is not available for this profile");
    const Change<double> golds =
        request.context.accounts.Credit(request.player, Currency::Golds, PremiumGolds);
    return Build<wire::Premium>(true, "golds"_f = PremiumGolds, "golds before"_f = golds.before,
                                "golds after"_f = golds.after);
}

} // namespace

void AddBonusRequests(RewardHandlers& handlers) {
    AddRewardHandler(handlers, wire::ClaimFreeChips, wire::FreeChips, FreeChips);
    AddRewardHandler(handlers, wire::ClaimAdvert, wire::Advert, Advert);
    AddRewardHandler(handlers, wire::ClaimLoginBonus, wire::LoginBonus, LoginBonus);
    AddRewardHandler(handlers, wire::ClaimPremium, wire::Premium, Premium);
}

} // namespace service
