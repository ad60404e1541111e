/*
 * Drives the friends panel by taps and by direct calls of its reply handlers, then compares rows,
 * toasts and counters with what was stored or sent. In the menu an answer or removal changes the
 * service's store; at a table it leaves as an AskFriend message, and the test plays the room by
 * calling FriendRequestSuccess or FriendRequestFailed. Both routes meet in user.friends, from
 * which the rows are drawn. The tests at the end cover the side panel around it: its tabs, its
 * buttons per scene and the side game's countdown.
 */
#include "backend/FriendStore.h"
#include "protocol/tables/Common.h"
#include "table/miniceme/MiniGameController.h"
#include "table/popups/social/SocialTest.h"

using namespace protocol::literals;

using namespace table;
using protocol::Message;
using enum EnumFriendStatus;

namespace common = protocol::common;

namespace {

struct FriendsPanel : SocialTest {
    // Without refresh the panel draws what user.friends holds already; with it, the list is
    // fetched from the service first. Entries made by AddEntry therefore need no refresh, while
    // those made by RequestFrom do.
    void Open(const QString& tab = "toggleFriend", bool refresh = false) {
        panel = Place<PanelSocial>().panelFriend;
        panel->LoadFriends(refresh);
        Choose(tab);
    }
    // The request goes into the service's store only. user.friends is untouched, so the panel
    // cannot know of it before a reload.
    QString RequestFrom(const QString& name) {
        const QString id = service.SignIn(name).id;
        EXPECT_FALSE(service.Context().friends.Request(id, me));
        return id;
    }

    bool Usable(const QString& id) { return FindId(id) && FindId(id)->isEnabled(); }

    // Empty until Open has run, so a test must call Open before it uses the panel.
    Ref<PanelFriend> panel;
};

using SidePanel = SocialTest;

} // namespace

TEST_F(FriendsPanel, InTheMenuChangesGoToTheDatabase) {
    const QString bob = RequestFrom("Bob");
    EnterMenu();
    Open("toggleRequest", true);
    EXPECT_EQ(TextOf("badgerRequest"), "1");

    // Approving takes the only request away, so the empty text of the request tab appears, and the
    // store now counts Ann among Bob's accepted friends.
    Choose("btnApprove");
    EXPECT_TRUE(SeesText("Toast003"));
    EXPECT_TRUE(FindId("infoTextRequest"));
    EXPECT_EQ(service.Context().friends.AcceptedFriends(bob), QStringList{me});

    Choose("toggleFriend");
    EXPECT_EQ(TextOf("labelStatus"), "OFFLINE");
    Choose("btnDelete");
    EXPECT_TRUE(Sees("Remove Bob from your friends?"));
    // The right button of the dialog confirms; until then nothing is removed.
    Choose("buttonRight");
    EXPECT_TRUE(SeesText("Toast005"));
    EXPECT_TRUE(FindId("infoTextFriend"));
    EXPECT_TRUE(service.Context().friends.AcceptedFriends(bob).isEmpty());
}

TEST_F(FriendsPanel, AtATableChangesGoThroughTheRoom) {
    EnterTable();
    AddEntry("Bob", "pending");
    Open("toggleRequest");
    Choose("btnReject");
    // Status 2 stands for a rejection. Name, level and avatar are read back from the entry's text
    // "Bob~Rookie~7~pending~0~", and the seat is -1 because the request is answered from the list,
    // not from a seat.
    EXPECT_EQ(connection->TakeSent(), Messages{protocol::Build<common::AskFriend>(
                                          "status"_f = 2, "seat"_f = -1, "conId"_f = "fbBob",
                                          "name"_f = "Bob", "level"_f = "Rookie", "avatar"_f = 7)});
    EXPECT_TRUE(Sees("processing..."));

    // The first id is the player who acted and the last one the other side. With Ann first the
    // toast confirms her own action; the next test puts Bob first and gets other texts.
    panel->FriendRequestSuccess(rejected, me, "Ann", "fbBob");
    EXPECT_TRUE(SeesText("Toast004"));
    EXPECT_FALSE(Sees("processing...") || Sees("Bob"));
}

