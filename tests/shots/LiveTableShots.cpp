// What shares the screen with a running game, over the real table.

#include "protocol/tables/Common.h"
#include "protocol/tables/QiuQiu.h"
#include "table/popups/LiveTableTest.h"

using namespace games;
using namespace protocol::literals;

namespace {

// Runs each test in each language. The language is set in the constructor, before a test builds
// any screen, and its name ends the picture names so that they stay apart.
struct LiveTableShots : LiveTableTest, testing::WithParamInterface<EnumLanguange> {
    LiveTableShots() { SingletonLanguange::InitLanguage(GetParam()); }

    void Take(const QString& name) { Shot("live_" + name + '_' + EnumName(GetParam())); }
    void TakeAfter(const QString& id, const QString& name) {
        Choose(id);
        Take(name);
    }
    // Taps a point on the table away from the open panel to close it, then leaves time for it to
    // go.
    void TapBeside() {
        Tap(Vec(0, 2.7));
        Advance(0.6);
    }
};

} // namespace

// Takes the values from the enum itself, so a language added there gets its pictures without a
// change here.
INSTANTIATE_TEST_SUITE_P(, LiveTableShots, testing::ValuesIn(EnumValues<EnumLanguange>()));

TEST_P(LiveTableShots, seated) {
    Enter();
    SitDown();
    SeatBob("Bambang");
    ASSERT_TRUE(PlayUntil(protocol::qiuqiu::Deal));
    // The line of chat and the friend request are sent early, so that the chat and request panels
    // opened later have something to show.
    bob->Send<protocol::common::Say>("text"_f = "Semoga beruntung, semuanya!");
    bob->Send<protocol::common::AskFriend>("status"_f = EnumFriendStatus::pending, "seat"_f = PIO::userSitNo,
                                           "conId"_f = me);
    TakeAfter("toggleEmoji", "emoji");
    TapBeside();
    OpenBobsMenu();
    Take("seat_menu");
    TakeAfter("buttonProfile", "profile");
    Choose("buttonClose");
    // The first opening of the chat shows its rules; the chat itself comes after they are agreed
    // to.
    TakeAfter("toggleChat", "chat_rules");
    TakeAfter("buttonAgree", "chat");
    TapBeside();
    TakeAfter("toggleRequest", "requests");
    Choose("btnApprove");
    TakeAfter("toggleFriend", "friends");
    Choose("buttonRoomInfo");
    TakeAfter("tabPlayers", "room");
}

TEST_P(LiveTableShots, admin) {
    SignInWith(Funds, true);
    // The right is granted and the user refreshed before the room is entered, so that the client
    // knows of it by then.
    service.SetAdmin(me);
    RefreshUser();
    EnterRoom(EnumGameType::QiuQiu, EnumRoomStatus::VIP);
    PIO::Send<protocol::common::StartEvent>("name"_f = "DOUBLE EXP", "hours"_f = 1);
    ASSERT_TRUE(AwaitId("button2", 125));
    Take("miniceme_greeting");
    // The same id serves one step of the mini game after another, so it is tapped repeatedly, with
    // a wait where the button has to come back.
    TapId("button2");
    TapId("button2");
    ASSERT_TRUE(AwaitId("button2"));
    TapId("button2");
    Advance(5.3);
    Take("miniceme_result");
    ASSERT_TRUE(AwaitId("button0"));
    TapId("button0");
    ASSERT_TRUE(AwaitId("buttonMiniGame"));
    TakeAfter("toggleMenu", "drawer");
    // The second tap on the toggle closes the drawer before the player sits down.
    TapId("toggleMenu");
    SitDown();
    ASSERT_TRUE(AwaitId("buttonAdmin", 180));
    Advance(1);
    Take("room_admin");
}
