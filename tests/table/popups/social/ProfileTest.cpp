/*
 * Opens the profile window in two ways and checks its texts: Load fetches a player from the
 * service, while Show takes a record built by the test and so controls the exact figures. Later
 * tests edit the signed-in player's name and avatar, which needs VIP time and the menu, and follow
 * the result into user and the device's settings. The last test needs no window: it draws an
 * achievement list from data of its own and claims the rewards step by step.
 */
#include "table/popups/social/SocialTest.h"
#include "table/popups/social/profile/PopupProfile.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace table;
using platform::Settings;
using protocol::DatabaseObject;

namespace {

struct Profile : SocialTest {
    // The menu comes first because the window allows no editing at a table.
    Profile() { EnterMenu(); }

    // Hides the window first, so that each call is a new opening, and marks the record as stored
    // because the window needs to know whose it is.
    void Show(DatabaseObject record, const QString& key = "fb9") {
        Get<PopupProfile>().Hide(false);
        record.MarkStored("PlayerObjects", key, 1);
        Get<PopupProfile>().Show(record);
        Settle();
    }
    // Rests instead of settling, since the data has to arrive from the service.
    void Load(const QString& id) {
        Get<PopupProfile>().Load(id);
        Rest();
    }
    // Ends with a dialog in the cases tested here. The change of text may raise one itself; the
    // close button is pressed only if it did not, because it would otherwise lie under the dialog.
    void Rename(const QString& first, const QString& last = {}) {
        FindId("inputFirstName")->setProperty("text", first);
        FindId("inputLastName")->setProperty("text", last);
        Settle();
        if (!PopupManager::IsShowing<PopupDialog>())
            Choose("buttonClose");
    }
    QString Percent(const QString& id) { return FindId(id)->property("percent").toString(); }
};

} // namespace

TEST_F(Profile, LoadsAPlayerAndShowsTheIdOnlyToThemAndToAdmins) {
    const QString bob = service.SignIn("Bob").id;
    service.SetChips(bob, 1.25e12);
    // A score this high puts Bob first, which gives the rank #1.
    service.Context().leaderboards.SetScore("qiuqiu", bob, 999'999'999);
    Load(bob);
    EXPECT_EQ(TextOf("profileFirstName"), "Bob");
    EXPECT_EQ(TextOf("profileChips"), "$" + Util::FormatNumber(1.25e12));
    EXPECT_EQ(TextOf("profileVipDate"), "EXPIRED");
    EXPECT_EQ(TextOf("profileRank"), "#1");
    EXPECT_FALSE(FindId("profileId"));
    Choose("buttonClose");

    // The id is decided when a player is shown, so the profile is loaded again after the change.
    user.isAdmin = true;
    Load(bob);
    Choose("buttonCopyGameId");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), bob);
}

TEST_F(Profile, AFailedLoadClosesTheWindow) {
    service.Stop();
    Load(me);
    EXPECT_TRUE(AwaitText(SingletonLanguange::Get("Alert004")));
    EXPECT_FALSE(Get<PopupProfile>().IsShowing());
}

TEST_F(Profile, ALateRankDoesNotLandOnTheNextPlayer) {
    service.Context().leaderboards.SetScore("qiuqiu", me, 999'999'999);
    DatabaseObject mine;
    mine.MarkStored("PlayerObjects", me, 1);
    // Shown without waiting, so the query for Ann's rank is still under way when the next record
    // replaces hers. Her high score would make a stray answer visible as #1.
    Get<PopupProfile>().Show(mine);
    // The spaces, the tilde and the backquote are taken out of the name before it is shown.
    Show({{"Online.Firstname", " ~B`ob "}});
    EXPECT_EQ(TextOf("profileFirstName"), "Bob");
    EXPECT_EQ(TextOf("profileRank"), "");
    EXPECT_FALSE(Sees("Not ranked yet"));
}