TEST_F(FriendsPanel, TellsWhatTheOtherPlayerDid) {
    EnterTable();
    Open();
    // The last value is the number of rows left: an accepted request stays as a friend, whereas a
    // rejection or removal takes the row away.
    for (const auto& [status, toast, left] :
         {std::tuple(accepted, "Toast007", 1), {rejected, "Toast017", 0}, {removed, "Toast018", 0}}) {
        user.friends.clear();
        AddEntry("Bob", "pending", 1);
        panel->FriendRequestSuccess(status, "fbBob", "Bob", me);
        EXPECT_TRUE(SeesText(toast, "Bob"));
        EXPECT_EQ(TextsOf("labelStatus"), QStringList(left, "OFFLINE"));
    }

    // An entry that the player does not hold means that the list is stale.
    const QString cici = RequestFrom("Cici");
    // The message says accepted, but the store still holds Cici's request as pending. A counter of
    // 1 thus proves that the list was fetched again and not patched from the message.
    panel->FriendRequestSuccess(accepted, cici, "Cici", me);
    Rest();
    EXPECT_EQ(TextOf("badgerRequest"), "1");
}

TEST_F(FriendsPanel, OnlyAReceivedRequestCanBeAnswered) {
    EnterTable();
    // Owner 0 marks a request that came from the other player, owner 1 one that Ann sent. Only a
    // pending entry with owner 0 gets the two answer buttons; her own pending request shows its
    // status and can be deleted.
    for (const auto& [status, owner, answers, shown] :
         {std::tuple<QString, int, bool, QString>("pending", 0, true, ""),
          {"pending", 1, false, "pending"},
          {"rejected", 1, false, ""},
          {"removed", 0, false, ""}}) {
        user.friends.clear();
        AddEntry("Bob", status, owner);
        // The first pass opens the panel, and the later ones reuse it, so rows left from the pass
        // before must disappear too.
        if (!panel)
            Open();
        panel->LoadFriends(false);
        Choose(owner > 0 ? "toggleFriend" : "toggleRequest");
        Rest();
        SCOPED_TRACE(qPrintable(status + ToText(owner)));
        EXPECT_EQ(FindId("btnApprove") != nullptr, answers);
        EXPECT_EQ(FindId("btnReject") != nullptr, answers);
        // An empty status also means that no delete button is there. For the received request this
        // holds although its row is visible.
        EXPECT_EQ(FindId("btnDelete") != nullptr, !shown.isEmpty());
        EXPECT_EQ(TextOf("labelStatus"), shown);
    }
}

TEST_F(FriendsPanel, ADialogActsOnItsFriendAfterTheRowWasGivenToAnother) {
    EnterTable();
    AddEntry("Bob", "pending", 1);
    Open();
    EXPECT_EQ(TextOf("labelStatus"), "pending");
    Choose("btnDelete");
    // The list changes while the dialog is open, and Bob's row now shows Cici. The message must
    // still name fbBob, so the dialog has to keep its friend itself and not ask the row on
    // confirmation.
    user.friends.clear();
    AddEntry("Cici");
    panel->LoadFriends(false);
    Choose("buttonRight");
    EXPECT_EQ(connection->TakeSent(), Messages{protocol::Build<common::AskFriend>(
                                          "status"_f = 3, "seat"_f = -1, "conId"_f = "fbBob",
                                          "name"_f = "Bob", "level"_f = "Rookie", "avatar"_f = 7)});
}

TEST_F(FriendsPanel, AnAnswerMayOutliveTheScene) {
    RequestFrom("Bob");
    EnterMenu();
    // Neither reload is awaited before the scene is replaced, so the answers may come when the
    // panel is gone. Bob's request must still reach user.friends, and once only although it was
    // asked for twice.
    Place<PanelSocial>().panelFriend->LoadFriends(true);
    PanelSocial::Instance->panelFriend->LoadFriends(true);
    EnterTable();
    Rest();
    EXPECT_EQ(user.friends.size(), 1);
}

TEST_F(FriendsPanel, RowsBeyondTheLimitAreLockedAndLeadToTheVipShop) {
    std::vector<EnumItemType> opened;
    links.ShowShop = [&](EnumMerchant, EnumItemType type) { opened.push_back(type); };
    // Six friends against a limit of five without VIP leave exactly one locked row.
    for (int number = 1; number <= 6; ++number)
        AddEntry("Friend" + ToText(number));
    EnterMenu();
    Open();
    EXPECT_EQ(TextsOf("buttonLock").size(), 1);
    EXPECT_TRUE(FindId("infoTextFull"));
    Choose("buttonLock");
    EXPECT_EQ(opened, std::vector{EnumItemType::Vip});

    // MakeVip changes the date alone; the list must be loaded again for the rows to follow the new
    // limit.
    MakeVip();
    panel->LoadFriends(false);
    EXPECT_FALSE(FindId("buttonLock") || FindId("infoTextFull"));
}

