/*
 * Works the chat panel and the ticker together, as both show the lines that AddChat receives. Sent
 * lines are read from `connection`, while the consent, the muting and the closed ticker are
 * followed through the settings "ugc", "chatmuted" and "topchatoff". Entering the table again
 * places new panels, which shows what is remembered between visits.
 */
#include "protocol/tables/Common.h"
#include "table/popups/social/SocialTest.h"
#include "table/popups/social/chat/PopupChatMobile.h"
#include "table/popups/social/chat/TopChat.h"

using namespace protocol::literals;

using namespace table;
using platform::Settings;
using protocol::Message;

namespace common = protocol::common;

namespace {

struct TableChat : SocialTest {
    TableChat() {
        // Consent is stored beforehand so that the panel opens straight away; the test about
        // consent deletes the key.
        Settings::SetInt("ugc", 1);
        Enter();
    }
    void Enter() {
        EnterTable();
        ticker = Place<TopChat>();
        chat = Place<PopupChatMobile>();
    }
    // Sets the text directly instead of typing it, so symbols reach the field without key presses.
    void Say(const QString& text) {
        FindId("chatInputEmoji")->setProperty("text", text);
        TapId("buttonSend");
    }

    Ref<TopChat> ticker;
    Ref<PopupChatMobile> chat;
};

} // namespace

TEST_F(TableChat, CountsUnreadLinesAndListsTheNewestNinetyNine) {
    ticker->ShowHideChat(false);
    for (int line = 1; line <= 100; ++line)
        chat->AddChat("Bartholomew", ToText(line));
    EXPECT_EQ(TextOf("badger"), "100");

    Advance(130);
    Choose("toggleChat");
    const QStringList lines = TextsOf("messageText");
    ASSERT_EQ(lines.size(), 99);
    EXPECT_EQ(lines.front(), "100");
    EXPECT_EQ(lines.back(), "2");
    // The name has 11 letters and is cut to 10 in the panel.
    EXPECT_EQ(TextOf("userText"), "Bartholome");
    // The 130 seconds are rounded down to whole minutes.
    EXPECT_EQ(TextOf("timeText"), "2 minutes ago");
    chat->AddChat("Bob", "read at once");
    EXPECT_FALSE(FindId("badger"));

    Tap(Vec(4, 2));
    Rest();
    EXPECT_FALSE(FindId("chatInputEmoji"));
}

TEST_F(TableChat, SendsTheTypedTextAndWaitsForItsEcho) {
    Choose("toggleChat");
    // The field is empty, so this sends nothing and the next line is the only message.
    PressKey(Qt::Key_Return);
    Type(" hi there");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(connection->TakeSent(), Messages{protocol::Build<common::Say>("text"_f = " hi there")});
    // The panel does not add the player's own line by itself; it waits for the room to send it
    // back.
    EXPECT_FALSE(Sees("hi there"));

    const QString longLine(250, 'a');
    Type(longLine);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(connection->TakeSent(), Messages{protocol::Build<common::Say>("text"_f = longLine)});
}

TEST_F(TableChat, OnlyAVipMayUseSymbols) {
    const QString fancy = QString::fromUtf8("é😀©^e\u0301!");
    Choose("toggleChat");
    Say(fancy);
    MakeVip();
    Enter();
    Choose("toggleChat");
    // Without VIP the emoji, the sign ©, the caret and the combining accent are taken out, which
    // leaves "ée!". A VIP's line goes out unchanged.
    Say(fancy);
    EXPECT_EQ(connection->TakeSent(), (Messages{protocol::Build<common::Say>("text"_f = "ée!"),
                                                protocol::Build<common::Say>("text"_f = fancy)}));
}

TEST_F(TableChat, ShowsMarkupAsItWasTyped) {
    const QString markup = "<h1>big</h1>";
    Choose("toggleChat");
    chat->AddChat("<b>x</b>", markup);
    chat->AddAdminChat(markup, "Admin");
    chat->AddUser(1, markup, -1, {});
    int labels = 0;
    for (QQuickItem* item : VisibleItems()) {
        // Picks the labels that begin with a tag. They must be set to plain text, and the count of
        // six makes sure that none of the names and lines was missed.
        if (item->inherits("QQuickText") && item->property("text").toString().startsWith('<')) {
            EXPECT_EQ(item->property("textFormat").toInt(), Qt::PlainText);
            ++labels;
        }
    }
    EXPECT_EQ(labels, 6);
}

TEST_F(TableChat, AsksForConsentUntilItIsGiven) {
    Settings::DeleteKey("ugc");
    Choose("toggleChat");
    Choose("buttonCancel");
    EXPECT_FALSE(FindId("chatInputEmoji"));

    // The link is swapped for one that fails at once, and the old one is kept for later. A failed
    // question opens the panel but stores no consent, so the player is asked again next time.
    const auto askPlayer =
        std::exchange(links.ShowChatRules, [](auto, auto, OnFailed failed) { failed({}, -1); });
    Choose("toggleChat");
    EXPECT_TRUE(FindId("chatInputEmoji"));
    EXPECT_FALSE(Settings::HasKey("ugc"));
    // Closes the panel, so that the next tap opens it and asks once more.
    Choose("toggleChat");

    links.ShowChatRules = askPlayer;
    Choose("toggleChat");
    Choose("buttonAgree");
    EXPECT_TRUE(FindId("chatInputEmoji"));
    EXPECT_EQ(Settings::GetInt("ugc"), 1);
}

