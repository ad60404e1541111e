/*
 * Follows a room from its number to an open table: how ids are made, how the live list is merged
 * into the catalogue, how a search picks a room, and how joining, failing and signing out leave
 * the shared state. The numbering tests need no app; the others sign in, register a simple table
 * room and start from the menu. The catalogue, the current room and the connection are shared
 * through StaticObject and PIO, so the order of calls within a test matters. Joins finish later,
 * and a test has to await a scene, a text or Heard before it checks the outcome.
 */
#include "backend/BackendTest.h"

#include "app/ui/loading/SingletonLoading.h"
#include "backend/LeaderboardData.h"
#include "backend/RoomNumbering.h"
#include "backend/ShopVault.h"
#include "backend/StaticObject.h"
#include "backend/TableJoin.h"
#include "protocol/MessageSpec.h"
#include "protocol/TableNumbering.h"
#include "protocol/tables/Cus.h"
#include "support/FakeConnection.h"

using namespace app;
using namespace backend;
using namespace protocol::literals;
using enum app::EnumGameType;

namespace {

// The rooms of a level as "id region status-or-rule".
QString Describe(const std::vector<Room>& rooms, int level, bool premium = false) {
    // Rooms keep the order of the list, so comparing the text also checks the order in which they
    // were numbered.
    QStringList texts;
    for (const Room& room : rooms)
        if (room.level == level && room.IsPremiumRoom() == premium)
            texts << room.roomid + ' ' + room.region + ' ' + (premium ? room.betrule : room.status);
    return texts.join(", ");
}

TEST(RoomNumbering, EachGameHasItsOwnIds) {
    // The text before the bar is level 0 and the text after it level 7. Ids rise by 200 a level,
    // so level 7 is 1400 higher, as in 11001 and 12401. Cus changes its leading digits as well,
    // from 227051 to 268451.
    const std::map<EnumGameType, QString> levelsZeroAndSeven{
        {QiuQiu, "11001 Macau Free|12401 Macau VIP"},   {Gaple, "13051 Macau Free|14451 Macau VIP"},
        {HighLow, "15101 Macau Free|16501 Macau Free"}, {Baccarat, "17151 Macau Free|18551 Macau Free"},
        {BCeme, "59001 Macau Free|60401 Macau Free"},   {BQiu, "101051 Macau Free|102451 Macau Free"},
        {BDadu, "143151 Macau Free|144551 Macau Free"}, {Texas, "185001 Macau Free|186401 Macau VIP"},
        {Cus, "227051 Macau Free|268451 Macau VIP"}};
    for (const auto& [game, expected] : levelsZeroAndSeven) {
        const std::vector<Room> rooms = NumberRooms(game, {});
        EXPECT_EQ(Describe(rooms, 0) + '|' + Describe(rooms, 7), expected);
    }
}

TEST(RoomNumbering, MoreRoomsGoRoundTheRegions) {
    const auto rooms = NumberRooms(
        QiuQiu, {.roomlevelcounts = {{"qiuqiu", "7`1`1`1`1`"}}, .roompremiumlevelcount = "10`0`0`0`2`"});
    // Seven rooms go round five regions, each adding 10000 to the id. The sixth is back in Macau,
    // where the last digits move on to 002.
    EXPECT_EQ(Describe(rooms, 0),
              "11001 Macau Free, 21001 Vegas Free, 31001 Genting Free, 41001 Cruise Free, "
              "51001 Sentosa Free, 11002 Macau Free, 21002 Vegas Free");
    // The counts end after five levels, so level 5 gets no rooms.
    EXPECT_EQ(Describe(rooms, 5), "");
    EXPECT_TRUE(Describe(rooms, 0, true).endsWith("51001 Cruise NoRule, 10002 Sentosa NoRule"));
    // At this level a count of 2 gives six rooms: each region opens one for each of three rules,
    // with consecutive numbers.
    EXPECT_EQ(Describe(rooms, 4, true), "10401 Macau Custom, 10402 Macau AllInFold, 10403 Macau AllInOnly, "
                                        "16403 Vegas Custom, 16404 Vegas AllInFold, 16405 Vegas AllInOnly");
}

TEST(RoomNumbering, AGameThatDeclaresItselfNumbersItsTablesByItsOwnScheme) {
    // An id is the level's code followed by the number: 301 and 101 give 301101, and the next
    // region adds 10000. Level 5 takes the upper code and, as upperIsVip asks, the VIP status.
    const EnumGameType tumble = protocol::AddGameType(
        40, "Tumble",
        {.firstNumber = 101, .lowerCode = 301, .upperCode = 302, .upperIsVip = true, .seats = 3});
    EXPECT_EQ(EnumFromName<EnumGameType>("tumble"), tumble);
    const auto rooms = NumberRooms(tumble, {.roomlevelcounts = {{"tumble", "2`0`0`0`0`1`"}}});
    EXPECT_EQ(Describe(rooms, 0), "301101 Macau Free, 311101 Vegas Free");
    EXPECT_EQ(Describe(rooms, 5), "302101 Macau VIP");
    // The game's name becomes the room's version, and its seats become the maximum number of
    // players.
    EXPECT_EQ(std::pair(rooms.front().ver, rooms.front().max), std::pair(QString("Tumble"), 3));
    // A name or a value that another game holds is refused, each even when the other of the pair
    // is free.
    EXPECT_THROW(protocol::AddGameType(41, "Gaple", {}), std::invalid_argument);
    EXPECT_THROW(protocol::AddGameType(ToInt(Cus), "Other", {}), std::invalid_argument);
}

// Lists its players, greets each at once with where it was opened from, and echoes.
inline constexpr protocol::MessageSpec Hello{"hello", protocol::ToTable, "s source"};

class EchoRoom : public service::Room {
public:
    using service::Room::Room;

private:
    void OnJoined(service::Member& member) override {
        // The number of players is published in the room's data, the same field that the catalogue
        // reads from a listed room.
        SetData("Online", QString::number(Members().size()));
        member.Send(protocol::Build(Hello, Data().Get("Source")));
    }
    void OnMessage(service::Member& member, const protocol::Message& message) override {
        member.Send(message);
    }
};

struct Rooms : BackendTest {
    // The table room and its scene are registered before the menu is loaded, so a test can join a
    // table straight away.
    Rooms() {
        SignIn();
        service.Context().rooms.Register<EchoRoom>("Cus");
        RegisterBlank(EnumScene::SceneCus);
        LoadScene(EnumScene::SceneMenu);
    }