TEST_F(FriendsPanel, APlayGamesPlayerSeesOnlyTheCover) {
    user.loginType = EnumLoginType::gp;
    AddEntry("Bob");
    EnterMenu();
    // Even with an entry present and a reload asked for, this login type gets the cover text in
    // place of rows and buttons.
    Open("toggleFriend", true);
    EXPECT_TRUE(SeesText("Generic024"));
    EXPECT_FALSE(Sees("Bob") || FindId("buttonInvite") || FindId("buttonRefresh"));
}

TEST_F(FriendsPanel, ReportsEachKindOfFailure) {
    EnterTable();
    Open();
    // Codes 6 and 8 have texts of their own, so the empty reason does not matter. Other codes,
    // such as -1 and 9 here, show the reason they carry.
    panel->FriendRequestFailed({}, 6);
    EXPECT_TRUE(SeesText("Toast010", 5, 20));
    panel->FriendRequestFailed({}, 8);
    EXPECT_TRUE(SeesText("Toast019"));
    for (const int code : {-1, 9}) {
        panel->FriendRequestFailed("no " + ToText(code), code);
        EXPECT_TRUE(Sees("Request failed, reason: no " + ToText(code)));
    }
}

TEST_F(FriendsPanel, JoiningAFriendDependsOnWhereThePlayerIs) {
    EnterTable();
    // The reference points into user.friends, so no further entry is added while it is in use.
    Friend& bob = AddEntry("Bob");
    Open();
    // Room 1204 is the one EnterTable made current, so joining is refused because the player is
    // already there.
    bob.SetOnline(true, "Macau", "1204", {}, -1);
    panel->UpdateFriendItem(bob);
    EXPECT_EQ(TextOf("labelOnline"), "Macau 1204");
    EXPECT_EQ(TextOf("badgerOnline"), "1");
    Choose("btnJoin");
    EXPECT_TRUE(SeesText("Toast021"));

    bob.SetOnline(true, {}, "gone", {}, -1);
    panel->UpdateFriendItem(bob);
    EXPECT_EQ(TextOf("labelOnline"), "gone");
    // Being seated blocks the move to another room. Only without a seat does the confirmation come
    // up, and confirming it then fails because no room "gone" exists.
    PIO::userSitNo = 3;
    Choose("btnJoin");
    EXPECT_TRUE(SeesText("Alert020"));

    PIO::userSitNo = PIO::noSeat;
    Choose("btnJoin");
    Choose("buttonRight");
    EXPECT_TRUE(SeesText("Alert002"));
}

TEST_F(FriendsPanel, TheBlockSwitchShowsWhatWasStored) {
    EnterMenu();
    Open("toggleRequest");
    Choose("toggleBlockRequest");
    EXPECT_TRUE(SeesText("Toast013"));
    EXPECT_TRUE(FindId("infoTextBlock"));
    Choose("toggleBlockRequest");
    EXPECT_TRUE(SeesText("Toast014"));
    EXPECT_FALSE(FindId("infoTextBlock") || FindId("infoTextRequest") || FindId("infoTextFriend"));
    // Leaves the block switched on. The failing tap below tries to lift it, and the switch must
    // return to the stored state instead of following the tap.
    Choose("toggleBlockRequest");

    service.Stop();
    Choose("toggleBlockRequest");
    EXPECT_TRUE(AwaitText("Unable to process your request"));
    EXPECT_EQ(TextOf("toggleBlockRequest"), "Unblock All Request");
    EXPECT_TRUE(FindId("toggleBlockRequest")->property("checked").toBool());
}

TEST_F(FriendsPanel, RefreshingWaitsTenMinutesAfterTheLastCheck) {
    EnterTable();
    // 590 of the 600 seconds have passed. The first tap is therefore ignored, and after 10 more
    // the second one fetches Bob's request.
    PIO::Friends().lastFriendOnlineCheck = core::UtcNow().addSecs(-590);
    Open();
    RequestFrom("Bob");
    Choose("buttonRefresh");
    EXPECT_FALSE(FindId("badgerRequest"));
    Advance(10);
    Choose("buttonRefresh");
    EXPECT_EQ(TextOf("badgerRequest"), "1");
}

