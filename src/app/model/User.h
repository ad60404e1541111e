#pragma once

// The player who is signed in.

#include "app/model/Achievements.h"
#include "app/model/Enums.h"
#include "app/model/Friend.h"
#include "app/util/DateUtil.h"
#include "core/Clock.h"
#include "core/Lifetime.h"
#include "core/Signal.h"
#include "protocol/DatabaseObject.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace app {

// The built-in avatars, counting number 0, which stands for the account's own picture.
inline constexpr int avatarCount = 79;

struct FriendCount {
    // Friends who are at a table.
    int online = 0;
    // Requests that wait for this player's answer.
    int request = 0;
};

// As the owner of a callback, it drops answers that arrive after sign-out.
class User : public core::Trackable {
public:
    // Null while nobody is signed in.
    static inline core::Ref<User> Instance;

    // Replaces the signed-in player.
    static User& Create(EnumLoginType loginType, const QString& id, const QString& firstname,
                        const QString& lastname = {}, const QString& email = {}, const QString& token = {});
    static void Destroy();

    // Takes everything from the player's database object. Names and avatar edited on this device win.
    void RefreshUserData(const protocol::DatabaseObject& player);
    // Takes the balances of any fresh read of the player's own record, so that every window that shows them
    // shows the same: the service changes them while the app looks elsewhere (a gift, or a round that settles
    // after its player has left the table). Records of others are passed over.
    void TakeBalances(const protocol::DatabaseObject& record);
    // After either has changed the balances.
    static inline core::Signal<> onBalances;

    // Both are kept on this device only. Avatar 0 is the account's own picture.
    void Rename(const QString& first, const QString& last);
    void ChooseAvatar(int index);

    int Level() const;
    bool IsVip() const { return core::UtcNow() <= vipDate; }
    // Extends a running VIP period, or starts one now.
    void AddDate(int days);
    bool LoginBonusAvailable() const;
    // Whether the menu offers the premium-gold promotion.
    bool HasPremiumBonus() const;
    FriendCount CalculateFriendCount() const;

    // The sign-in provider's own id, and the game service's: the login type's name followed by that id.
    QString Id;
    QString connectId;
    EnumLoginType loginType = EnumLoginType::fb;
    QString token;
    QString cloudUserId;
    // The player's id inside the current table.
    int tableId = 0;
    bool isAdmin = false;

    QString firstname;
    QString lastname;
    QString email;
    int avatarIdx = 0;

    double chips = 0;
    double golds = 0;
    double exp = 0;
    bool newUser = false;
    // What a new player is given.
    double bonusChips = 0;

    // The end of the VIP period.
    QDateTime vipDate = DateUtil::MinDate();
    // The last claim of free chips, and of the daily login bonus.
    QDateTime lastBonusHourUtc = core::UtcNow();
    QDateTime lastBonusStepUtc = core::UtcNow();
    // -1 when none was ever claimed.
    int lastBonusStep = 0;
    QDateTime loginTime = core::UtcNow();

    // 0 until the service has prepared the player's achievements.
    int achievementInit = 0;
    // Made at the first refresh.
    std::optional<AchievementData> achievementData;

    // Whether friend requests are refused.
    bool blockRequest = false;
    // Whether `friends` must be loaded again before it is shown.
    bool FriendDataChanged = true;
    std::vector<Friend> friends;

    protocol::DatabaseObject myObject;

private:
    User() = default;

    QString ReadName(const QString& setting, const QString& path, const QString& current) const;
    void RefreshAvatar();
};

} // namespace app
