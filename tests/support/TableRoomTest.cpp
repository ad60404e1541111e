/*
 * Drives the app's table and looks into the service's room behind it, so that a test can compare
 * the two. SignInWith comes first, then EnterRoom, which joins, waits for the scene and starts
 * filling `heard`. PlayUntil lets time pass until something new is in `heard`, while HeardOf,
 * LastOf and AnyHeard search all of it. Deliver and DeliverMalformed hand messages straight to the
 * table, past the connection, so those neither enter `heard` nor run `onHeard`.
 */
#include "support/TableRoomTest.h"

#include "app/ui/loading/SingletonLoading.h"
#include "app/util/Util.h"
#include "backend/StaticObject.h"
#include "backend/TableJoin.h"
#include "protocol/tables/Common.h"
#include "support/MessageForms.h"
#include "support/Nonsense.h"

#include <set>

using namespace games;

TableRoomTest::TableRoomTest() {
    // Without this, text formatted with the default locale would follow the settings of the
    // machine that runs the tests.
    QLocale::setDefault(QLocale(QLocale::English));
}

void TableRoomTest::SignInWith(double funds, bool vip, const QString& name) {
    me = SignIn(name);
    service.SetChips(me, funds);
    service.SetGolds(me, funds);
    if (vip)
        service.SetVip(me);
    // Comes last, so that the refresh can take in the chips, golds and VIP standing set above.
    RefreshUser();
}

void TableRoomTest::EnterRoom(EnumGameType game, EnumRoomStatus status, int level) {
    const backend::RoomList& rooms = backend::StaticObject::GetBaseRoom(game);
    // The first match in the list's own order wins, and `level` is a lower bound: with 2, a room
    // of level 3 will do if it is listed before one of level 2.
    const auto room = std::ranges::find_if(rooms, [&](const RoomPtr& listed) {
        return listed->status == EnumName(status) && listed->level >= level;
    });
    // A failed ASSERT leaves only this function. The calling test goes on unless it checks for the
    // failure itself.
    ASSERT_NE(room, rooms.end());
    backend::StaticObject::JoinRoom(*room);
    const auto scene = backend::TableJoin::TargetScene(game, status);
    ASSERT_TRUE(scene && AwaitScene(*scene));
    ASSERT_TRUE(wait([] { return !SingletonLoading::Get().IsActive(); }));
    ASSERT_TRUE(TableConnected());
    Listen();
}

// `heard` is not cleared, so after a second call the new connection's messages follow those of the
// old one.
void TableRoomTest::Listen() {
    PIO::gameConnection->messageReceived.Add(this, [this](const Message& message) {
        heard.push_back(message);
        Call(onHeard, message);
    });
}

void TableRoomTest::OpenBuyIn(int sit) {
    // With a number given, the list is empty and the loop does nothing. Otherwise each free seat
    // overwrites the one before, so the last free one in the order of Numbers() is left.
    for (const int number : sit > 0 ? std::vector<int>() : Table().seats->Numbers())
        if (!Table().seats->Seat(number).HasPlayer())
            sit = number;
    Tap(Table().seats->Place(sit));
    Settle();
}

void TableRoomTest::SitDown(int sit) {
    OpenBuyIn(sit);
    TapId("buttonBuy");
    ASSERT_TRUE(wait([] { return PIO::userSitNo > 0; }));
    Settle();
}

std::unique_ptr<support::TestSeat> TableRoomTest::Visit(const QString& name, double funds) {
    support::TestPlayer& visitor = service.SignIn(name);
    service.SetChips(visitor.id, funds);
    service.SetVip(visitor.id);
    return visitor.Join(PIO::currentRoom->roomid, ServiceRoom().Type(), {}, {{"fn", name}});
}

const service::TableRoom& TableRoomTest::ServiceRoom() {
    return dynamic_cast<const service::TableRoom&>(*service.Context().rooms.Find(PIO::currentRoom->roomid));
}

bool TableRoomTest::PlayUntil(const QString& type, const std::function<void()>& play, double limit) {
    constexpr double GlanceSeconds = 0.25;
    // Starts at the end of what has been heard, so a message of this type that came before the
    // call does not count.
    std::size_t next = heard.size();
    const auto arrived = [&] {
        while (next < heard.size() && heard[next].Type() != type)
            ++next;
        return next < heard.size();
    };
    // `play` runs only after a glance that brought nothing, so never before the first wait. A
    // limit of 240 at 0.25 seconds a glance allows about 960 calls.
    for (const double end = clock.Now() + limit; clock.Now() < end; Call(play))
        if (AdvanceUntil(arrived, GlanceSeconds)) {
            // A message enters `heard` before the table handles it, so a few frames pass before
            // the caller looks at the table.
            Frames(3);
            return true;
        }
    return false;
}

