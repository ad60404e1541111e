/*
 * Keeps the one signed-in player. Create builds it and publishes it through Instance,
 * RefreshUserData fills it from the database object, and TakeBalances later renews chips and golds
 * alone. Names and avatar are looked up in the device's settings before the database object, under
 * keys that begin with the connect id, so that accounts sharing a device keep their own.
 */
#include "app/model/User.h"

#include "app/config/App.h"
#include "app/model/Levels.h"
#include "app/model/PlayerName.h"
#include "app/util/Util.h"
#include "platform/device/Settings.h"

#include <chrono>
#include <memory>

namespace app {

namespace {

using platform::Settings;
using std::chrono::hours;

constexpr hours loginBonusInterval(24);

// The values of AppConfig::premiumpromogold.
enum PromotionAudience { vipNow = 1, vipEver = 2, everybody = 3 };

// Owns the player, while Instance only refers to it.
std::unique_ptr<User> signedIn;

} // namespace

User& User::Create(EnumLoginType loginType, const QString& id, const QString& firstname,
                   const QString& lastname, const QString& email, const QString& token) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<User> user(new User);
    user->loginType = loginType;
    user->Id = id;
    user->connectId = EnumName(loginType) + id;
    user->firstname = firstname;
    user->lastname = lastname;
    user->email = email;
    user->token = token;
    // Destroys the player signed in before, if there was one, so references to that object must
    // not be kept across Create.
    signedIn = std::move(user);
    Instance = signedIn.get();
    return *signedIn;
}

void User::Destroy() {
    signedIn.reset();
}

void User::TakeBalances(const protocol::DatabaseObject& record) {
    // A record without "Chips" is passed over as well, since reading it would replace the known
    // balances with defaults.
    if (record.Key() != connectId || !record.Contains("Chips"))
        return;
    chips = record.GetDouble("Chips");
    golds = record.GetDouble("Golds");
    onBalances.Emit();
}

void User::RefreshUserData(const protocol::DatabaseObject& player) {
    const QDateTime now = core::UtcNow();
    // Stored before the names and the avatar are read, because ReadName and RefreshAvatar take
    // them from `myObject`.
    myObject = player;
    newUser = !player.Contains("Chips");
    chips = player.GetDouble("Chips");
    golds = player.GetDouble("Golds");
    vipDate = player.GetDateTime("VipGold", DateUtil::MinDate());
    exp = player.GetDouble("Achievements.Exp");
    isAdmin = player.Contains("Misc.Adm");
    achievementInit = player.GetInt("Achievements.init");

    // Due at once to whoever has never claimed them, not only to a new player: a wait that began now would
    // begin again at every load, and a player who comes back within the period would never be offered them.
    lastBonusHourUtc = player.GetDateTime("Misc.LastBonus", now - hours(App::Config().bonushour));
    // With no step on record, -1 makes LoginBonusAvailable answer true whatever the date beside it
    // says.
    lastBonusStep = player.GetInt("Misc.LastBonusStep", -1);
    lastBonusStepUtc = player.GetDateTime("Misc.LastBonusStepUtc", now);

    if (!achievementData)
        achievementData.emplace();
    achievementData->Refresh(player);

    // The present name is the last resort, so the one given at sign-in survives when neither the
    // settings nor the record holds any.
    firstname = ReadName("firstname", "Online.Firstname", firstname);
    if (firstname.isEmpty())
        firstname = "NoName";
    lastname = ReadName("lastname", "Online.Lastname", lastname);
    RefreshAvatar();
    // Emitted last, so that listeners find the names, the avatar and the achievements refreshed
    // too.
    onBalances.Emit();
}

int User::Level() const {
    return Levels::LevelByExp(exp);
}

// Counts from the later of the present end and now: 7 days added to 3 remaining ones leave 10, and
// added to a lapsed period they leave 7.
void User::AddDate(int days) {
    vipDate = std::max(vipDate, core::UtcNow()).addDays(days);
}

bool User::LoginBonusAvailable() const {
    return lastBonusStep < 0 || core::UtcNow() >= lastBonusStepUtc + loginBonusInterval;
}

// For both "Golds" and "VipGold" the presence of the entry decides, not its value: an ended VIP
// period still satisfies `vipEver`.
bool User::HasPremiumBonus() const {
    if (loginType != EnumLoginType::fb || myObject.Contains("Golds"))
        return false;
    switch (App::Config().premiumpromogold) {
    case vipNow: return IsVip();
    case vipEver: return myObject.Contains("VipGold");
    case everybody: return true;
    default: return false;
    }
}

FriendCount User::CalculateFriendCount() const {
    FriendCount count;
    for (const Friend& entry : friends) {
        if (entry.Is(EnumFriendStatus::accepted) && !entry.roomId.isEmpty())
            ++count.online;
        if (entry.Is(EnumFriendStatus::pending) && entry.owner == 0)
            ++count.request;
    }
    return count;
}

// The name edited on this device comes first, then the record's, then `current`; Clean is applied
// to whichever is found.
QString User::ReadName(const QString& setting, const QString& path, const QString& current) const {
    return PlayerName::Clean(Settings::GetString(connectId + setting, myObject.GetString(path, current)));
}

void User::Rename(const QString& first, const QString& last) {
    firstname = first;
    lastname = last;
    Settings::SetString(connectId + "firstname", first);
    Settings::SetString(connectId + "lastname", last);
}

void User::ChooseAvatar(int index) {
    avatarIdx = index;
    if (index == 0)
        Settings::DeleteKey(connectId + "avatar");
    else
        Settings::SetInt(connectId + "avatar", index);
}

void User::RefreshAvatar() {
    const QString key = connectId + "avatar";
    avatarIdx = Settings::GetInt(key, myObject.GetInt("Online.Avatar"));
    // A gp account that is left with number 0 draws a random avatar. It is saved at once, or each
    // refresh would draw another.
    if (avatarIdx == 0 && loginType == EnumLoginType::gp) {
        avatarIdx = Util::RandomInt(1, avatarCount - 1);
        Settings::SetInt(key, avatarIdx);
    }
}

} // namespace app
