/*
 * Checks what surrounds the games in the menu: reminders, the rank badge, the back key, the news
 * ticker and invitations. State is prepared in the test service or the app's configuration, the
 * menu is entered, and the outcome is read from the screen, the clipboard or the recorded notices.
 * Several values are read when the menu is entered, so tests change them first and enter
 * afterwards.
 */
#include "app/config/App.h"
#include "lobby/MenuTest.h"
#include "platform/desktop/LocalNotifications.h"
#include "table/base/AppLinks.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace lobby;
using testing::ElementsAre;
using testing::IsEmpty;
using Frame = MenuTest;

namespace {

// The fixture is itself the display that the device's notices go to, so the list holds the texts
// now on show. Removing one clears the whole list, which is enough while a single reminder is up
// at a time.
struct Reminders : MenuTest, platform::NoticeDisplay {
    void Show(int, const platform::Notice& notice) override { showing << notice.text; }
    void Remove(int) override { showing.clear(); }

    void ClaimFreeChips() {
        Push("btnFreeChips");
        Push("btnDailyGift");
        CollectReward();
    }
    // With no frames to play, hours pass at once.
    void LeaveFor(double hours) {
        SceneManager().Load({});
        Advance(hours * 3600);
    }

    platform::LocalNotifications device{*this};
    QStringList showing;
};

} // namespace

TEST_F(Reminders, AClaimReplacesAPendingReminderAndOnlyRemovesOneAlreadyShown) {
    SignInRegular();
    // A last bonus dated a day ago makes the login bonus due, which the "!" on the badge confirms.
    service.Set(me, "Misc.LastBonus", core::UtcNow().addDays(-1));
    EnterMenu();
    EXPECT_EQ(TextOf("badgerBonus"), "!");
    Push("btnBonus");
    Push("btnClaim");
    CollectReward();
    EXPECT_FALSE(FindId("badgerBonus"));
    Push("buttonClose");

    // The free chips take the place of the pending login-bonus reminder.
    EXPECT_EQ(TextOf("freeChipsTimer"), "AVAILABLE");
    ClaimFreeChips();
    EXPECT_EQ(TextOf("chipValue"), Util::FormatNumber(service.Chips(me)));
    EXPECT_TRUE(TextOf("freeChipsTimer").startsWith("01:59:"));
    // The wait is two hours, 7200 seconds. This stops at 7164, and the further 0.02 hours reach
    // 7236, past the moment the reminder is due.
    LeaveFor(1.99);
    EXPECT_THAT(showing, IsEmpty());
    LeaveFor(0.02);
    EXPECT_THAT(showing, ElementsAre("Free chips available"));

    // A claim after the reminder was shown removes it and schedules nothing; the next claim schedules again.
    for (const bool schedules : {false, true}) {
        EnterMenu();
        ClaimFreeChips();
        EXPECT_THAT(showing, IsEmpty());
        // Slightly more than the two hours, so that the chips can be claimed again in the next
        // round whether or not a reminder came.
        LeaveFor(2.01);
        EXPECT_EQ(showing.size(), schedules ? 1 : 0) << (schedules ? "the second claim" : "the first claim");
    }
}

TEST_F(Frame, TheRankBadgeShowsWhichWayThePlayerHasMoved) {
    EnterMenu();
    EXPECT_EQ(TextOf("textRank"), "-");
    Push("profileRank");
    EXPECT_FALSE(Sees("PERIOD"));

    service.Context().leaderboards.SetScore("qiuqiu", me, 1);
    // The first rank has no earlier one to compare with, so neither arrow shows. A score of 9999
    // then moves the player up, and 1 moves them down again.
    for (const auto& [score, arrow] : {std::pair{1, ""}, {9999, "upperArrow"}, {1, "bottomArrow"}}) {
        PIO::Leaderboards().Reset();
        service.Context().leaderboards.SetScore("qiuqiu", me, score);
        EnterMenu();
        for (const QString id : {"upperArrow", "bottomArrow"})
            EXPECT_EQ(FindId(id) != nullptr, id == arrow) << id << " at " << score;
    }
    Push("profileRank");
    EXPECT_TRUE(Sees("PERIOD"));
}

TEST_F(Frame, TheBackKeyClosesADialogAndOtherwiseAsksToExit) {
    // Settling after the key lets a dialog finish opening or closing before the next check.
    const auto back = [this] {
        PressKey(Qt::Key_Escape);
        Settle();
    };
    EnterMenu();
    back();
    back();
    // The question must still stand after the second press.
    ASSERT_TRUE(Sees("Exit Game?"));
    Choose("Cancel");
    PopupManager::EPopupDialog().OKDialog("Alert003", "Information");
    back();
    EXPECT_FALSE(PopupManager::IsShowing<PopupDialog>());

    // On the web the back key asks nothing. The device's kind is shared state, so it is set back
    // to desktop before the last part, where the question must come again.
    platform::Device::Current().kind = platform::EnumPlatform::web;
    back();
    EXPECT_FALSE(Sees("Exit Game?"));
    platform::Device::Current().kind = platform::EnumPlatform::desktop;
    back();
    Choose("OK");
    EXPECT_TRUE(Engine::Current().QuitAsked());
}

TEST_F(Frame, TheTickerLeadsWithTheEventsOfThisHourAndGoesRound) {
    SignInRegular();
    // The test's clock stands just past noon. An event that ends at 12 is therefore over, one that
    // starts at 12 is running, and a disabled one stays out although its hours fit.
    App::Config().events = R"({"Items": [
        {"enable": true, "name": "over", "start": 10, "end": 12, "game": "Cus"},
        {"enable": false, "name": "off", "start": 0, "end": 23, "game": "Cus"},
        {"enable": true, "name": "Big win", "start": 12, "end": 13, "game": "Gaple"}]})";
    EnterMenu();
    EXPECT_TRUE(FindId("logo"));
    // The logo comes first; eleven seconds later the event has taken its place.
    Advance(11);
    const QString event = "EVENT BIG WIN GAME GAPLE SUDAH DIMULAI, AYO MAIN SEKARANG";
    EXPECT_EQ(TextOf("info"), event);
    EXPECT_FALSE(FindId("logo"));
    Advance(32);
    EXPECT_TRUE(TextOf("info").endsWith(", selamat datang dan selamat bermain"));
    // A line's turn is 32 seconds. One turn led to the welcome and five more lead back to the
    // event, so a full round is six turns.
    Advance(5 * 32);
    EXPECT_EQ(TextOf("info"), event);
}

TEST_F(Frame, AnInvitationGoesToTheClipboardAndSaysSo) {
    EnterMenu();
    // With true as the first argument no notice about copying appears; with false the title, the
    // text and the link are copied, one to a line.
    table::AppLinks::Get().ShareInvite(true, "https://example.org/get", "Invitation", "Come and play");
    EXPECT_FALSE(SeesKey("LobbyInviteCopied"));
    table::AppLinks::Get().ShareInvite(false, "https://example.org/get", "Invitation", "Come and play");
    EXPECT_TRUE(SeesKey("LobbyInviteCopied"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Invitation\nCome and play\nhttps://example.org/get");
}
