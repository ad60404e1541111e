#include "service/players/Accounts.h"

#include "core/Clock.h"
#include "service/Errors.h"
#include "service/Text.h"

#include <cmath>

namespace service {
namespace {

const QString VipEnd = "VipGold";
const QString AdminFlag = "Misc.Adm";
const QString SuspensionEnd = "Misc.Suspended";
const QString ExperiencePath = "Achievements.Exp";

constexpr int MaxAvatar = 999;

const QString& TableOf(const QString& player) {
    return IsComputer(player) ? protocol::table::AIObjects : protocol::table::PlayerObjects;
}

QString PathOf(Currency currency) {
    return currency == Currency::Chips ? "Chips" : "Golds";
}

void RequireSound(double amount) {
    if (!std::isfinite(amount) || amount < 0)
        throw Refused(protocol::error::InvalidArgument, "Invalid value");
}

} // namespace

bool IsComputer(const QString& connectId) {
    return connectId.startsWith("AI");
}

bool Accounts::Exists(const QString& player) {
    return Load(player).Version() > 0;
}

DatabaseObject Accounts::Load(const QString& player) {
    return records.LoadOrNew(TableOf(player), player);
}

void Accounts::Update(const QString& player, const std::function<void(DatabaseObject&)>& change) {
    DatabaseObject record = Load(player);
    change(record);
    records.Put(TableOf(player), player, record);
}

Identity Accounts::Identify(const QString& player) {
    const DatabaseObject record = Load(player);
    return {player, record.GetString("Online.Firstname", "NoName"), record.GetString("Online.Lastname"),
            record.GetInt("Online.Avatar")};
}

void Accounts::AdoptAppearance(const QString& player, const protocol::TextMap& joinData) {
    Update(player, [&](DatabaseObject& record) {
        if (const QString firstname = CleanName(joinData.Get("fn")); !firstname.isEmpty())
            record.Set("Online.Firstname", firstname);
        if (joinData.Contains("ln"))
            record.Set("Online.Lastname", CleanName(joinData.Get("ln")));
        if (const int avatar = joinData.Get("av", "-1").toInt(); avatar >= 0 && avatar <= MaxAvatar)
            record.Set("Online.Avatar", avatar);
    });
}

double Accounts::Balance(const QString& player, Currency currency) {
    return Load(player).GetDouble(PathOf(currency));
}

Change<double> Accounts::Credit(const QString& player, Currency currency, double amount) {
    RequireSound(amount);
    return Add(player, PathOf(currency), amount);
}

Change<double> Accounts::Debit(const QString& player, Currency currency, double amount) {
    RequireSound(amount);
    if (amount > Balance(player, currency))
        throw Refused(currency == Currency::Chips ? "Not enough chips" : "Not enough golds");
    return Add(player, PathOf(currency), -amount);
}

Receipt Accounts::Give(const QString& player, const Goods& goods) {
    RequireSound(goods.chips);
    RequireSound(goods.golds);
    Receipt receipt{goods};
    Update(player, [&](DatabaseObject& record) {
        // The mere presence of these properties means something to the app, so a zero writes none.
        const auto add = [&](Currency currency, double amount) {
            const double before = record.GetDouble(PathOf(currency));
            if (amount > 0)
                record.Set(PathOf(currency), before + amount);
            return Change<double>{before, before + amount};
        };
        receipt.chips = add(Currency::Chips, goods.chips);
        receipt.golds = add(Currency::Golds, goods.golds);
        const QDateTime vipEnd = record.GetDateTime(VipEnd);
        if (goods.vipDays > 0)
            record.Set(VipEnd, (IsVip(player) ? vipEnd : core::UtcNow()).addDays(goods.vipDays));
        receipt.vipEnd = {vipEnd, record.GetDateTime(VipEnd)};
    });
    return receipt;
}

bool Accounts::IsVip(const QString& player) {
    const QDateTime end = Load(player).GetDateTime(VipEnd);
    return end.isValid() && core::UtcNow() <= end;
}

bool Accounts::IsAdmin(const QString& player) {
    return Load(player).Contains(AdminFlag);
}

void Accounts::SetAdmin(const QString& player, bool admin) {
    Update(player, [admin](DatabaseObject& record) {
        if (admin)
            record.Set(AdminFlag, true);
        else
            record.Remove(AdminFlag);
    });
}

double Accounts::Experience(const QString& player) {
    return Load(player).GetDouble(ExperiencePath);
}

double Accounts::AddExperience(const QString& player, double amount) {
    RequireSound(amount);
    return Add(player, ExperiencePath, amount).after;
}

std::optional<QDateTime> Accounts::SuspendedUntil(const QString& player) {
    const QDateTime end = Load(player).GetDateTime(SuspensionEnd);
    return end.isValid() && core::UtcNow() < end ? std::optional(end) : std::nullopt;
}

void Accounts::Suspend(const QString& player, const QDateTime& until) {
    Update(player, [&](DatabaseObject& record) { record.Set(SuspensionEnd, until); });
}

void Accounts::RequireNotSuspended(const QString& player) {
    if (const auto end = SuspendedUntil(player))
        throw Refused("This profile is suspended until " + DateText(*end));
}

Change<double> Accounts::Add(const QString& player, const QString& path, double amount) {
    const double before = Load(player).GetDouble(path);
    if (amount != 0)
        Update(player, [&](DatabaseObject& record) { record.Set(path, before + amount); });
    return {before, before + amount};
}

} // namespace service
