/*
 * Plays the lobby chat through the menu's own buttons and keys, against the test service. What the
 * player types goes out to the room and is read back from the texts on screen, while a second seat
 * in that room speaks, leaves or inspects what was sent. Time is moved by hand, so pacing and
 * reconnecting are checked by the second.
 */
#include "lobby/MenuTest.h"
#include "protocol/tables/Common.h"

using namespace protocol::literals;

using namespace lobby;
using testing::ElementsAre;

namespace {

struct Chat : MenuTest {
    // Stores what agreeing to the rules would store, so the chat opens without asking. The test of
    // the question itself deletes the key again.
    Chat() { Settings::SetInt("ugc", 1); }

    void OpenChat() {
        EnterMenu();
        Push("btnChat");
    }
    // The seat stays in the room while the caller holds the pointer; resetting it is how the guest
    // leaves.
    std::unique_ptr<support::TestSeat> Join(const QString& name) {
        auto seat = service.SignIn(name).Join("lobbychat", "lobby", {}, {{"fn", name}});
        Settle();
        return seat;
    }
    void Say(const QString& text) {
        Type(text);
        PressKey(Qt::Key_Return);
        Settle();
    }
};

} // namespace

TEST_F(Chat, OpensOnlyOnceTheRulesAreAgreed) {
    Settings::DeleteKey("ugc");
    OpenChat();
    Push("buttonCancel");
    EXPECT_FALSE(FindId("chatInputEmoji"));
    Push("btnChat");
    Push("buttonAgree");
    EXPECT_TRUE(FindId("chatInputEmoji"));
    EXPECT_EQ(Settings::GetInt("ugc"), 1);
}

TEST_F(Chat, LinesComeBackFromTheRoomFilteredAndPaced) {
    OpenChat();
    auto budi = Join("Budi");
    Say("<b>hi</b> ^_^ 5°");
    // Sent within three seconds of the first line, so the player gets the delay notice and "again"
    // appears nowhere.
    Say("again");
    EXPECT_EQ(budi->Next(protocol::common::Chat),
              protocol::Build<protocol::common::Chat>("name"_f = "Ann", "text"_f = "<b>hi</b> _ 5"));
    EXPECT_THAT(TextsOf("userNameText"), ElementsAre("Ann", "Budi"));
    // A visit is told at once, and its end once three seconds have passed since.
    budi.reset();
    Advance(3);
    Settle();
    // Lines are listed newest first, from the leaving up to Ann's own arrival.
    EXPECT_THAT(TextsOf("messageText"),
                ElementsAre("Budi leave lobby", "No spam please, delay 3 seconds between chat",
                            "<b>hi</b> _ 5", "Budi join lobby", "Ann join lobby"));
    EXPECT_THAT(TextsOf("userNameText"), ElementsAre("Ann"));
    EXPECT_EQ(TextOf("chatInputEmoji"), "");
}

TEST_F(Chat, WhileHiddenItCountsWhatArrivesAndTakesNoKeys) {
    OpenChat();
    Push("btnMenu");
    const auto budi = Join("Budi");
    budi->Send<protocol::common::Say>("text"_f = "hello");
    Say("unseen");
    // Budi's arrival and his "hello" make two; a sent "unseen" would make three.
    EXPECT_EQ(TextOf("chatBadge"), "2");
    Push("btnChat");
    Say("hello");
    Push("btnMenu");
    EXPECT_FALSE(FindId("chatBadge"));
}

TEST_F(Chat, ALostConnectionIsRetriedAndForgetsWhoHasLeftSince) {
    OpenChat();
    auto budi = Join("Budi");
    service.Context().rooms.Find("lobbychat")->Close();
    Settle();
    EXPECT_TRUE(TextOf("conInfo").startsWith("Disconnected "));
    EXPECT_FALSE(FindId("messageText"));
    Advance(28);
    // The countdown starts at 30, so 28 seconds leave 2, and the next 2.5 seconds carry it past
    // the retry.
    EXPECT_TRUE(Sees("try to reconnect in 2"));
    Advance(2.5);
    EXPECT_FALSE(FindId("conInfo"));
    // Budi's seat object still exists, but it belonged to the closed room, so the list made on
    // rejoining must not name him.
    EXPECT_THAT(TextsOf("userNameText"), ElementsAre("Ann"));
}

TEST_F(Chat, AFailedJoinCountsDownAndShowingItAgainJoinsAtOnce) {
    EnterMenu();
    service.Stop();
    Push("btnChat");
    ASSERT_TRUE(AwaitText("Unable to connect, "));
    Advance(10);
    Push("btnMenu");
    Push("btnChat");
    // Ten seconds of the first countdown have gone. Had showing the chat not tried again, about 20
    // would remain; 29 is allowed because a second may pass while the screen settles.
    EXPECT_TRUE(Sees("try to reconnect in 30") || Sees("try to reconnect in 29")) << TextOf("conInfo");
}
