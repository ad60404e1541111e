/*
 * Follows a friend request from a tap on a seat to its end. PopupPlayer offers the menu, its
 * friend button leads to PopupSend, and sending puts an AskFriend message on the connection. The
 * test then plays the room by calling HandleRequestSender, HandleRequestFailed or, for a request
 * coming in, HandleRequestReceiver. Results are read from user.friends, from toasts and from the
 * side panel's labels.
 */
#include "protocol/tables/Common.h"
#include "table/popups/social/SocialTest.h"
#include "table/popups/social/friends/PopupPlayer.h"
#include "table/popups/social/friends/PopupSend.h"

using namespace protocol::literals;

using namespace table;
using protocol::Message;

namespace common = protocol::common;

namespace {

struct SeatMenu : SocialTest {
    // The side panel is there because some tests read its labels. The seat is needed too, since a
    // player without one is refused before a request can be made.
    SeatMenu() {
        EnterTable();
        Place<PanelSocial>();
        PIO::userSitNo = 1;
    }
    // Passes bob as he is at that moment, so a test changes his fields before calling this.
    void TapSeat() {
        Get<PopupPlayer>().Show(Vec(4.5, 2.5), bob);
        Settle();
    }

    SeatedPlayer bob{.sit = 3, .conid = "fbBob", .username = "Bob", .level = "Rookie", .avatar = 7};
};

// Starts at PopupSend directly, without the seat menu.
struct FriendRequest : SeatMenu {
    void Send() {
        Get<PopupSend>().ShowSend(bob);
        Settle();
        Choose("buttonSend");
    }
    // The answer names Bob even if bob.conid was changed meanwhile. Its fields have the form that
    // AddEntry writes, and the 1 marks the request as Ann's own.
    void Succeed() { Get<PopupSend>().HandleRequestSender({"fbBob", "Bob~Rookie~7~pending~1~"}); }
};

} // namespace

TEST_F(SeatMenu, LeadsToAFriendRequest) {
    TapSeat();
    Choose("buttonFriend");
    Choose("buttonSend");
    // Status 0 is a new request, and unlike an answer from the list it carries the real seat.
    EXPECT_EQ(connection->TakeSent(), Messages{protocol::Build<common::AskFriend>(
                                          "status"_f = 0, "seat"_f = 3, "conId"_f = "fbBob", "name"_f = "Bob",
                                          "level"_f = "Rookie", "avatar"_f = 7)});
}

TEST_F(SeatMenu, RefusesARequestForTheFirstReasonThatHolds) {
    const auto ask = [this] {
        TapSeat();
        Choose("buttonFriend");
    };
    // The reasons pile up and the later ones win: a lost seat outranks the existing entry, and a
    // full list of five outranks both.
    AddEntry("Bob", "pending");
    ask();
    EXPECT_TRUE(SeesText("Toast019"));
    PIO::userSitNo = PIO::noSeat;
    ask();
    EXPECT_TRUE(SeesText("Toast006"));
    user.friends.resize(5);
    ask();
    EXPECT_TRUE(SeesText("Toast010", 5, 20));
}

// A computer player is asked like anybody else; the room's refusal carries its own reason.
TEST_F(SeatMenu, AComputerPlayerIsAskedAndTheRoomsReasonShown) {
    bob.conid = "AI1003";
    TapSeat();
    Choose("buttonFriend");
    Choose("buttonSend");
    EXPECT_EQ(connection->TakeSent().size(), 1);
    // Code 9 has no text of its own, so the reason is shown as it came.
    Get<PopupSend>().HandleRequestFailed("Computer players do not take friend requests", 9);
    Settle();
    EXPECT_TRUE(Sees("Request failed, reason: Computer players do not take friend requests"));
}

TEST_F(SeatMenu, AFriendKeepsTheButtonAndIsToldSo) {
    AddEntry("Bob", "accepted");
    TapSeat();
    Choose("buttonFriend");
    EXPECT_TRUE(SeesText("Toast019"));
    EXPECT_FALSE(Get<PopupSend>().IsShowing());
}

