/*
 * Takes pictures of chat, friends, seat menu, profiles and room details, in each language. The
 * fixture starts at a table, and tests that also need the menu switch with GoToMenu halfway.
 * Popups read from the service, from the signed-in user and from shared state in PIO, so these are
 * filled before a popup is shown or its data loaded. Names and messages are chosen for length,
 * markup and symbols, to show how the labels cope.
 */
#include "app/ui/Avatars.h"
#include "backend/FriendStore.h"
#include "protocol/tables/Common.h"
#include "shots/Backdrops.h"
#include "table/popups/social/SocialTest.h"
#include "table/popups/social/chat/PopupChatMobile.h"
#include "table/popups/social/chat/TopChat.h"
#include "table/popups/social/friends/PopupPlayer.h"
#include "table/popups/social/friends/PopupSend.h"
#include "table/popups/social/profile/PopupProfile.h"
#include "table/popups/social/room/PopupRoomInfo.h"

using namespace protocol::literals;

using namespace table;

namespace {

struct SocialShots : SocialTest, testing::WithParamInterface<EnumLanguange> {
    SocialShots() {
        SingletonLanguange::InitLanguage(GetParam());
        // The locale sets how numbers are written. A language other than English falls to the
        // Indonesian one.
        QLocale::setDefault(QLocale(GetParam() == EnumLanguange::en ? "en_US" : "id_ID"));
        EnterTable();
        Build(EmptyTable);
    }
    void GoToMenu() {
        EnterMenu();
        Build("Canvas { sortingLayer: Layer.Background; Picture { anchors.fill: parent; source: "
              "'menu/backdrop' } }");
    }
    // Rests before the picture, so callers need no wait of their own, and puts social_ in front of
    // the name.
    void Take(const QString& name) {
        Rest();
        Shot("social_" + name + "_" + EnumName(GetParam()));
    }
    void MakeRich() {
        service.SetChips(me, 1'234'567'890'123'456);
        service.SetGolds(me, 2'500'000);
        service.SetVip(me, 12);
        // Starts from the least experience of level 3 and adds 25, so the progress within the
        // level is not at zero.
        service.SetExperience(me, Levels::ExpMinByCurrentLevel(3) + 25);
        service.Set(me, "Online.Avatar", 11);
        service.Context().leaderboards.SetScore("qiuqiu", me, 4210);
        // The values above are set on the service; the refresh brings them to the client and
        // therefore comes last.
        RefreshUser();
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, SocialShots, testing::ValuesIn(EnumValues<EnumLanguange>()));

TEST_P(SocialShots, chat) {
    platform::Settings::SetInt("ugc", 1);
    Place<PanelSocial>();
    Place<TopChat>();
    PopupChatMobile& chat = Place<PopupChatMobile>();
    int seat = 0;
    for (const char* name : {"Ann", "Muhammad Firmansyah", "Sari", "Bayu", "<b>Dewi</b>"}) {
        ++seat;
        // The avatars are 5, 10, 15, 20 and 25. One name carries markup, and the lines below have
        // to use exactly the same string to speak for that user.
        chat.AddUser(seat, name, seat * 5, {});
    }
    chat.AddChat("Sari", QString::fromUtf8("Good luck, everyone! \U0001F600\U0001F44D \u2764\uFE0F"));
    // Puts a gap between the first message and the rest, so their ages differ.
    Advance(130);
    chat.AddChat("<b>Dewi</b>", "<h1>all in?</h1>");
    // Seventy wide letters without a space, so there is no word boundary to wrap at.
    chat.AddChat("Bayu", QString(70, 'W'));
    chat.AddChat("Muhammad Firmansyah",
                 "That is the third double nine in a row. I am moving to another seat after this round.");
    chat.AddAdminChat("Double experience for the next two hours. Enjoy the game!", "Admin");
    Take("ticker");
    TapId("toggleChat");
    Take("chat");
    // The level is raised before toggleMute is tapped, and the picture taken after it shows the
    // muted chat.
    SetLevel(6);
    TapId("toggleMute");
    Take("chat_muted");
}

TEST_P(SocialShots, friends) {
    AddEntry("Sari").SetOnline(true, "Sentosa", "1204", {}, 4);
    AddEntry("Muhammad Firmansyah Putra").avatar = 21;
    AddEntry("Dewi", "pending", 1).avatar = 13;
    AddEntry("Bayu", "pending").avatar = 30;
    AddEntry("Citra").avatar = 44;
    AddEntry("Eko").level = "Intermediate";
    // Marks the online check as just made, so the states set above count as fresh.
    PIO::Friends().lastFriendOnlineCheck = core::UtcNow();
    Place<PanelSocial>().panelFriend->LoadFriends(false);
    TapId("toggleFriend");
    Take("friends");
    TapId("toggleRequest");
    Take("requests");

    GoToMenu();
    // Clearing the list and loading a newly placed panel gives the view without friends.
    user.friends.clear();
    Place<PanelSocial>().panelFriend->LoadFriends(false);
    TapId("toggleFriend");
    Take("friends_none");
}

TEST_P(SocialShots, seatMenu) {
    // The user sits at 1 and the menu opens for the player at seat 2, so it is the menu for
    // somebody else. The admin flag and a ShowSuspend that does nothing are set before it is
    // shown.
    PIO::userSitNo = 1;
    user.isAdmin = true;
    links.ShowSuspend = [](auto, auto) {};
    Get<PopupPlayer>().Show(Vec(3.9, -0.2),
                            {2, "fb2", "Muhammad Firmansyah", "Pro", 21, Avatars::GetAvatarTexture(21)});
    Take("seat_menu");
    TapId("buttonFriend");
    Take("request");
    Choose("buttonSend");
    Take("request_sending");
}

TEST_P(SocialShots, profile) {
    int count = 0;
    // The counter grows by 733 and wraps at 1500, giving 733, 1466, 699 and so on, so neighbouring
    // figures differ yet stay the same from run to run. Win is set apart, as it is a sum of chips.
    for (const QString key :
         {"xWin", "xLose", "xSplit", "xAll", "xFold", "xCall", "xRaise", "xCheck", "Double", "Big", "Twin",
          "Texas.xWin", "Texas.xLose", "Texas.tPAI", "Texas.tFUL", "Texas.tSTR"})
        service.Set(me, "Achievements." + key, (count += 733) % 1500);
    service.Set(me, "Achievements.Win", 8.75e12);
    // Also refreshes the user, so it comes after the achievements are set.
    MakeRich();
    Get<PopupProfile>().Load(me);
    Take("profile");
    TapId("toggleTexas");
    Take("profile_holdem");
    Choose("buttonClose");
    // The profile of a computer player stands in for another person's; the own one is shown again
    // later from the menu.
    Get<PopupProfile>().Load(service::ComputerPlayers::Ids().back());
    Rest();
    TapId("tabAchievements");
    Take("profile_achievements");

    GoToMenu();
    Get<PopupProfile>().Load(me);
    Rest();
    TapId("toggleQiuQiuP");
    Take("profile_own");
}

TEST_P(SocialShots, roomInfo) {
    MakeRich();
    const RoomPtr room = PIO::currentRoom;
    room->level = 3;
    room->buyIns[EnumGameType::QiuQiu] = 5e9;
    // Ids are joined with ~ and the list ends with one too. The own id leads, followed by up to
    // six computer players from index 20 on.
    room->users = me + "~" + service::ComputerPlayers::Ids().mid(20, 6).join('~') + "~";
    Get<PopupRoomInfo>().Show(room);
    Rest();
    // Handed to the popup directly, after it has been shown and has come to rest. The counts are
    // strings separated by ~ and differ in length, so the popup has to cope with lists of unequal
    // size.
    Get<PopupRoomInfo>().ReceiveRoomMessage(protocol::Build<protocol::common::Statistics>(
        "players"_f = 48, "rounds"_f = 1320, "highest pot"_f = 3.4e12, "doubles"_f = "12~9~0~4~0~7~3~",
        "bigs"_f = "0~2~0~1~", "smalls"_f = "1~0~0~0~3~", "twins"_f = "0~0~1~", "sixes"_f = "",
        "big 43s"_f = "0~0~0~0~0~0~1~", "small 5s"_f = "2~"));
    Take("room_statistics");
    GoToMenu();
    Get<PopupRoomInfo>().Show(room);
    Take("room_players");
}