TEST_F(Profile, StatisticsShowTruncatedSharesForEachGame) {
    // One win, one loss and one split give a third each, shown as 33%. The two premium counts add
    // up to 4,000,000,000, more than 32 bits hold, and must still give 50%.
    Show({{"Achievements.xWin", 1},
          {"Achievements.xLose", 1},
          {"Achievements.xSplit", 1},
          {"Achievements.Double", 4},
          {"Achievements.Win", 1500.0},
          {"Achievements.QiuQiu.Premium.xRaise", 2'000'000'000},
          {"Achievements.QiuQiu.Premium.xCall", 2'000'000'000},
          {"Achievements.Texas.tFUL", 6},
          {"Achievements.Texas.High", 2e6}});
    EXPECT_EQ(Percent("result0"), "33%");
    // Without any actions counted there is no share to work out, so the text and the percentage
    // stay empty.
    EXPECT_EQ(TextOf("action0") + Percent("action0"), "");
    EXPECT_EQ(TextOf("dominoHand6"), "4");
    EXPECT_EQ(TextOf("statHigh"), "1.5K");

    Choose("toggleQiuQiuP");
    EXPECT_EQ(TextOf("result0"), "");
    EXPECT_EQ(Percent("action3"), "50%");
    Choose("toggleTexas");
    EXPECT_EQ(TextOf("pokerHand3"), "6");
    EXPECT_EQ(TextOf("statHigh"), "2M");
    EXPECT_FALSE(FindId("dominoHand6"));
}

TEST_F(Profile, TheTopLevelHasNoFigures) {
    // Experience is cut to whole points, so 2.9 counts as 2.
    Show({{"Achievements.Exp", 2.9}});
    EXPECT_EQ(TextOf("profileLevel"), "Novice 2/" + ToText(Levels::ExpMaxByCurrentLevel(0)));
    // Level 9 is tested at its lower bound and far above it. Both show the name alone, without
    // progress towards a further level.
    for (const double exp : {Levels::ExpMinByCurrentLevel(9), 1e15}) {
        Show({{"Achievements.Exp", exp}});
        EXPECT_EQ(TextOf("profileLevel"), "God");
    }
}

TEST_F(Profile, OnlyAVipInTheMenuMayEdit) {
    Load(me);
    EXPECT_FALSE(FindId("inputFirstName"));
    Choose("buttonProfile");
    EXPECT_TRUE(SeesText("Alert019"));

    MakeVip();
    EnterTable();
    Load(me);
    EXPECT_FALSE(FindId("inputFirstName") || FindId("buttonProfile"));
}

TEST_F(Profile, AValidNameIsSavedOnThisDevice) {
    int redraws = 0;
    links.RefreshProfileName = [&] { ++redraws; };
    MakeVip();
    Load(me);
    for (const auto& [first, last] :
         {std::pair("Al", ""), {"Bartholomew", ""}, {"Ann_a", ""}, {"Anna", "de Wit"}}) {
        Rename(first, last);
        EXPECT_TRUE(SeesText("Alert025")) << first;
        Choose("buttonLeft");
        EXPECT_EQ(TextOf("inputFirstName"), "Ann");
    }
    Rename("Anita");
    // The middle button drops the change, while the right one below saves it. Only the save calls
    // RefreshProfileName, hence one redraw in all.
    Choose("buttonMiddle");
    EXPECT_EQ(user.firstname, "Ann");

    Load(me);
    Rename("Anita", "Sari");
    Choose("buttonRight");
    EXPECT_EQ(user.firstname, "Anita");
    EXPECT_EQ(redraws, 1);
    Load(me);
    EXPECT_EQ(TextOf("inputLastName"), "Sari");
}

TEST_F(Profile, EditingEndsWithTheVipTime) {
    MakeVip();
    Load(me);
    // The time runs out while the fields are open, so VIP must be checked again on the change and
    // not just on loading.
    user.vipDate = DateUtil::MinDate();
    Rename("Anita");
    EXPECT_TRUE(SeesText("Alert019"));
    Choose("buttonMiddle");
    EXPECT_EQ(TextOf("inputFirstName"), "Ann");
}

TEST_F(Profile, AChosenAvatarIsKeptUnlessItIsTheAccountsOwn) {
    int choice = 12;
    links.SelectAvatar = [&](int, auto chosen) { chosen(choice); };
    MakeVip();
    Load(me);
    Choose("buttonProfile");
    EXPECT_EQ(user.avatarIdx, 12);
    EXPECT_EQ(Settings::GetInt(me + "avatar"), 12);
    // The link captured choice by reference, so the next tap picks 0. That removes the stored key
    // instead of writing 0 to it.
    choice = 0;
    Choose("buttonProfile");
    EXPECT_FALSE(Settings::HasKey(me + "avatar"));
}

TEST_F(Profile, AnAchievementRowShowsProgressOrOffersItsReward) {
    auto& list = Build("ScrollList { width: 900; height: 500 }").Add<AchievementList>();
    AchievementData data;
    data.achievementObjects.erase(data.achievementObjects.begin() + 1, data.achievementObjects.end());
    AchievementObject& aco = data.achievementObjects.front();
    aco.description = "Rounds to win: {0}";
    // Both steps have reached their goals, so there are two rewards to claim.
    aco.progresses = {{.idx = 0, .current = 5, .goals = 5, .chips = 100, .vips = 1},
                      {.idx = 1, .current = 9, .goals = 9, .chips = 200, .vips = 2}};
    list.Show(data);
    // With no claim handler a reached goal is still shown as plain progress.
    EXPECT_EQ(TextOf("progressBar"), "5 / 5");
    list.Show(data, {}, true);
    EXPECT_EQ(TextsOf("progressBar"), QStringList{"COMPLETED"});

    // Claiming marks the step in data only; the row changes when UpdateItem is called.
    const OnClaim claim = [&](const QString& id, int idx) { data.UpdateProgress(id, idx, 1); };
    list.Show(data, claim);
    EXPECT_EQ(TextOf("buttonClaim"), "CLAIM 2");
    // The chips of both steps are added, 100 + 200, while the VIP days and the goal are those of
    // the first unclaimed step.
    EXPECT_TRUE(Sees("$300") && Sees("1 day VIP PASS") && Sees("Rounds to win: 5"));
    TapId("buttonClaim");
    list.UpdateItem(aco, claim);
    EXPECT_EQ(TextOf("buttonClaim"), "CLAIM");
    EXPECT_TRUE(Sees("2 days VIP PASS"));
    TapId("buttonClaim");
    list.UpdateItem(aco, claim);
    EXPECT_EQ(TextOf("progressBar"), "COMPLETED");
}
