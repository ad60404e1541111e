// The menu as a player meets it, from the splash on, with nothing but the pointer and the keys.

#include "lobby/MenuTest.h"
#include "lobby/leaderboard/PopupLeaderboard.h"
#include "lobby/popups/PopupAchievements.h"
#include "lobby/popups/PopupMessage.h"
#include "lobby/popups/PopupSendChips.h"
#include "shop/rewards/PopupBonus.h"
#include "shop/rewards/PopupGift.h"
#include "table/popups/PopupSetting.h"
#include "table/popups/social/profile/PopupProfile.h"
#include "table/popups/social/room/PopupRoomInfo.h"

using namespace lobby;

using Journey = MenuTest;

// Each window closes with its close button; those whose backdrop is a button of their own close with a tap
// beside them too, and the others keep it from what lies beneath.
TEST_F(Journey, EveryButtonOfTheMenuOpensItsPopup) {
    using PopupManager::IsShowing;
    // Each row holds a pointer to the check for its own popup type, so one loop can walk windows
    // of different classes. Another button is covered by adding a row.
    const struct {
        const char* button;
        bool (*isShowing)();
        bool closesBeside;
    } buttons[] = {
        {"btnProfile", IsShowing<table::PopupProfile>, false},
        {"btnSetting", IsShowing<table::PopupSetting>, false},
        {"btnFreeChips", IsShowing<shop::PopupGift>, false},
        {"btnBonus", IsShowing<shop::PopupBonus>, true},
        {"btnAchievement", IsShowing<PopupAchievements>, true},
        {"btnLeaderboard", IsShowing<PopupLeaderboard>, false},
        {"btnMessage", IsShowing<PopupMessage>, false},
        {"btnSendChips", IsShowing<PopupSendChips>, true},
        {"btnInfo", IsShowing<table::PopupRoomInfo>, false},
    };
    StartAnew("Sari");
    // The loop runs on the QiuQiu room list; the tiles come back only with the menu button after
    // it.
    ChooseGame(EnumGameType::QiuQiu);
    for (const auto& [button, isShowing, closesBeside] : buttons) {
        Push(button);
        Settle();
        EXPECT_TRUE(isShowing()) << button;
        // Beside the window, in the corner of the stage.
        Tap(Vec(-4.8f, -2.7f));
        Settle();
        // For btnBonus the tap has to close the window, so this expects false; for btnProfile it
        // has to stay, and the close button then takes it away.
        EXPECT_EQ(isShowing(), !closesBeside) << button;
        if (isShowing())
            Push("buttonClose");
        // This has to stop the test, because a window left open would cover the next button and
        // make the later rows fail for the wrong reason.
        ASSERT_FALSE(isShowing()) << button;
    }
    Push("btnMenu");
    EXPECT_TRUE(FindId("scrollGame"));
    Push("toggleFriend");
    EXPECT_TRUE(table::PanelSocial::Instance->IsShowing());
}

TEST_F(Journey, TheRoomListAndTheQuickSeatLeadToATableAndBack) {
    StartAnew("Sari");
    // Read once the new profile's reward has been collected, so it is the balance that both visits
    // to a table must leave untouched.
    const QString welcome = TextOf("chipValue");
    ChooseGame(EnumGameType::QiuQiu);
    for (const bool quickSeat : {false, true}) {
        // The quick seat asks for confirmation before it goes to a table, while joining the chosen
        // room goes there directly.
        Push(quickSeat ? "buttonPlayNow" : "buttonJoinRoom");
        if (quickSeat)
            Choose("OK");
        Reach(EnumScene::SceneQiuQiu);
        Push("buttonHome");
        Push("btnExit");
        Reach(EnumScene::SceneMenu);
        // No round was finished, so sitting down and leaving must cost nothing. The second pass
        // also shows that the first left nothing behind.
        EXPECT_EQ(TextOf("chipValue"), welcome);
    }
}

TEST_F(Journey, AFriendIsFollowedFromTheMenuAndFromTableToTable) {
    StartAnew("Sari");
    support::TestPlayer& bob = service.SignIn("Bob");
    // Both halves are needed: Bob asks and the player accepts. Done in the service, it reaches the
    // app when the friend list is loaded.
    service.Context().friends.Request(bob.id, me);
    service.Context().friends.Accept(me, bob.id);

    // Neither room is among those that the app starts with.
    for (const auto& [roomId, roomType, scene] :
         {std::tuple("11002", "4CardN", EnumScene::SceneQiuQiu), {"13052", "Gaple", EnumScene::SceneGaple}}) {
        // Bob keeps his seat until this pass ends and gives it up before he joins the next room.
        // The player does not go back to the menu in between, so the second pass follows him from
        // one table to another, with a change of game.
        const auto place = bob.Join(roomId, roomType, {{"Level", "0"}});
        Advance(1);
        // The list is loaded only after Bob has sat down, since the join button needs to know
        // where he is.
        table::PanelSocial::Instance->panelFriend->LoadFriends(true);
        Push("toggleFriend");
        Advance(1);
        Push("btnJoin");
        Choose("OK");
        Reach(scene);
        EXPECT_EQ(PIO::currentRoom->roomid, roomId);
        // The app naming the right room is not enough: the service must have both players at the
        // same table.
        EXPECT_EQ(service.Context().rooms.TableOf(me), service.Context().rooms.TableOf(bob.id));
    }
}

TEST_F(Journey, AnotherProfileSeesNothingOfTheFirst) {
    StartAnew("Sari");
    // Making the second profile overwrites the member that holds the id, so the first one is kept
    // here.
    const QString first = me;
    const QString welcome = TextOf("chipValue");
    // From here to the filter toggle the first profile is given values that a new one does not
    // have: chips, a pass, a level, a rank and a hidden-rooms setting. Any of them carried over
    // would show in the checks after the second sign-in.
    service.SetChips(first, 7'654'321);
    service.SetVip(first);
    SetLevel(3);
    service.Context().leaderboards.SetScore("qiuqiu", first, 9999);
    EnterMenu();
    ASSERT_EQ(TextOf("textRank"), "#1");
    Push("hideEmptyToggle");
    PIO::Leaderboards().Reset();

    Push("btnSetting");
    Push("btnLogout");
    Choose("OK");
    Reach(EnumScene::SceneAuth);
    MakeProfile("Budi");
    EXPECT_NE(me, first);
    EXPECT_FALSE(Sees("Sari"));
    EXPECT_EQ(TextOf("chipValue"), welcome);
    EXPECT_EQ(TextOf("profileLevel"), "Novice");
    EXPECT_EQ(TextOf("vipDate"), "EXPIRED");
    EXPECT_EQ(TextOf("textRank"), "-");
    // The first profile's bonus state must not count for the new one, whose login bonus is due.
    EXPECT_EQ(TextOf("badgerBonus"), "!");
    ChooseGame(EnumGameType::QiuQiu);
    // Nobody is seated anywhere, so if the first profile's choice to hide empty rooms were still
    // in force, this list would have no rows.
    EXPECT_FALSE(TextsOf("roomId").isEmpty());
}

TEST_F(Journey, ASessionThatTheServiceEndedLeadsBackToTheSignIn) {
    StartAnew("Sari");
    // The app still holds its token and notices nothing until it next calls the service.
    service.Context().database.Execute("DELETE FROM tokens");
    // Any call of the service now meets a session that it does not know.
    Push("btnLeaderboard");
    EXPECT_TRUE(AwaitScene(EnumScene::SceneAuth));
    // The signed-in user must be gone as well, or the sign-in scene would run with the old player
    // still set.
    EXPECT_FALSE(User::Instance);
}
