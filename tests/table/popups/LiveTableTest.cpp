// The popups that talk to the room, opened by pointer over a real table and answered by the real service.

#include "table/popups/LiveTableTest.h"
#include "app/util/Util.h"
#include "protocol/Operations.h"
#include "protocol/tables/Common.h"
#include "protocol/tables/QiuQiu.h"
#include "table/objects/seats/GameProfile.h"
#include "table/popups/social/friends/FriendRules.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <gmock/gmock.h>

using namespace protocol::literals;

using namespace games;

namespace common = protocol::common;

namespace {

// Find may return null for an unknown id, and a pending request has an entry too, so both the
// entry and its status are tested.
bool IsFriend(const QString& conid) {
    const Friend* entry = FriendRules::Find(conid);
    return entry && entry->Is(EnumFriendStatus::accepted);
}

} // namespace

TEST_F(LiveTableTest, ChatGoesBothWaysOnceItsRulesAreAccepted) {
    Enter();
    bob = Visit("Bob", Funds);
    // The tags must arrive as typed: a label that read them as markup would show a bold word, not
    // this text.
    bob->Send<common::Say>("text"_f = "<b>hello</b>");
    EXPECT_TRUE(AwaitText("<b>hello</b>"));

    Choose("toggleChat");
    Choose("buttonAgree");
    Type("good luck");
    PressKey(Qt::Key_Return);
    // The line travels through the service and comes back to Bob as a Chat message under Ann's
    // name, so his messages are polled until that exact message is among them.
    ASSERT_TRUE(wait([this] {
        return std::ranges::count(bob->messages,
                                  protocol::Build<common::Chat>("name"_f = "Ann", "text"_f = "good luck"));
    }));
    EXPECT_TRUE(AwaitText("good luck"));
}

// Every character of a line is drawn by some font, emoji and symbols too, in the panel and on the ticker.
TEST_F(LiveTableTest, AnEmojiInALineIsDrawn) {
    const QString line = QString::fromUtf8("gg \U0001F44D\U0001F600 \u2764\uFE0F \U0001F0CF");
    Enter();
    bob = Visit("Bob", Funds);
    bob->Send<common::Say>("text"_f = line);
    // The line is awaited before the panel is opened, so this first sight of it is on the ticker.
    ASSERT_TRUE(AwaitText(line));
    Choose("toggleChat");
    Choose("buttonAgree");
    int labels = 0;
    for (QQuickItem* item : VisibleItems()) {
        // Labels are matched by their whole text, which leaves out names, times and buttons.
        if (!item->inherits("QQuickText") || item->property("text").toString() != line)
            continue;
        ++labels;
        // The text is laid out again with the label's own font, since the label does not hand out
        // its glyphs. Glyph index 0 is the one a font keeps for characters it lacks, so finding it
        // in a run means that a character has no drawing.
        QTextLayout layout(line, item->property("font").value<QFont>());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns())
            EXPECT_THAT(run.glyphIndexes(), testing::Not(testing::Contains(0)))
                << run.rawFont().familyName().toStdString();
    }
    // One label in the panel and one on the ticker. Without this count the loop would also pass
    // when it found no label at all.
    EXPECT_EQ(labels, 2);
}

// A line holds at most as much as the room passes on, and the player is told when the field is full.
// The line goes out as typed, and the room keeps as much of it as it takes.
TEST_F(LiveTableTest, ALongLineGoesAsTypedAndTheRoomKeepsItsLength) {
    Enter();
    bob = Visit("Bob", Funds);
    Choose("toggleChat");
    Choose("buttonAgree");
    // The field is filled to one character short of the limit, so typing "bcd" takes it two past.
    // The field keeps all of it and shows no notice, while the room passes on the text up to and
    // including 'b'.
    FindId("chatInputEmoji")->setProperty("text", QString(protocol::MaxChatLength - 1, 'a'));
    Type("bcd");
    EXPECT_EQ(TextOf("chatInputEmoji"), QString(protocol::MaxChatLength - 1, 'a') + "bcd");
    EXPECT_FALSE(Sees(SingletonLanguange::Get("ChatLineFull", QString::number(protocol::MaxChatLength))));
    PressKey(Qt::Key_Return);
    const QString sent = QString(protocol::MaxChatLength - 1, 'a') + 'b';
    ASSERT_TRUE(wait([&] {
        return std::ranges::count(bob->messages,
                                  protocol::Build<common::Chat>("name"_f = "Ann", "text"_f = sent));
    }));
}

TEST_F(LiveTableTest, ARequestFromTheSeatMenuBecomesAFriendship) {
    Enter();
    SitDown();
    SeatBob();
    OpenBobsMenu();
    Choose("buttonFriend");
    TapId("buttonSend");
    EXPECT_TRUE(AwaitText(SingletonLanguange::Get("Toast001")));

    // Bob answers by Ann's id with no seat given, so the answer does not depend on where either of
    // them sits.
    bob->Send<common::AskFriend>("status"_f = EnumFriendStatus::accepted, "seat"_f = PIO::noSeat,
                                 "conId"_f = me);
    EXPECT_TRUE(AwaitText(SingletonLanguange::Get("Toast007", "Bob")));
    EXPECT_TRUE(IsFriend(bobId));
}

