/*
 * Checks the signed-in player: the single instance and its guarded callbacks, how a refresh turns
 * a database object into fields, and the rules for names, avatars, VIP time, bonuses and friend
 * counts. Time comes from the stepped clock, so limits are tested to the second. Creating another
 * player replaces the current one, so a reference to the earlier player must not be used
 * afterwards.
 */
#include "app/model/User.h"

#include "app/config/App.h"
#include "app/util/Util.h"
#include "support/AppDataTest.h"

namespace app {
namespace {

using platform::Settings;
using protocol::DatabaseObject;

struct UserTest : AppDataTest {
    User& user = User::Create(EnumLoginType::fb, "7", "Provided", "Name");
    QDateTime now = clock.UtcNow();
};

TEST_F(UserTest, ThereIsAtMostOneAndItsCallbacksGoWithIt) {
    // The guard ties the callback to this player. Once another is created, calling it does
    // nothing.
    const auto answer = user.Guard([] { FAIL() << "answered the player who signed out"; });
    User::Create(EnumLoginType::gp, "9", "Bo");
    answer();
    EXPECT_EQ(User::Instance->connectId, "gp9");
    User::Destroy();
    EXPECT_FALSE(User::Instance);
}

TEST_F(UserTest, ARefreshReadsThePlayerObject) {
    // Misc.Adm makes an admin by being present, even as false. VipGold equal to the current time
    // still counts as VIP, and one second later it does not.
    user.RefreshUserData({{"Chips", 5e9},
                          {"Golds", 3},
                          {"VipGold", now},
                          {"Achievements.Exp", 2500.0},
                          {"Achievements.init", 1},
                          {"Misc.Adm", false},
                          {"Misc.LastBonusStep", 4}});
    EXPECT_THAT(std::tie(user.chips, user.golds, user.achievementInit, user.lastBonusStep),
                testing::FieldsAre(5e9, 3, 1, 4));
    EXPECT_EQ(user.Level(), 2);
    EXPECT_TRUE(user.isAdmin && user.IsVip() && !user.newUser);
    // The object holds no time for the hourly bonus, so it is set back by the default two hours,
    // which makes the bonus due now.
    EXPECT_EQ(user.lastBonusHourUtc, now.addSecs(-2 * 3600));
    clock.Advance(1);
    EXPECT_FALSE(user.IsVip());
}

TEST_F(UserTest, ANewPlayersBonusesAreDueAtOnce) {
    user.RefreshUserData({});
    EXPECT_TRUE(user.newUser && user.LoginBonusAvailable());
    EXPECT_EQ(user.lastBonusHourUtc, now.addSecs(-2 * 3600));
    EXPECT_EQ(user.firstname, "Provided");
    EXPECT_EQ(user.avatarIdx, 0);
}

TEST_F(UserTest, NamesAreCleanedAndThoseEditedHereWin) {
    const DatabaseObject player{{"Online.Firstname", " ~ Ann` "}, {"Online.Lastname", "~ `"}};
    user.RefreshUserData(player);
    EXPECT_EQ(user.firstname + '|' + user.lastname, "Ann|");
    // A name stored on the device beats the player object even when cleaning leaves nothing of it.
    // An empty first name then becomes "NoName", whereas a last name may stay empty.
    Settings::SetString("fb7firstname", " ~`");
    user.RefreshUserData(player);
    EXPECT_EQ(user.firstname, "NoName");
    Util::DeletePlayerPrefsStat("fb7", true);
    user.RefreshUserData(player);
    EXPECT_EQ(user.firstname, "Ann");
}

TEST_F(UserTest, APlayGamesPlayerKeepsTheAvatarDrawnForThem) {
    User& player = User::Create(EnumLoginType::gp, "9", "Bo");
    player.RefreshUserData({});
    const int drawn = player.avatarIdx;
    EXPECT_TRUE(drawn >= 1 && drawn < avatarCount);
    // The refresh offers a different avatar, and the drawn one must win.
    player.RefreshUserData({{"Online.Avatar", drawn + 1}});
    EXPECT_EQ(player.avatarIdx, drawn);
}

TEST_F(UserTest, VipDaysExtendARunningPeriodAndRestartAnEndedOne) {
    // The period ended a week ago, so the first two days count from now and the next three are
    // added to them, giving now plus 5. Counting from the old end would give now minus 2.
    user.vipDate = now.addDays(-7);
    user.AddDate(2);
    user.AddDate(3);
    EXPECT_EQ(user.vipDate, now.addDays(5));
}

TEST_F(UserTest, TheLoginBonusReturnsAfterExactlyADay) {
    // One second short of a full day, so the bonus is not yet back.
    user.RefreshUserData({{"Misc.LastBonusStep", 0}, {"Misc.LastBonusStepUtc", now.addDays(-1).addSecs(1)}});
    EXPECT_FALSE(user.LoginBonusAvailable());
    clock.Advance(1);
    EXPECT_TRUE(user.LoginBonusAvailable());
}

TEST_F(UserTest, ThePremiumPromotionGoesToItsAudience) {
    // Returns the promotion settings from 0 to 4 that would offer this player the bonus, as
    // digits: "23" means settings 2 and 3 do.
    const auto offers = [](User& player, const DatabaseObject& object) {
        player.RefreshUserData(object);
        QString settings;
        for (int value = 0; value <= 4; ++value) {
            App::Config().premiumpromogold = value;
            if (player.HasPremiumBonus())
                settings += QString::number(value);
        }
        return settings;
    };
    EXPECT_EQ(offers(user, {}), "3");
    EXPECT_EQ(offers(user, {{"VipGold", now.addDays(-1)}}), "23");
    EXPECT_EQ(offers(user, {{"VipGold", now.addDays(1)}}), "123");
    // A stored count of zero golds rules out the offer, though a missing count does not.
    EXPECT_EQ(offers(user, {{"VipGold", now.addDays(1)}, {"Golds", 0}}), "");
    EXPECT_EQ(offers(User::Create(EnumLoginType::gp, "9", "Bo"), {}), "");
}

TEST_F(UserTest, CountsFriendsAtTablesAndRequestsReceived) {
    for (const char* tail : {"accepted~0~", "accepted~0~", "pending~1~", "pending~0~"})
        user.friends.emplace_back("id", QString("Ann~Pro~1~") + tail);
    // The second friend given a room is only pending, so just the accepted one counts as sitting
    // at a table.
    user.friends[0].roomId = user.friends[2].roomId = "101";
    EXPECT_THAT(user.CalculateFriendCount(), testing::FieldsAre(1, 1));
}

} // namespace
} // namespace app
