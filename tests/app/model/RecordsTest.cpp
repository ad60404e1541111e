/*
 * Checks the app's record types: rooms and the game facts behind them, levels, friends, card and
 * player messages, shop items, rewards and achievements. Much of it is text parsing, where fields
 * are split by marks such as ~ and `, and the tests pin down what becomes of missing, extra or
 * unreadable pieces. Game facts, the level table and the achievement definitions are set through
 * static members, so a test sets them before it reads the objects that depend on them.
 */
#include "app/model/Achievements.h"
#include "app/model/Friend.h"
#include "app/model/GameFacts.h"
#include "app/model/Levels.h"
#include "app/model/RewardData.h"
#include "app/model/Room.h"
#include "app/model/ShopItemData.h"
#include "app/model/TableRecords.h"
#include "protocol/Message.h"
#include "support/AppDataTest.h"

namespace app {
namespace {

using protocol::DatabaseObject;
using testing::ElementsAre;
using testing::FieldsAre;
using RecordsTest = AppDataTest;

TEST_F(RecordsTest, ARoomsTypeAndLimitsFollowTheFactsThatItsGameAdded) {
    // Only Gaple gets facts here. Its limits are worked out from the room that is asked, so the
    // minimum buy-in of 2000 comes from the buy-ins set below.
    Games::Add({.game = EnumGameType::Gaple, .capacity = 4, .limits = [](const Room& room) {
                    return RoomLimits{.buyMin = room.BuyIn(EnumGameType::Gaple), .betMax = 3};
                }});
    Room room{.roomid = "21401", .game = "QiuQiu", .status = "Free", .region = "Vegas", .level = 2};
    room.SetBuyIns({.Buy = {{EnumGameType::Gaple, 2000}, {EnumGameType::Cus, 500}}, .BuyQiuQiuP = 5000});
    EXPECT_EQ(room.AsString(), "QiuQiu Vegas Rookie Free 21401");
    room.status = "Premium";
    EXPECT_EQ(room.AsString(), "QiuQiu Vegas Premium 21401");
    // The case of a status does not matter, nor does that of a game's name further down.
    room.status = "PREMIUM";
    EXPECT_TRUE(room.IsPremiumRoom());

    room.game = "gaple";
    EXPECT_EQ(room.GameType(), EnumGameType::Gaple);
    EXPECT_THAT((std::vector{room.BuyMin(), room.BetMax(), room.buyqiuqiup}), ElementsAre(2000, 3, 5000));
    for (const char* other : {"", "Cus"}) {
        room.game = other;
        EXPECT_EQ(room.BuyMin(), 0) << "a game that has added no facts: " << other;
    }
    EXPECT_EQ(Games::NameOf(EnumGameType::Gaple), "Gaple");
    EXPECT_EQ(Games::Named("GAPLE"), EnumGameType::Gaple);
    EXPECT_EQ(Games::Named("Cus"), std::nullopt);
}

TEST_F(RecordsTest, LevelsFollowTheServicesTableOnceItIsSet) {
    // A level starts exactly at its threshold: 999 is still level 0 and 1000 is level 1.
    for (const auto& [exp, level] : {std::pair{999.0, 0}, {1000, 1}, {2499.5, 1}, {999999, 10}})
        EXPECT_EQ(Levels::LevelByExp(exp), level) << exp;
    EXPECT_EQ(Levels::LevelToString(10), "God");
    EXPECT_EQ(Levels::LevelToString(-3), "Novice");
    EXPECT_EQ(Levels::ExpMinByCurrentLevel(3), 5000);
    EXPECT_EQ(Levels::ExpMaxByCurrentLevel(3), 12500);

    // The new table replaces the built-in one: 15 has passed 10 but not 20, so it is level 1.
    // Level 5 lies beyond the table and gets its last entry as maximum, while level 9 gets 999999.
    Levels::SetLevelTable({10, 20});
    EXPECT_EQ(Levels::LevelByExp(15), 1);
    EXPECT_EQ(Levels::ExpMaxByCurrentLevel(5), 20);
    EXPECT_EQ(Levels::ExpMaxByCurrentLevel(9), 999999);
}

TEST_F(RecordsTest, FriendTextsSurviveDamage) {
    // Empty pieces are skipped and extra ones dropped. The last field needs its closing ~, or it
    // reads as 0, and so does a number that cannot be read or, like 99999, is not accepted.
    const std::pair<const char*, const char*> cases[] = {
        {"Ann~Master~12~pending~1~", "Ann~Master~12~pending~1~"},
        {"~Ann~~Master~12~pending~1~extra~", "Ann~Master~12~pending~1~"},
        {"Ann~Master~12~pending~1", "Ann~Master~12~pending~0~"},
        {"Ann~Master~99999~pending~x~", "Ann~Master~0~pending~0~"},
        {"", "~~0~~0~"},
    };
    for (const auto& [stored, encoded] : cases)
        EXPECT_EQ(Friend("fb1", stored).Encode(), encoded);
}

TEST_F(RecordsTest, AFriendKeepsWhatAnUpdateDoesNotSay) {
    Friend entry("fb1", "Ann~Master~12~pending~1~");
    // An empty name and a level of -1 mean "not said", so Ann and 12 stay.
    entry.SetOnline(true, "Macau", "101", "", -1);
    EXPECT_EQ(entry.AsString(), "fb1 Ann Master 12 pending 1");
    // The update brings a new name, title, level and status, but the id, the final flag and the
    // room stay. The expected "1101" is the flag 1 followed by room 101.
    entry.UpdateValue(Friend("other", "Bo~Pro~3~accepted~0~"));
    EXPECT_EQ(entry.AsString() + entry.roomId, "fb1 Bo Pro 3 accepted 1101");
    // Going offline clears room and region and ignores the name and level passed along. The ~
    // added to the name is left out of the encoded text, where it would split the field.
    entry.SetOnline(false, "Macau", "101", "Cy", 9);
    entry.firstname += "~b";
    EXPECT_EQ(entry.Encode() + entry.roomId + entry.region, "Bob~Pro~3~accepted~1~");
}

TEST_F(RecordsTest, MarkedFieldsComeInAnyOrder) {
    // The mark after a value tells which field it belongs to, so order is free and an absent field
    // keeps its default. Empty records are skipped, and "9#" is dropped because no | closes it.
    EXPECT_THAT(Util::ParseToGapleCardData("3#1~2.5`0@||4@7`|9#"),
                ElementsAre(FieldsAre(1, 3, 0, 5, EnumGapleCard::IsTopTop),
                            FieldsAre(0, 0, 4, 7, EnumGapleCard::IsUknown)));
    EXPECT_THAT(Util::ParseToPlayerData("70000#A@n~fb1.7`|"), ElementsAre(FieldsAre(70000, "A@n", "fb1", 7)));
    // In turn: a mark without a number, a text that is no number, and a number too large for its
    // field.
    for (const char* text : {"#|", "x~|", "70000`|"})
        EXPECT_THROW(Util::ParseToGapleCardData(text), protocol::MalformedMessage) << text;
}

TEST_F(RecordsTest, ShopAndRewardSummaries) {
    ShopItemData item{.PercentBonusFree = 12.5, .PercentBonusVip = 10, .NetValVip = 2.5e6, .VipDay = 1};
    EXPECT_EQ(item.BonusPercentTextFree() + item.BonusPercentTextVip(), "+12.5%+10%");
    EXPECT_EQ(item.ChipAfterChipVip(), "2.5M CHIPS");
    EXPECT_EQ(item.VipDayFree(), "1 DAY PREMIUM PASS");
    item.VipDay = 30;
    EXPECT_EQ(item.VipDayFree(), "30 DAYS PREMIUM PASS");
    EXPECT_EQ((RewardData{.chipValue = 5, .vipValue = 1, .goldValue = -1}.Count()), 2);
}

struct AchievementsTest : AppDataTest {
    AchievementsTest() {
        // The description packs the text, then ~~, then chips, vips, step and last step. Without
        // the ~~ mark, the description reads as empty.
        AchievementData::definitions = {
            {.id = "10wins", .description = "Win {0} games~~5000~1~2~3~tail", .progressGoal = 4},
            {.id = "00rank0", .description = "no mark"}};
    }
};

TEST_F(AchievementsTest, DefinitionsAreReadAndOrdered) {
    const AchievementData data;
    ASSERT_EQ(data.achievementObjects.size(), 2u);
    EXPECT_EQ(data.achievementObjects[0].description, "");
    const AchievementObject& wins = data.achievementObjects[1];
    EXPECT_THAT(std::tie(wins.description, wins.chips, wins.vips, wins.step, wins.maxStep),
                FieldsAre("Win {0} games", 5000, 1, 2, 3));
    EXPECT_EQ(wins.GetUnrewardedProgressOrLast(), nullptr);
}

TEST_F(AchievementsTest, ARefreshLeavesNoStepOfTheLastPlayer) {
    AchievementData data;
    // A step's index comes from its place in the array, so the stored idx of 9 is ignored and an
    // empty object still makes step 1.
    const protocol::DatabaseArray steps{
        DatabaseObject{{"current", 4}, {"goals", 4}, {"chips", 70.0}, {"idx", 9}}, DatabaseObject{}};
    data.Refresh({{"Achievements.10wins.progresses", steps}});
    const AchievementObject& wins = *data.GetAchievement("10wins");
    EXPECT_THAT(wins.progresses, ElementsAre(AchievementProgress{0, 4, 4, 70}, AchievementProgress{1}));
    EXPECT_EQ(data.GetAchivementCount(), 1);

    // With no steps in the object, a single one is built from the definition's goal of 4 and 5000
    // chips, with the object's 2 vips in place of the definition's 1. The reference taken above is
    // read again, so a refresh has to update the achievement in place.
    data.Refresh({{"Achievements.10wins.vips", 2}});
    EXPECT_THAT(wins.progresses, ElementsAre(AchievementProgress{0, 0, 4, 5000, 2}));
    EXPECT_EQ(data.GetAchivementCount(), 0);
}

TEST_F(AchievementsTest, ClaimsMoveOnToTheNextStep) {
    AchievementData data;
    AchievementObject& wins = *data.GetAchievement("10wins");
    wins.ParseToProgress("1~5~5~20000~1~0~|0~3~3~5000~0~0~|2~0~9~1~0~0~");
    EXPECT_EQ(*wins.GetUnrewardedProgressOrLast(), (AchievementProgress{0, 3, 3, 5000}));
    // Ids are matched by exact case, so this claims nothing; otherwise the count below would be 1.
    data.UpdateProgress("10WINS", 0, 1);
    data.UpdateProgress("10wins", 2, 1);
    EXPECT_EQ(wins.UnrewardedCount(), 2);
    // Claiming step 0 leaves step 1 as the next one. Claiming step 1 leaves none open, and the
    // call falls back to step 1.
    for (const int idx : {0, 1}) {
        data.UpdateProgress("10wins", idx, 1);
        EXPECT_EQ(wins.GetUnrewardedProgressOrLast()->idx, 1);
    }
    EXPECT_FALSE(wins.HasUnrewardedProgress());
}

} // namespace
} // namespace app
