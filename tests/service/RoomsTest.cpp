/*
 * Follows rooms from the first join to closing: listing, presence, replaced seats, faults, bad
 * frames and the lobby chat. Most tests use PlainTable, a small room registered as "plain", so
 * that the common rules of rooms show without a real game. Players sit down with Sit and talk
 * through their seats; Settle or the clock lets waiting work run before its results are checked.
 */
#include "protocol/Wire.h"
#include "protocol/tables/Common.h"
#include "support/TestService.h"

using namespace protocol::literals;

namespace service {
namespace {

namespace common = protocol::common;
using testing::ElementsAre;

// What the plain table below takes and sends.
inline constexpr protocol::MessageSpec Crash{"crash", protocol::ToRoom, ""};
// The letter before a field's name is its type: d for a double, i for an integer, s for a string.
// Buy and Bought share the type "buy" and differ only in direction.
inline constexpr protocol::MessageSpec Buy{"buy", protocol::ToRoom, "d amount"};
inline constexpr protocol::MessageSpec Hello{"hello", protocol::ToTable, "i member"};
inline constexpr protocol::MessageSpec Gone{"left", protocol::ToTable, "s conId"};
inline constexpr protocol::MessageSpec Bought{"buy", protocol::ToTable, "d balance"};

// The least that behaves like a table: two places, a stake each, and ways to go wrong.
class PlainTable final : public Room {
public:
    explicit PlainTable(RoomSetup setup) : Room(setup), stakes(setup.context.stakes) {}

private:
    void CheckJoin(const QString&) override {
        // Runs before the newcomer is a member, so two members already present mean that a third
        // is refused.
        if (Members().size() >= 2)
            throw Refused(protocol::error::RoomIsFull, "Full");
    }
    void OnJoined(Member& member) override {
        // The newcomer is already counted here, so the second join publishes "2", which the room
        // list then shows.
        SetData("Online", QString::number(Members().size()));
        member.Send(Build(Hello, member.Id()));
    }
    void OnLeft(Member& member) override { Broadcast(Build(Gone, member.connectId)); }
    void OnMessage(Member& member, const Message& message) override {
        if (support::Is(Crash, message))
            After(1, [] { throw std::logic_error("a fault in a room"); });
        if (support::Is(Buy, message)) {
            const double amount = protocol::Fields(Buy, message).Double("amount");
            member.Send(Build(Bought, stakes.BuyIn(Id(), member.connectId, Currency::Chips, amount)));
        }
    }

    Stakes& stakes;
};

class RoomLife : public support::ServiceTest {
protected:
    // The type must be registered before anyone can join a room of it.
    RoomLife() { context.rooms.Register<PlainTable>("plain"); }

    static std::unique_ptr<support::TestSeat> Sit(support::TestPlayer& player) {
        // The separators and white space in this name must not reach other players: it is expected
        // back as "Annie".
        return player.Join("11001", "plain", {{"Game", "Plain"}, {"Region", "Macau"}},
                           {{"fn", " A~n`n|ie\n"}, {"av", "7"}});
    }

    std::vector<platform::RoomInfo> List(const QString& type, const TextMap& criteria) {
        return ann
            .Await<std::vector<platform::RoomInfo>>(
                [&](auto done) { ann.client->GetMultiplayer().ListRooms(type, criteria, 500, 0, done); })
            .value;
    }

