/*
 * Works the send-chips window, the inbox, the achievements and the avatar chooser as a player
 * would, and compares what they show with what the service holds. Balances, limits and messages
 * are set behind the app's back before a window opens, so a stale or wrongly derived figure shows
 * up as a mismatch. Controls such as the slider and the id field are set through their properties,
 * while the buttons are really tapped.
 */
#include "app/config/App.h"
#include "backend/Inbox.h"
#include "lobby/MenuTest.h"
#include "lobby/popups/PopupAvatar.h"
#include "lobby/popups/PopupSendChips.h"

using namespace lobby;
using testing::ElementsAre;
using testing::IsEmpty;
using Popups = MenuTest;

namespace {

struct SendChips : MenuTest {
    // The id is a member with an initializer, so Budi is already signed in when this body runs.
    SendChips() { service.SetChips(budi, 100); }

    void OpenAtTheField() {
        EnterMenu();
        Push("btnSendChips");
        Push("btnNext");
    }
    void LookUp(const QString& id) {
        FindId("targetInput")->setProperty("text", id);
        Push("btnCheck");
    }
    // One step of the slider is a million chips here: 3 sends 3'000'000. The last tap confirms the
    // transfer.
    void Send(int tenths) {
        FindId("slider")->setProperty("value", tenths);
        Push("btnSend");
        Choose("OK");
    }

    const QString budi = service.SignIn("Budi").id;
};

} // namespace

TEST_F(SendChips, RefusesWhatIsNoOtherPlayer) {
    // This has to come before the list below, because the player's own id is filled in only by the
    // sign-in on entering the menu.
    OpenAtTheField();
    for (const auto& [id, reason] :
         {std::pair{QString(), "harus diisi"}, {me, "diri sendiri"}, {"fb404", "tidak ditemukan"}}) {
        LookUp(id);
        EXPECT_TRUE(Sees(reason)) << id;
        // Closes the message, which would otherwise lie over the check button in the next pass.
        Choose("OK");
    }
}

TEST_F(SendChips, GoToThePlayerShownWhateverTheFieldHolds) {
    const QString citra = service.SignIn("Citra").id;
    service.SetChips(citra, 100);
    OpenAtTheField();
    QQuickItem* field = FindId("targetInput");
    LookUp(budi);
    // The field now names Citra, but nobody has looked her up, so the window still shows Budi and
    // the chips must go to him.
    field->setProperty("text", citra);
    // Six million is more than the five million that Ann has, so the window must refuse before
    // anything is sent.
    FindId("slider")->setProperty("value", 6);
    EXPECT_FALSE(FindId("btnSend")->isEnabled());
    EXPECT_TRUE(SeesKey("Alert016"));

    Send(3);
    // Budi had 100 and receives 3'000'000. Ann keeps 5 - 3 = 2 million, which both the window and
    // the header have to show.
    EXPECT_EQ(service.Chips(budi), 3'000'100);
    EXPECT_EQ(service.Chips(citra), 100);
    EXPECT_THAT(TextsOf("playerChips"), ElementsAre(Util::FormatNumber(2e6), Util::FormatNumber(3'000'100)));
    EXPECT_EQ(TextOf("chipValue"), Util::FormatNumber(2e6));
    Push("btnFinish");
    EXPECT_FALSE(PIO::Rewards().Connected());
}

// The menu holds one balance: what the service changed meanwhile (a gift, a round settled after its player
// left the table) reaches the header with the next read of the player's record, and the send-chips window
// prices from that same figure. The header used to lag behind the profile until a table was joined.
TEST_F(SendChips, EveryReadOfTheOwnRecordUpdatesTheOneBalance) {
    EnterMenu();
    // The menu has already read five million, so the header is out of date until the profile
    // window reads the record again.
    service.SetChips(me, 6e6);
    Push("btnProfile");
    ASSERT_TRUE(AdvanceUntil([this] { return !TextOf("profileChips").isEmpty(); }, 5));
    Push("buttonClose");
    EXPECT_EQ(TextOf("chipValue"), Util::FormatNumber(6e6));
    Push("btnSendChips");
    Push("btnNext");
    LookUp(budi);
    FindId("slider")->setProperty("value", 1);
    // Six million less the one chosen leaves five. A window still pricing from the old balance
    // would say four.
    EXPECT_TRUE(Sees(SingletonLanguange::Get("Generic023", Util::FormatNumber(5e6))));
}

TEST_F(SendChips, TheDailyLimitHoldsAcrossTransfers) {
    // Fifty million keeps the balance from being what stops the second transfer.
    SignInRegular("Ann", 50e6);
    for (int transfer = 0; transfer < 2; ++transfer) {
        OpenAtTheField();
        LookUp(budi);
        Send(6);
    }
    EXPECT_TRUE(Sees("Daily limit reached"));
    // Only the first six million went, 50 - 6 = 44. The menu is entered anew for the second try,
    // so the sum sent today must outlast the window.
    EXPECT_EQ(service.Chips(me), 44e6);
}

