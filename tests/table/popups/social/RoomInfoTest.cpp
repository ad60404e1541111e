/*
 * Shows the room window for a QiuQiu table, a Gaple table and a room looked at from the menu. At a
 * QiuQiu table the statistics are asked for over the connection and handed in by the test; from
 * the menu they are read from the room's own record and nothing is sent.
 */
#include "protocol/tables/Common.h"
#include "table/popups/social/SocialTest.h"
#include "table/popups/social/room/PopupRoomInfo.h"

using namespace protocol::literals;

using namespace table;
using protocol::Message;

namespace common = protocol::common;

namespace {

struct RoomInfo : SocialTest {
    void Show(const QStringList& players = {}) {
        Get<PopupRoomInfo>().Show(room, players);
        Rest();
    }
    // One character for each kind of hand, with a blank where the count is zero or absent.
    QString CountsOf(int seat) {
        return FindId("seat" + ToText(seat))->property("specialCounts").toStringList().join("");
    }

    // The comma makes EnterTable run before the pointer is copied. The copy keeps this room alive
    // when currentRoom is replaced or reset.
    RoomPtr room = (EnterTable(), PIO::currentRoom);
};

} // namespace

TEST_F(RoomInfo, AQiuQiuTableAsksForItsStatisticsOncePerOpening) {
    Show();
    EXPECT_EQ(connection->TakeSent(), Messages{protocol::Build<common::AskStatistics>()});
    // Some texts hold fewer than seven counts, and some none.
    Get<PopupRoomInfo>().ReceiveRoomMessage(protocol::Build<common::Statistics>(
        "players"_f = 12, "rounds"_f = 34, "highest pot"_f = 2.5e12, "doubles"_f = "1~0~0~0~0~0~3~",
        "bigs"_f = "2~", "smalls"_f = "3~x~", "twins"_f = "4~", "sixes"_f = "5~", "big 43s"_f = "6~",
        "small 5s"_f = "7"));
    EXPECT_EQ(TextOf("rowTotalPlayer"), "12");
    EXPECT_EQ(TextOf("rowTotalRound"), "34");
    EXPECT_EQ(TextOf("rowHighPot"), "$2.5T");
    // Sixes 5, twins 4, a blank, smalls 3, big 43s 6, bigs 2, doubles 1. The blank is small 5s,
    // whose "7" has no closing tilde and does not count.
    EXPECT_EQ(CountsOf(1), "54 3621");
    EXPECT_EQ(CountsOf(7), "      3");

    Choose("tabPlayers");
    Choose("tabStatistics");
    EXPECT_TRUE(connection->sent.empty());
    Choose("buttonClose");
    Show();
    EXPECT_EQ(connection->TakeSent(), Messages{protocol::Build<common::AskStatistics>()});
    // Reopening asks again and must not show the former counts meanwhile.
    EXPECT_EQ(CountsOf(1).trimmed(), "");
}

TEST_F(RoomInfo, ListsPeopleAndComputerPlayersAndSkipsUnknownIds) {
    EnterTable(EnumScene::SceneGaple);
    room->game = "Gaple";
    Show({service::ComputerPlayers::Ids().front(), me, "fbNobody"});
    EXPECT_FALSE(FindId("tabStatistics") || FindId("btnJoinRoom") || FindId("loadingPlayers"));
    EXPECT_EQ(TextsOf("profileName").size(), 2);
    EXPECT_TRUE(connection->sent.empty());

    TapText("Ann");
    Rest();
    EXPECT_EQ(TextOf("profileId"), me);
}

TEST_F(RoomInfo, AnAnswerForTheLastOpeningAddsNoRows) {
    Show({me});
    // Switches the tab without running frames, so the window is hidden before the answer for Ann's
    // row can come.
    Node::From(FindId("tabPlayers"))->Get<Toggle>()->SetOn(true);
    Get<PopupRoomInfo>().Hide(false);
    room->game = "Gaple";
    Show();
    EXPECT_FALSE(FindId("profileName") || FindId("loadingPlayers"));
}

TEST_F(RoomInfo, InTheMenuItReadsTheRoomsRecordAndOffersToJoin) {
    EnterMenu();
    PIO::currentRoom.reset();
    // The empty fields after Ann's id add no rows.
    room->users = me + "~~";
    room->twin = "0~2~";
    Show();
    EXPECT_EQ(TextsOf("profileName"), QStringList{"Ann"});
    EXPECT_EQ(TextOf("rowLevel"), "Rookie");
    Choose("tabStatistics");
    EXPECT_EQ(CountsOf(2), " 2     ");
    EXPECT_TRUE(connection->sent.empty());

    Choose("btnJoinRoom");
    EXPECT_EQ(PIO::currentRoom, room);
}