    // Gives the catalogue's own object and no copy, so changing a field of the result changes what
    // the game sees. Null when the id is not listed.
    static RoomPtr Find(EnumGameType game, const QString& id) {
        for (const RoomPtr& room : StaticObject::GetBaseRoom(game))
            if (room->roomid == id)
                return room;
        return nullptr;
    }
};

TEST_F(Rooms, TheLiveListUpdatesAddsAndOpensEmptyRooms) {
    Find(Gaple, "13051")->code = "Lucky";
    // The first two rooms are known and are updated. 99999 is unknown but describes itself well
    // enough to be added, 77777 names level 42 and 66666 tells nothing; neither makes the merge
    // fail.
    EXPECT_TRUE(PIO::Catalogue().Merge(
        Gaple, {{"13051", "Gaple", {{"Online", "3"}, {"TotalRound", "70000"}}},
                {"23051", "Gaple", {{"Online", "1"}}},
                {"99999", "Gaple", {{"Level", "2"}, {"Region", "Vegas"}, {"Game", "Gaple"}, {"Online", "0"}}},
                {"77777", "Gaple", {{"Level", "42"}}},
                {"66666", "Gaple", {}}}));
    EXPECT_EQ(Find(Gaple, "13051")->totalround, 70000);
    // With players in both 13051 and 23051, level 0 has no empty room left, so the next number
    // after 13051 is opened.
    ASSERT_TRUE(Find(Gaple, "13052")) << "every room of the level was taken";
    EXPECT_EQ(Find(Gaple, "13052")->BuyMin(), Find(Gaple, "13051")->BuyMin());
    EXPECT_EQ(Find(Gaple, "13052")->code, "Lucky") << "a new room takes the terms of the room before it";
    ASSERT_TRUE(Find(Gaple, "99999"));
    // The added room says it is level 2, so it takes the stakes of a level 2 room such as 13451.
    EXPECT_EQ(Find(Gaple, "99999")->BuyMin(), Find(Gaple, "13451")->BuyMin());
    EXPECT_EQ(StaticObject::GetBaseRoom(Gaple).size(), 22u);
    // Rooms that were added must be placed among their level and not left at the end.
    EXPECT_TRUE(std::ranges::is_sorted(StaticObject::GetBaseRoom(Gaple), {}, &Room::level));

    // A count of players that is no number of a room's size fails the refresh, and keeps what was merged
    // before it.
    for (const char* online : {"many", "40000"}) {
        EXPECT_FALSE(
            PIO::Catalogue().Merge(Gaple, {{"13251", "Gaple", {{"Online", online}, {"TotalRound", "9"}}}}))
            << online;
        EXPECT_EQ(Find(Gaple, "13251")->totalround, 9);
    }
}

TEST_F(Rooms, EmptyRoomsOpenOnlyUpToTheFirstLevelWithoutRooms) {
    RoomList& rooms = StaticObject::GetBaseRoom(Gaple);
    // Makes a gap at level 2, between two levels that still have rooms.
    std::erase_if(rooms, [](const RoomPtr& room) { return room->level == 2; });
    std::vector<platform::RoomInfo> listed;
    // Each room of levels 1 and 3 is reported with two players, so both levels lack an empty room
    // and differ only in which side of the gap they lie on.
    for (const RoomPtr& room : rooms)
        if (room->level == 1 || room->level == 3)
            listed.push_back({room->roomid, "Gaple", {{"Online", "2"}}});
    const auto count = [&](int level) { return std::ranges::count(rooms, level, &Room::level); };
    const auto atOne = count(1), atThree = count(3);
    ASSERT_TRUE(PIO::Catalogue().Merge(Gaple, listed));
    EXPECT_EQ(count(1), atOne + 1);
    EXPECT_EQ(count(3), atThree) << "the levels after one without rooms are not looked at";

    // A level's rooms for chips and for golds count together.
    RoomList& qiuqiu = StaticObject::GetBaseRoom(QiuQiu);
    listed.clear();
    // Rooms for golds are left out of the report, so they still count as empty and no further room
    // is opened.
    for (const RoomPtr& room : qiuqiu)
        if (room->level == 0 && !room->IsPremiumRoom())
            listed.push_back({room->roomid, room->ver, {{"Online", "2"}}});
    const auto atZero = std::ranges::count(qiuqiu, 0, &Room::level);
    ASSERT_TRUE(PIO::Catalogue().Merge(QiuQiu, listed));
    EXPECT_EQ(std::ranges::count(qiuqiu, 0, &Room::level), atZero) << "a room for golds is still free";
}

TEST_F(Rooms, ASearchOffersPartlyFilledThenEmptyThenFullRooms) {
    // a is partly filled, b and d are empty, and c is full with 7 players.
    RoomList rooms;
    for (const auto& [id, online] : {std::pair("a", "3"), {"b", "0"}, {"c", "7"}, {"d", "0"}})
        rooms.push_back(std::make_shared<Room>(Room{.roomid = id, .online = online}));
    // The search remembers its ranking and its place in it, so the same object has to serve the
    // whole test.
    RoomSearch search;
    const auto offers = [&](int count, int delay, const QString& avoided = {}) {
        QString ids;
        for (int asked = 0; asked < count; ++asked) {
            const RoomPtr room = search.Next(rooms, QiuQiu, 0, avoided, delay);
            ids += room ? room->roomid : "-";
        }
        return ids;
    };
    // First a, then the empty d and b, then the full c. The fifth request finds the round used up
    // and gets nothing; the sixth goes on with d, not a.
    EXPECT_EQ(offers(6, 60), "adbc-d");
    // One second more than the delay of 60, so the next request ranks the rooms afresh.
    clock.SkipDate(61);
    EXPECT_EQ(offers(4, 60, "a"), "-dbc") << "the room being left is refused in its turn";
    clock.SkipDate(1);
    EXPECT_EQ(offers(2, 0), "ad") << "ranked again only once the delay has passed";
    clock.SkipDate(1);
    EXPECT_EQ(offers(1, 0), "a");
    // The bad room is at level 4 while the search asks for level 0, and still nothing is offered.
    rooms.push_back(std::make_shared<Room>(Room{.roomid = "e", .level = 4, .online = "many"}));
    clock.SkipDate(1);
    EXPECT_EQ(offers(1, 0), "-") << "a count of players that is not a number, at any level";
}

TEST_F(Rooms, QuickSeatOffersRoomsForGoldsTooAndOpensTheirTable) {
    RegisterBlank(EnumScene::SceneQiuQiuPremium);
    service.Context().rooms.Register<EchoRoom>("QQP");
    // Bob's table is for golds and has one player, so it is offered before the empty rooms of the
    // level. Joining it must lead to the premium scene, not the usual one.
    const auto bob = service.SignIn("Bob").Join(
        "10001", "QQP", {{"Game", "QiuQiu"}, {"Level", "0"}, {"Status", "Premium"}, {"Rule", "NoRule"}});
    StaticObject::FindMeRoom(QiuQiu, 0);
    ASSERT_TRUE(AwaitScene(EnumScene::SceneQiuQiuPremium));
    EXPECT_EQ(PIO::currentRoom->roomid, "10001");
}

TEST_F(Rooms, AnotherLevelIsOneBelowOrOneAbove) {
    // A step of 0 leads nowhere, so no room is chosen.
    StaticObject::NaikTurunLevel(0, Cus, 1, {}, 0);
    Advance(1);
    EXPECT_FALSE(PIO::currentRoom);
    // Only the sign counts: from level 1, -5 leads to level 0 and not further down.
    for (const auto& [stat, level] : {std::pair(-5, 0), {1, 2}}) {
        StaticObject::NaikTurunLevel(stat, Cus, 1, {}, 0);
        ASSERT_TRUE(AwaitScene(EnumScene::SceneCus));
        EXPECT_EQ(PIO::LevelLast, level);
        // Back to the menu, so the second step starts from the same place as the first.
        LoadScene(EnumScene::SceneMenu);
    }
}

TEST_F(Rooms, QuickSeatJoinsTheRoomWhereOthersPlay) {
    // With Bob inside, this room is partly filled and ranks before the empty ones of its level.
    const auto bob =
        service.SignIn("Bob").Join("227060", "Cus", {{"Game", "Cus"}, {"Level", "0"}, {"Status", "Free"}});
    StaticObject::FindMeRoom(Cus, 0);
    ASSERT_TRUE(AwaitScene(EnumScene::SceneCus));
    EXPECT_EQ(PIO::currentRoom->roomid, "227060");
    EXPECT_TRUE(PIO::IsGameScene());
}

TEST_F(Rooms, AFriendsRoomIsFoundOnlyWhileItIsOpenAndKnowsItsSeats) {
    const auto search = [this](const QString& id) {
        const auto describe = [this](const RoomPtr& room) {
            heard << Format("{0}, {1} seats", room->AsString(), room->max);
        };
        TableJoin::JoinFriend(id, describe, Failed());
        return Heard();
    };
    const auto bob = service.SignIn("Bob").Join("13052", "Gaple", {{"Level", "0"}});
    // The friend's room is missing from the local catalogue, so the search must find it at the
    // service and still fill in the number of seats.
    ASSERT_FALSE(Find(Gaple, "13052"));
    // A table tells a seat from a guest's place by the room's number of seats.
    EXPECT_EQ(search("13052"), "Gaple Macau Novice Free 13052, 4 seats");
    EXPECT_EQ(search("13051"), "failed") << "in the catalogue, but nobody has opened it";
}

TEST_F(Rooms, AJoinHearsEveryMessageAndRemembersTheRoom) {
    const QString nameKey = User::Instance->connectId + "firstname";
    platform::Settings::SetString(nameKey, "Edited");
    // Makes this the current room, which CreateJoinRoom needs; without one it fails at once, as
    // the next test shows.
    StaticObject::JoinRoom(Find(Cus, "227051"));
    // Listening starts only in the success callback, after the room has sent its greeting on
    // joining. The greeting must still be heard, before the echo of the move.
    const auto listen = [this] {
        PIO::gameConnection->messageReceived.Add(
            this, [this](const auto& message) { heard << message.ToString(); });
        PIO::Send<protocol::cus::Play>("move"_f = 3, "cards"_f = "all");
    };
    TableJoin::CreateJoinRoom(true, listen, Failed());
    EXPECT_EQ(Heard(), R"(hello("lobby"), bet(3, "all"))");
    EXPECT_EQ(PIO::LastGameType, Cus);
    EXPECT_EQ(platform::Settings::GetString("RoomId"), "227051");
    // Joining removes the name that was stored under the player's id.
    EXPECT_FALSE(platform::Settings::HasKey(nameKey));

    // With these flags the table stays connected. The call after it disconnects, marks that as
    // intended and keeps the current room.
    PIO::ResetConnection(false, true);
    EXPECT_TRUE(PIO::gameConnection->Connected());
    PIO::ResetConnection(true, false, false);
    EXPECT_TRUE(PIO::DisconnectOnPurpose && PIO::currentRoom && !PIO::gameConnection->Connected());
}

TEST_F(Rooms, AJoinEndsInAFailureUnlessItWasGivenUp) {
    TableJoin::CreateJoinRoom(true, Ok(), Failed());
    EXPECT_EQ(Heard(), "failed") << "no current room";

    // No room of this kind is registered with the service, and its refusal reaches the caller as
    // the reason.
    PIO::currentRoom = std::make_shared<Room>(Room{.roomid = "1", .ver = "Chess"});
    TableJoin::CreateJoinRoom(true, Ok(), Failed());
    EXPECT_EQ(Heard(), "failed UnknownRoomType");

    PIO::currentRoom = Find(Cus, "227051");
    TableJoin::CreateJoinRoom(true, Ok(), Failed());
    // The reset comes before the join is answered. Giving up is not a failure, so neither callback
    // may run and no connection may be left behind.
    PIO::ResetConnection(true, false);
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(PIO::gameConnection);
}

TEST_F(Rooms, WithNoRoomAtALevelTheNextIsOffered) {
    // Leaves the other levels alone, so there is still a higher one to offer.
    std::erase_if(StaticObject::GetBaseRoom(Cus), [](const RoomPtr& room) { return room->level == 0; });
    StaticObject::FindMeRoom(Cus, 0);
    ASSERT_TRUE(AwaitText("No room is available"));
    EXPECT_FALSE(SingletonLoading::Get().IsActive());
    // Below level 0 there is nothing, so the button on that side is missing.
    EXPECT_FALSE(FindId("buttonLeft"));
    Settle();
    TapText("Higher Level");
    ASSERT_TRUE(AwaitScene(EnumScene::SceneCus));
    EXPECT_EQ(PIO::LevelLast, 1);
}

TEST_F(Rooms, AGameWithNoTableSceneStaysInTheMenu) {
    // Without the scene the join has to stop early: the loading cover goes away, the menu stays
    // and no current room is left.
    engine::SceneManager().Forget(EnumName(EnumScene::SceneBDadu));
    StaticObject::FindMeRoom(BDadu, 0);
    ASSERT_TRUE(AwaitText("not available"));
    EXPECT_FALSE(SingletonLoading::Get().IsActive());
    EXPECT_TRUE(PIO::IsMenuScene());
    EXPECT_FALSE(PIO::currentRoom);
}

TEST_F(Rooms, SigningOutLeavesTheCatalogueAndTheLastGameButNothingOfThePlayer) {
    // Kept in a variable as well, so that the sent messages can still be read after signing out
    // has let go of the connection.
    const auto connection = std::make_shared<FakeConnection>();
    PIO::gameConnection = connection;
    PIO::currentRoom = Find(Cus, "227051");
    // The fields below are set to values other than those expected after signing out, so a field
    // that was not reset would show.
    PIO::LastGameType = Cus;
    PIO::LevelLast = 4;
    PIO::userSitNo = 3;
    PIO::FirstAppRun = false;
    PIO::Vault().codaInventories.emplace_back();
    platform::Settings::SetInt(LeaderboardData::oldRankKey, 20);
    PIO::LogOut();
    EXPECT_EQ(std::pair(PIO::LastGameType, PIO::LevelLast), std::pair(Cus, 4))
        << "what the menu goes back to";
    EXPECT_FALSE(platform::Settings::HasKey(LeaderboardData::oldRankKey));
    // Sending after signing out does nothing and raises no error; the old connection must not
    // receive the message.
    PIO::Send<protocol::cus::AskState>();
    EXPECT_TRUE(connection->sent.empty());
    EXPECT_FALSE(PIO::currentRoom);
    EXPECT_EQ(PIO::userSitNo, PIO::noSeat);
    EXPECT_TRUE(PIO::FirstAppRun);
    EXPECT_TRUE(PIO::Vault().codaInventories.empty());
    // The rooms belong to the app and not to the player, so they are still listed for whoever
    // signs in next.
    EXPECT_TRUE(Find(Cus, "227051"));
}

} // namespace