TEST_F(SendChips, AShortOrZeroLimitListDisablesSending) {
    EnterMenu();
    // The second list is too short; the third is long but begins with zero, so there it is the
    // value and not the length that forbids sending.
    for (const char* limits : {"", "5`6`", "0`1`2`3`4`5`6`7`8`9`10`"}) {
        App::Config().sendchiplimit = limits;
        Push("btnSendChips");
        EXPECT_FALSE(FindId("btnNext")->isEnabled()) << limits;
        PopupManager::Get<PopupSendChips>().Hide();
        Settle();
        EXPECT_FALSE(FindId("btnNext"));
    }
}

TEST_F(Popups, TheInboxMarksWhatIsNewAndNeverLowersTheMark) {
    // Replaces the whole inbox, opens the window, runs the checks while it is up and closes it
    // again, so each call is one complete visit.
    const auto read = [this](std::vector<MessageData> messages, const std::function<void()>& look) {
        PIO::Messages().messages = std::move(messages);
        Push("btnMessage");
        look();
        Push("buttonClose");
    };
    Settings::SetInt("lastmessage", 5);
    EnterMenu();
    read({{9, "Nine", "https://example.org/a", "Support", "today"}, {5, "<b>Five</b>"}}, [this] {
        // The mark stands at 5, so message 9 is new and message 5 is not. Reading them raises the
        // mark to 9.
        EXPECT_EQ(TextsOf("newText").size(), 1);
        EXPECT_THAT(TextsOf("senderText"), ElementsAre("09 Support", ""));
    });
    EXPECT_EQ(Settings::GetInt("lastmessage"), 9);
    EXPECT_FALSE(FindId("badgerMessage"));

    // An older message on its own must not pull the mark down to 3, nor show the sender or link
    // that the same row displayed for message 9.
    read({{3, "Three"}}, [this] {
        EXPECT_EQ(TextOf("senderText") + TextOf("createdText"), "") << "the row was used before";
        EXPECT_FALSE(FindId("linkText"));
    });
    // An empty inbox has no highest number to store, so the mark must stay at 9.
    read({}, [this] { EXPECT_THAT(TextsOf("messageText"), IsEmpty()); });
    EXPECT_EQ(Settings::GetInt("lastmessage"), 9);
}

TEST_F(Popups, FinishedAchievementStepsAreClaimedOneByOneAtTheAmountShown) {
    SignInRegular();
    // A hundred wins finish three steps at once, so each claim below takes the count down by one.
    for (int win = 0; win < 100; ++win)
        service.Context().achievements.Advance(me, service::achievement::RankId(0));
    EnterMenu();
    EXPECT_EQ(TextOf("badgerAchievement"), "3");
    Push("btnAchievement");
    for (const auto& [button, shown] :
         {std::pair{"CLAIM 3", "chipValueFreeText"}, {"CLAIM 2", "chipValueVipText"}}) {
        const double before = service.Chips(me);
        // Read before the tap, because claiming moves the row on to its next step and changes the
        // amount.
        const QString promised = TextsOf(shown).first();
        Choose(button);
        CollectReward();
        EXPECT_EQ(promised, "$" + Util::FormatNumber(service.Chips(me) - before));
        // The first claim is made without a pass and pays the free amount; from here on the player
        // has one, so the second must pay the VIP amount.
        service.SetVip(me);
    }
    EXPECT_EQ(TextOf("badgerAchievement"), "1");
    EXPECT_EQ(TextOf("chipValue"), Util::FormatNumber(service.Chips(me)));

    // Takes the last step in the service while the button on screen still offers it. The tap must
    // then report the refusal and show the row as completed.
    service.Context().achievements.Claim(me, service::achievement::RankId(0), 2);
    Choose("CLAIM");
    EXPECT_TRUE(Sees("already been claimed"));
    EXPECT_TRUE(Sees("COMPLETED"));
}

TEST_F(Popups, TheAvatarChooserReportsEachChoiceButNotTheCurrentOne) {
    EnterMenu();
    std::vector<int> chosen;
    const auto tapCell = [this](int idx) { Tap(Node::From(FindId("content"))->Children().at(idx)); };
    // With 5 current, tapping 5 reports nothing, while 2 and 0 are reported. With 70 current, 1 is
    // reported, which gives 2, 0, 1 in all.
    for (const auto& [current, taps] : {std::pair{5, std::vector{5, 2, 0}}, {70, {1}}}) {
        PopupManager::Get<PopupAvatar>().Select(current, [&](int index) { chosen.push_back(index); });
        Settle();
        EXPECT_EQ(FindId("scrollRect")->property("contentY").toDouble(), 0) << "the list opens at its top";
        std::ranges::for_each(taps, tapCell);
        Push("buttonClose");
    }
    EXPECT_THAT(chosen, ElementsAre(2, 0, 1));
}