std::vector<support::Heard> TableRoomTest::HeardOf(const protocol::MessageSpec& spec) const {
    std::vector<support::Heard> found;
    for (const Message& message : heard)
        if (support::Is(spec, message))
            found.emplace_back(spec, message);
    return found;
}

support::Heard TableRoomTest::LastOf(const protocol::MessageSpec& spec) const {
    const auto last = std::ranges::find_if(
        heard.rbegin(), heard.rend(), [&](const Message& message) { return support::Is(spec, message); });
    if (last == heard.rend())
        throw std::runtime_error("no \"" + std::string(spec.type) + "\" was heard");
    return support::Heard(spec, *last);
}

bool TableRoomTest::AnyHeard(const protocol::MessageSpec& spec,
                             const std::function<bool(const protocol::Fields&)>& holds) const {
    return std::ranges::any_of(heard, [&](const Message& message) {
        return support::Is(spec, message) && holds(protocol::Fields(spec, message));
    });
}

void TableRoomTest::Deliver(const Message& message) {
    Table().room->HandleMessage(message);
    Frames(3);
}

void TableRoomTest::ExpectSeatsAgree() {
    const service::Seats& taken = ServiceRoom().TakenSeats();
    for (const int number : Table().seats->Numbers()) {
        SCOPED_TRACE("seat " + std::to_string(number));
        const Player& shown = Table().seats->Seat(number);
        // An ASSERT, because `taken.at(number)` below would throw for a player shown on a seat
        // that the room holds to be free.
        ASSERT_EQ(shown.HasPlayer(), taken.contains(number));
        if (!shown.HasPlayer())
            continue;
        EXPECT_EQ(shown.ConId(), taken.at(number).connectId);
        EXPECT_EQ(shown.playerChips->Text(), "$" + Util::FormatNumber(double(taken.at(number).stack)));
    }
}

// The two checks need each other. The first finds each tile once in the row it names, but would
// miss a second copy in another row; the sum catches that, as it would come to 29 instead of 28.
void TableRoomTest::ExpectTilesAccountedFor(const TileDeck& deck) {
    std::set<const PosCard*> rows;
    for (const Card* card : deck.CardList) {
        ASSERT_TRUE(card && card->ParentCardSlot);
        EXPECT_EQ(std::ranges::count(card->ParentCardSlot->CardList, card, &Ref<Card>::Get), 1);
        rows.insert(card->ParentCardSlot);
    }
    int inRows = 0;
    for (const PosCard* row : rows)
        inRows += row->Count();
    EXPECT_EQ(inRows, 28);
}

// Beyond the check that each type is declared, nothing is expected of the table's state: the point
// is that it gets through every message.
void TableRoomTest::DeliverMalformed(const std::vector<Message>& wellFormed,
                                     const protocol::MessageSpec* rebuyOffer) {
    namespace common = protocol::common;
    QStringList away{common::ToLobby.Type(), common::RoomFull.Type(), common::SameAccount.Type()};
    if (rebuyOffer)
        away.append(rebuyOffer->Type());
    RoomLink& room = *Table().room;
    for (const QString& type : room.Types()) {
        if (away.contains(type))
            continue;
        // EXPECT lets the loop go on, so an undeclared type still gets the junk below. That is why
        // the later steps test `declaration` for null.
        const protocol::MessageSpec* declaration = room.Declaration(type);
        EXPECT_TRUE(declaration) << type.toStdString() << " is handled but not declared";
        room.HandleMessage(Message(type));
        for (const protocol::Value& value : support::Junk())
            room.HandleMessage(Message(type, std::vector(13, value)));
        std::vector<Message> examples;
        std::ranges::copy_if(wellFormed, std::back_inserter(examples),
                             [&](const Message& message) { return message.Type() == type; });
        // Adds an example of each declared form, so that forms which did not occur in `wellFormed`
        // are corrupted too.
        for (int form = 0; declaration && form < declaration->layout.FormCount(); ++form)
            examples.push_back(support::Example(*declaration, form, 2));
        for (const Message& example : examples)
            for (const Message& corrupted : support::Corruptions(example))
                room.HandleMessage(corrupted);
        if (declaration)
            for (const Message& misfit : support::Misfits(*declaration))
                room.HandleMessage(misfit);
        // Lets whatever the handlers set going run before the next type arrives.
        Frames(3);
    }
}