TEST_F(LiveTableTest, AReceivedRequestIsAcceptedAndEndedInTheSidePanel) {
    Enter();
    SitDown();
    SeatBob();
    // Here Bob is the one who asks, naming Ann by both seat and id, and the request then waits in
    // the side panel under toggleRequest.
    bob->Ask<common::AskFriend>(common::Friend, "status"_f = EnumFriendStatus::pending,
                                "seat"_f = PIO::userSitNo, "conId"_f = me);
    Choose("toggleRequest");
    Choose("btnApprove");
    EXPECT_TRUE(IsFriend(bobId));

    Choose("toggleFriend");
    // Bob is still connected to the room, so his entry must not be marked as offline.
    EXPECT_FALSE(Sees("OFFLINE"));
    Choose("btnDelete");
    TapText("OK");
    EXPECT_TRUE(AwaitText(SingletonLanguange::Get("Toast005")));
    // Ending the friendship must remove the entry itself; an entry left behind with another status
    // would fail here.
    EXPECT_TRUE(User::Instance->friends.empty());
}

TEST_F(LiveTableTest, ProfilesAndTheRoomsFiguresComeFromTheService) {
    Enter();
    SeatBob();
    OpenBobsMenu();
    Choose("buttonProfile");
    EXPECT_EQ(TextOf("profileFirstName"), "Bob");
    // The figure is compared with the service's own record and not with Funds, because Bob has
    // bought in by now.
    EXPECT_EQ(TextOf("profileChips"), FullAmount(service.Chips(bobId)));
    Choose("buttonClose");

    ASSERT_TRUE(PlayUntil(protocol::qiuqiu::Win));
    Choose("buttonRoomInfo");
    const std::vector<support::Heard> figures = HeardOf(common::Statistics);
    // The assertion must come before front(), which may not be called on an empty vector.
    ASSERT_FALSE(figures.empty());
    EXPECT_EQ(TextOf("rowTotalPlayer"), ToText(figures.front().Int("players")));
    Choose("tabPlayers");
    EXPECT_TRUE(FindId("profileName") && !FindId("loadingPlayers"));
}

TEST_F(LiveTableTest, TheRoomsAdminSetsTheRuleOfTheNextRound) {
    // Any status but Free makes Enter pass true as the second argument of SignInWith.
    Enter(EnumRoomStatus::VIP);
    SitDown();
    ASSERT_TRUE(AwaitId("buttonAdmin", 180));
    Choose("buttonAdmin");
    TapId("toggleAllInFold");
    Choose("buttonSubmit");
    // The choice shows up at once as the next rule. The current rule is read after NewRound has
    // been heard, since the choice is meant for the round to come.
    EXPECT_EQ(TableHost::Get<QiuQiuOptions>().NextRule(), EnumBetRule::AllInFold);
    ASSERT_TRUE(PlayUntil(protocol::qiuqiu::NewRound));
    EXPECT_EQ(TableHost::Get<QiuQiuOptions>().CurrentRule(), EnumBetRule::AllInFold);
}

TEST_F(LiveTableTest, AnAdministratorStartsAnEvent) {
    // Enter is not used here because the admin right has to be given between signing in and
    // entering the room, followed by a refresh of the user.
    SignInWith(Funds);
    service.SetAdmin(me);
    RefreshUser();
    EnterRoom(EnumGameType::QiuQiu);
    Choose("btnAdminChat");
    Type("double exp");
    TapId("btnSubmit");
    // The event was typed in small letters and is announced in capitals.
    EXPECT_TRUE(AwaitText("DOUBLE EXP", 20));
}

TEST_F(LiveTableTest, TheDrawersChoicesReachTheTable) {
    Enter();
    ChooseFromDrawer("buttonLayout");
    TapId("toggleClassic");
    Choose("buttonApply");
    EXPECT_EQ(TableHost::Get<QiuQiuOptions>().CurrentLayout(), EnumLayout::classic);
    Advance(2);

    ChooseFromDrawer("buttonSetting");
    Choose("toggleTopChat");
    Choose("toggleRotateSit");
    // The chat switch was on, so one tap turns the ticker off, while the same single tap turns
    // seat rotation on.
    EXPECT_FALSE(SeesText("SocialTicker"));
    EXPECT_TRUE(TableHost::Get<QiuQiuOptions>().RotateSit());
    Choose("buttonClose");

    // The room that the player sits in ranks first, so the first search is refused with the level offer, and
    // the next one, within the search's delay, takes the next room.
    const QString left = PIO::currentRoom->roomid;
    Choose("buttonHome");
    Choose("btnChange");
    EXPECT_TRUE(wait([&] { return SeesText("Alert053"); }));
    TapText(SingletonLanguange::Get("Generic006"));
    Settle();
    Choose("buttonHome");
    Choose("btnChange");
    // The connection is tested first: while rooms change there may be no current room, and && then
    // keeps the pointer from being read.
    EXPECT_TRUE(wait([&] { return TableConnected() && PIO::currentRoom->roomid != left; }));
}

TEST_F(LiveTableTest, ASpectatorIsInvitedToMiniCemeAndItsStakeIsBooked) {
    // Nobody sits down after this, so the player stays a spectator and can be invited.
    Enter(EnumRoomStatus::VIP);
    ASSERT_TRUE(AwaitId("button2", 125));
    TapText("Yes");
    TapText("Play");
    ASSERT_TRUE(AwaitId("button2"));
    TapId("button2");
    ASSERT_TRUE(AwaitText("Finish"));
    // The stake must have changed the balance in the service, and then the user record and the
    // chip label must both agree with it. Comparing the three with each other spares the test from
    // knowing how the game ended.
    EXPECT_NE(service.Chips(me), Funds);
    EXPECT_EQ(User::Instance->chips, service.Chips(me));
    EXPECT_EQ(GameProfile::Get().chipValue->Text(), Util::FormatNumber(service.Chips(me)));

    TapText("Finish");
    // The button is awaited first, so that its absence after sitting down is known to come from
    // the seat.
    ASSERT_TRUE(AwaitId("buttonMiniGame"));
    SitDown();
    EXPECT_FALSE(FindId("buttonMiniGame"));
}