TEST_F(SeatMenu, OffersOnlyWhatThePlayerMayDo) {
    QStringList calls;
    links.ShowSupport = [&](EnumSupportType type, const QString& id) { calls << EnumName(type) << id; };
    links.ShowSuspend = [&](const QString& title, const QString& id) { calls << title << id; };
    // This kind of id gets no friend button, and suspending waits for admin rights, so reporting
    // is what remains.
    bob.conid = "gp9";
    TapSeat();
    EXPECT_FALSE(FindId("buttonFriend") || FindId("buttonSuspend"));
    Choose("buttonReport");
    user.isAdmin = true;
    TapSeat();
    Choose("buttonSuspend");
    EXPECT_EQ(calls, (QStringList{"reportuser", "gp9", "Suspend Player", "gp9"}));

    // Without a handler the suspend button is missing even for an admin. The friend button is now
    // missing because of Ann's own login type, although Bob's id would allow it.
    links.ShowSuspend = {};
    user.loginType = EnumLoginType::gp;
    bob.conid = "fbBob";
    TapSeat();
    EXPECT_FALSE(FindId("buttonFriend") || FindId("buttonSuspend"));
    Tap(Vec(-4, -2));
    Settle();
    EXPECT_FALSE(FindId("buttonProfile")) << "a tap beside the menu closes it";
}

TEST_F(SeatMenu, TheOwnSeatOpensTheOwnProfile) {
    // With the player's own id the menu is left out and the profile opens at once.
    bob.conid = me;
    TapSeat();
    Rest();
    EXPECT_EQ(TextOf("profileId"), me);
    EXPECT_FALSE(FindId("buttonReport"));
}

TEST_F(FriendRequest, TheHighestSeatDependsOnTheGame) {
    using enum EnumScene;
    // The missing name becomes "NoName" and the avatar -1 becomes 0 in the message.
    bob = {.conid = "fbBob", .level = "Pro", .avatar = -1};
    for (const auto& [scene, highest] : {std::pair(SceneQiuQiu, 7), {SceneTexas, 9}, {SceneGaple, 7}}) {
        EnterTable(scene);
        // One above the highest seat is refused. TakeSent below finds exactly one message, so the
        // refused try sent nothing.
        bob.sit = highest + 1;
        Send();
        EXPECT_TRUE(Sees("Invalid sit number"));
        bob.sit = highest;
        Send();
        EXPECT_EQ(connection->TakeSent(), Messages{protocol::Build<common::AskFriend>(
                                              "status"_f = 0, "seat"_f = highest, "conId"_f = "fbBob",
                                              "name"_f = "NoName", "level"_f = "Pro", "avatar"_f = 0)});
    }
}

TEST_F(FriendRequest, SuccessWaitsForTheEnvelopeToLand) {
    // No request is open yet, so this answer must be ignored.
    Succeed();
    EXPECT_TRUE(user.friends.empty());

    Send();
    Succeed();
    // The entry is listed as soon as the answer comes, but the popup stays for the envelope's
    // flight, which ends between two and three seconds after this.
    EXPECT_EQ(TextOf("labelStatus"), "pending");
    Advance(2);
    EXPECT_TRUE(Sees("Sending request ..."));
    Advance(1);
    EXPECT_FALSE(FindId("buttonSend"));
    EXPECT_TRUE(SeesText("Toast001"));
}

TEST_F(FriendRequest, WithNoAnswerCancelComesBackAndALateOneStillCounts) {
    Send();
    // Cancelling right after sending has no effect; the popup still waits two seconds later, and
    // only then does the same button close it.
    Choose("buttonCancel");
    Advance(2);
    EXPECT_FALSE(FindId("buttonSend")->isEnabled());
    Choose("buttonCancel");
    EXPECT_FALSE(FindId("buttonSend"));

    // Closing the popup does not withdraw the request, so its answer still adds the entry.
    Succeed();
    EXPECT_EQ(user.friends.size(), 1);
    EXPECT_TRUE(SeesText("Toast001"));
}

TEST_F(FriendRequest, ALateAnswerIsNotTakenForTheNextRequests) {
    Send();
    bob.conid = "fbCici";
    Send();
    // This answers the first request. Bob is listed, but the popup now waits for fbCici and must
    // stay open, even after the four seconds in which its own success would have closed it.
    Succeed();
    Advance(4);
    EXPECT_TRUE(Sees("Sending request ..."));
    EXPECT_EQ(user.friends.size(), 1);
}

TEST_F(FriendRequest, AFailureClosesThePopupAndIsReported) {
    Send();
    Get<PopupSend>().HandleRequestFailed("full", 6);
    Settle();
    EXPECT_FALSE(FindId("buttonSend"));
    EXPECT_TRUE(SeesText("Toast010", 5, 20));
}

TEST_F(FriendRequest, ARequestThatArrivesTwiceIsListedOnce) {
    for (int times = 0; times < 2; ++times)
        Get<PopupSend>().HandleRequestReceiver({"fbBob", "Bob~Rookie~7~pending~0~"});
    EXPECT_EQ(TextOf("badgerRequest"), "1");
}