// The button used to come back at once, from the check before the reload, so that reloads could pile up.
TEST_F(FriendsPanel, ARefreshOnItsWayCannotBeAskedForAgain) {
    EnterTable();
    Open();
    // The second pass stops the service, so that the reload fails; the button must come back in
    // that case too.
    for (const bool reachable : {true, false}) {
        if (!reachable)
            service.Stop();
        ASSERT_TRUE(Usable("buttonRefresh"));
        // As the button does; a tap's frames would already bring the answer.
        panel->LoadFriends(true);
        EXPECT_FALSE(Usable("buttonRefresh"));
        Rest();
        EXPECT_FALSE(Sees("refreshing ..."));
        EXPECT_TRUE(Usable("buttonRefresh"))
            << "with no friend online checked, the wait ends with the reload";
    }
}

TEST_F(SidePanel, ClosesOnATapBesideIt) {
    EnterMenu();
    PanelSocial& social = Place<PanelSocial>();
    Choose("toggleFriend");
    // The first point lies on the panel and must leave it open; the second lies beside it and
    // closes it.
    Tap(Vec(3, 0));
    Rest();
    EXPECT_TRUE(social.IsShowing());
    Tap(Vec(-3, 0));
    Rest();
    EXPECT_FALSE(social.IsShowing());
    EXPECT_FALSE(FindId("toggleFriend")->property("checked").toBool());
}

TEST_F(SidePanel, TheSideGameCountdownEndsWithThePanel) {
    const Room& room = EnterTable();
    MiniGameController& game = MiniGameController::Get();
    PanelSocial& social = Place<PanelSocial>();
    user.chips = room.BuyMax() + 1;
    social.StartCountDownMiniGame(20);
    Advance(5);
    // Only 5 of the 20 seconds have passed. Hiding the panel ends the countdown early, and the
    // game opens at once.
    social.SetActive(false);
    EXPECT_TRUE(game.IsMiniCemeActive());
}

TEST_F(SidePanel, TheTabChangesWhenTheSlideEnds) {
    EnterMenu();
    Place<PanelSocial>();
    Choose("toggleFriend");
    Rest();
    EXPECT_TRUE(SeesText("SocialFriends"));
    // Choose would wait until the slide is over, so TapId is used. At 0.4 seconds the old title
    // still stands, at 0.6 the new one does.
    TapId("toggleRequest");
    Advance(0.4);
    EXPECT_TRUE(SeesText("SocialFriends"));
    Advance(0.2);
    EXPECT_TRUE(SeesText("SocialRequests"));
}

TEST_F(SidePanel, EachTableHasItsOwnButtons) {
    using enum EnumScene;
    for (const auto& [scene, roomInfo, rules] :
         {std::tuple(SceneTexas, false, false), {SceneGaple, true, false}, {SceneCus, true, true}}) {
        EnterTable(scene);
        Place<PanelSocial>();
        EXPECT_EQ(FindId("buttonRoomInfo") != nullptr, roomInfo);
        EXPECT_EQ(FindId("buttonWeb") != nullptr, rules);
    }
    // Uses the last scene of the loop, which has the room button; the region is that of the room
    // built by EnterTable.
    Choose("buttonRoomInfo");
    EXPECT_EQ(TextOf("rowRegion"), "Macau");
}

TEST_F(SidePanel, TheSideGameOpensOnceByItselfForARichSpectator) {
    const Room& room = EnterTable();
    MiniGameController& game = MiniGameController::Get();
    PanelSocial& social = Place<PanelSocial>();
    // Exactly the highest buy-in is not enough. The first countdown runs out at 20 seconds without
    // opening the game and starts again. With one chip more the second round ends at 40, so
    // nothing is shown at 39 and the game is open at 41.
    user.chips = room.BuyMax();
    social.StartCountDownMiniGame(20);
    Advance(21);
    user.chips += 1;
    Advance(18);
    EXPECT_FALSE(game.HasShown());
    Advance(2);
    EXPECT_TRUE(game.IsMiniCemeActive());
    EXPECT_FALSE(FindId("buttonMiniGame"));

    game.HideMiniCeme(false);
    // The game has opened by itself once already, so this countdown ends without it, and only the
    // button brings it back.
    social.StartCountDownMiniGame(20);
    Advance(21);
    EXPECT_FALSE(game.IsMiniCemeActive());
    Choose("buttonMiniGame");
    EXPECT_TRUE(game.IsMiniCemeActive());

    // Taking a seat removes the button, as the side game is offered to spectators.
    PIO::userSitNo = 2;
    game.HideMiniCeme(false);
    EXPECT_FALSE(FindId("buttonMiniGame"));
}