TEST_F(TableChat, MutingNeedsLevelFiveAndEndsWithTheNextOwnLine) {
    Choose("toggleChat");
    chat->AddChat("Bob", "first");
    // At level 4 the tap must change nothing: a notice appears, the line stays and the switch goes
    // back.
    SetLevel(4);
    Choose("toggleMute");
    EXPECT_TRUE(SeesText("Toast020"));
    EXPECT_TRUE(Sees("first"));
    EXPECT_FALSE(FindId("toggleMute")->property("checked").toBool());

    SetLevel(5);
    Choose("toggleMute");
    chat->AddChat("Bob", "second");
    // Muting hides what other players wrote before and after it, but not the admin's line.
    chat->AddAdminChat("pinned", "Admin");
    EXPECT_EQ(Settings::GetInt("chatmuted"), 1);
    EXPECT_FALSE(Sees("first") || Sees("second"));
    EXPECT_TRUE(Sees("pinned"));
    EXPECT_EQ(TextsOf("muteInfo").size(), 2);

    // Sending a line of one's own ends the muting, removes the key and still sends the line.
    Say("back");
    EXPECT_FALSE(Settings::HasKey("chatmuted"));
    EXPECT_FALSE(FindId("muteInfo"));
    EXPECT_EQ(connection->TakeSent(), Messages{protocol::Build<common::Say>("text"_f = "back")});
}

TEST_F(TableChat, LinesThatFollowUnmutingOnTheTickerSurviveOpeningThePanel) {
    SetLevel(5);
    Choose("toggleChat");
    Choose("toggleMute");
    // The panel is closed here, so the next tap on toggleMute falls on the ticker's switch.
    Choose("toggleChat");
    Choose("toggleMute");
    chat->AddChat("Bob", "kept");
    Choose("toggleChat");
    // The line is found twice, once in the panel and once on the ticker.
    EXPECT_EQ(TextsOf("messageText"), (QStringList{"kept", "kept"}));
}

// Those who came before the panel first opened too.
TEST_F(TableChat, ListsEachTableIdOnceInTheOrderOfArrival) {
    chat->AddUser(3, "Eko", 6, "fb4");
    chat->AddUser(4, "Fajar", 7, "fb5");
    // Table id 3 is taken, so this arrival is ignored and the first name stays.
    chat->AddUser(3, "Again", 6, "fb4");
    chat->RemoveUser(4);
    Choose("toggleChat");
    EXPECT_EQ(TextsOf("userNameText"), QStringList{"Eko"});
    chat->AddUser(1, "Bob", 3, "fb1");
    chat->AddUser(1, "Again", 3, "fb1");
    chat->AddUser(2, "Cici", 4, "fb2");
    // Nobody has id 9, and removing it must leave the list alone. Id 1 is free again after the
    // next call, and its new owner joins at the end, not in Bob's old place.
    chat->RemoveUser(9);
    chat->RemoveUser(1);
    chat->AddUser(1, "Dodi", 5, "fb3");
    EXPECT_EQ(TextsOf("userNameText"), (QStringList{"Eko", "Cici", "Dodi"}));
}

TEST_F(TableChat, TheTickerKeepsALineForTwentySeconds) {
    chat->AddChat("Bob", "one");
    Advance(10);
    chat->AddChat("Bartholomew", "two");
    // The second line is 19 seconds old and still shown; at 20.1 it is gone. Its own arrival
    // starts the count, as 20 seconds from the first line would have ended 9 seconds ago.
    Advance(19);
    EXPECT_EQ(TextOf("usernameText"), "Bartholomew");
    Advance(1.1);
    EXPECT_FALSE(Sees("two"));
}

TEST_F(TableChat, AClosedTickerStaysClosedAndWebBuildsHaveNone) {
    Choose("btnClose");
    EXPECT_TRUE(SeesText("Alert030"));
    // The closing outlasts the visit, and the notice about it is not shown a second time.
    Enter();
    EXPECT_FALSE(ticker->IsActive());
    EXPECT_FALSE(SeesText("Alert030"));

    ticker->ShowHideChat(true);
    Enter();
    EXPECT_TRUE(ticker->IsActive());

    PIO::isMobile = false;
    Enter();
    // Off mobile even an explicit request does not bring the ticker up, and the setting reads as
    // switched off.
    ticker->ShowHideChat(true);
    EXPECT_FALSE(ticker->IsActive());
    EXPECT_EQ(Settings::GetInt("topchatoff"), 1);
}