    support::TestPlayer& ann = service.SignIn("Ann");
    support::TestPlayer& bob = service.SignIn("Bob");
};

TEST_F(RoomLife, ListsARoomWithItsLiveDataWhileSomebodyIsInIt) {
    auto first = Sit(ann);
    auto second = Sit(bob);
    const auto rewards = ann.JoinRewardRoom();
    // Ann is also in the reward room, which the list leaves out.
    ASSERT_EQ(List("", {}).size(), 1u);
    EXPECT_EQ(List("plain", {{"Game", "Plain"}}).at(0).roomData.Get("Online"), "2");
    EXPECT_TRUE(List("", {{"Game", "Gaple"}}).empty());
    EXPECT_TRUE(List("Gaple", {}).empty());
    EXPECT_THAT([&] { Sit(service.SignIn("Cat")); },
                testing::ThrowsMessage<std::runtime_error>("RoomIsFull"));
    EXPECT_THAT([&] { ann.Join("1", "chess"); },
                testing::ThrowsMessage<std::runtime_error>("UnknownRoomType"));
    EXPECT_ANY_THROW(ann.Join("lobbychat", "plain"));
    // The room closes only when both seats are gone, and Settle lets their leaving be handled
    // first.
    first.reset();
    second.reset();
    Settle();
    EXPECT_TRUE(List("", {}).empty());
}

TEST_F(RoomLife, TellsFriendsWhereAPlayerSits) {
    auto seat = Sit(ann);
    const auto place = [&] { return bob.Load(protocol::table::OnlineObjects, {ann.id}).at(0); };
    EXPECT_TRUE(place() == (DatabaseObject{{"roomid", "11001"},
                                           {"region", "Macau"},
                                           {"firstname", "Annie"},
                                           {"level", "Novice"},
                                           {"avatar", 7}}));
    seat->connection->Disconnect();
    EXPECT_EQ(place().GetString("roomid"), "");
}

TEST_F(RoomLife, GivesASecondJoinThePlaceOfTheFirst) {
    const auto other = Sit(bob);
    const auto first = Sit(ann);
    const auto second = Sit(ann);
    // Bob was member 1 and Ann's first seat member 2, and ids are not used again. The table was
    // full, so this join passes only if her old seat is given up before CheckJoin counts the
    // members.
    EXPECT_EQ(second->Next(Hello).Int("member"), 3);
    EXPECT_EQ(other->Next(Gone).String("conId"), ann.id);
    EXPECT_FALSE(first->connection->Connected());
    EXPECT_EQ(context.rooms.TableOf(ann.id), context.rooms.Find("11001"));
}

TEST_F(RoomLife, DropsABadMessageAloneButReturnsTheStakesOfARoomThatFails) {
    service.SetChips(ann.id, 1000);
    const auto seat = Sit(ann);
    // A text for an amount, a negative amount and one above the balance of 1000 get no Bought
    // answer and cost nothing, so the first answer below shows 1000 - 400 = 600.
    seat->connection->Send(Message(Buy.Type(), QString("much")));
    seat->Send<Buy>("amount"_f = -5.0);
    seat->Send<Buy>("amount"_f = 1001.0);
    EXPECT_EQ(seat->Ask<Buy>(Bought, "amount"_f = 400.0).Double("balance"), 600);
    EXPECT_EQ(seat->Ask<Buy>(Bought, "amount"_f = 100.0).Double("balance"), 500);
    seat->Send<Crash>();
    // Goes past the delay of 1 that Crash sets. The stakes of 400 and 100 then come back to the
    // account.
    clock.Advance(2);
    EXPECT_FALSE(seat->connection->Connected());
    EXPECT_EQ(service.Chips(ann.id), 1000);
    EXPECT_EQ(context.rooms.TableOf(ann.id), nullptr);
}

TEST_F(RoomLife, ClosesOnlyTheConnectionThatSendsABadFrame) {
    const auto bystander = Sit(bob);
    // Bytes that are no frame, a reply where a request belongs, and a request whose text alone
    // already takes up the longest frame allowed. Each closes its link, so every frame needs a new
    // one.
    const QByteArray frames[] = {
        "rubbish", protocol::EncodeFrame(protocol::Reply{}),
        protocol::EncodeFrame(protocol::Request{1, QString(protocol::MaxFrameBytes, 'x')})};
    for (const QByteArray& frame : frames) {
        const auto link = service.Transport()->OpenLink();
        bool closed = false;
        link->closed.Add(link.get(), [&] { closed = true; });
        link->Send(frame);
        Settle();
        EXPECT_TRUE(closed);
    }
    const auto seat = Sit(ann);
    // Too long a frame, whatever it holds.
    seat->connection->Send(Message(Buy.Type(), QString(protocol::MaxFrameBytes, 'x')));
    // Ann's neighbour sees her leave but keeps his own connection.
    EXPECT_EQ(bystander->Next(Gone).String("conId"), ann.id);
    EXPECT_FALSE(seat->connection->Connected());
    EXPECT_TRUE(bystander->connection->Connected());
}

TEST_F(RoomLife, RunsTheLobbyChatWithItsOwnIdeaOfWhoIsAdmin) {
    // Ann calls herself an administrator in her join data, while Bob becomes one through the
    // service after joining. Only Bob may send "again" right after "hello"; Ann gets one Spam
    // message for it. The blank line is shown for neither.
    const auto first = ann.Join("lobbychat", "lobby", {}, {{"fn", "Ann"}, {"av", "3"}, {"adm", "1"}});
    auto second = bob.Join("lobbychat", "lobby");
    service.SetAdmin(bob.id);
    for (const char* line : {"hello", "again", " \n "}) {
        first->Send<common::Say>("text"_f = line);
        second->Send<common::Say>("text"_f = line);
    }
    // After three seconds Ann may speak again.
    clock.Advance(3);
    first->Send<common::Say>("text"_f = "later");
    Settle();
    // Bob joined second, yet he is also told of Ann, who was there before him.
    EXPECT_EQ(second->All(common::Presence.Type()), first->All(common::Presence.Type()));
    EXPECT_THAT(second->All(common::Chat),
                ElementsAre(protocol::Build<common::Chat>("name"_f = "Ann", "text"_f = "hello"),
                            protocol::Build<common::Chat>("name"_f = "Bob", "text"_f = "hello"),
                            protocol::Build<common::Chat>("name"_f = "Bob", "text"_f = "again"),
                            protocol::Build<common::Chat>("name"_f = "Ann", "text"_f = "later")));
    second.reset();
    Settle();
    EXPECT_EQ(first->All(common::Spam).size(), 1u);
    EXPECT_THAT(
        first->All(common::Presence),
        ElementsAre(protocol::Build<common::Presence>("online"_f = true, "id"_f = 1, "name"_f = "Ann",
                                                      "conId"_f = ann.id, "avatar"_f = 3),
                    protocol::Build<common::Presence>("online"_f = true, "id"_f = 2, "name"_f = "Bob",
                                                      "conId"_f = bob.id, "avatar"_f = 0),
                    protocol::Build<common::Presence>("online"_f = false, "id"_f = 2, "name"_f = "Bob",
                                                      "conId"_f = bob.id, "avatar"_f = 0)));
    // Ann is still in the lobby, but it does not count as a table.
    EXPECT_EQ(context.rooms.TableOf(ann.id), nullptr);
}

} // namespace
} // namespace service
