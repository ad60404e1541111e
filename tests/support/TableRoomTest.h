#pragma once

// A real table against its real room, for any game that stands on the table frame. Link `test_table`.

#include "games/table/TableController.h"
#include "games/table/TileDeck.h"
#include "service/tables/TableRoom.h"
#include "support/AppTest.h"
#include "support/Heard.h"

class TableRoomTest : public AppTest {
public:
    TableRoomTest();

    // Signs in with that many chips and golds.
    void SignInWith(double funds, bool vip = false, const QString& name = "Ann");
    // Enters the lowest room of that kind as a spectator, and waits until the table can be tapped.
    void EnterRoom(app::EnumGameType game, app::EnumRoomStatus status = app::EnumRoomStatus::Free,
                   int level = 0);
    // Fills `heard` from the present connection. EnterRoom does this for the first one.
    void Listen();
    // By pointer, with the amount that the buy-in offers. With no number, on the highest free seat.
    void SitDown(int sit = 0);
    void OpenBuyIn(int sit = 0);
    // Another person who comes into the room.
    std::unique_ptr<support::TestSeat> Visit(const QString& name, double funds);

    games::TableController& Table() {
        return dynamic_cast<games::TableController&>(table::TableHost::Current());
    }
    const service::TableRoom& ServiceRoom();

    // Lets time pass, calling `play` about four times a second, until the table has handled the next message
    // of that type. False when none comes in time.
    [[nodiscard]] bool PlayUntil(const protocol::MessageSpec& spec, const std::function<void()>& play = {},
                                 double limit = 240) {
        return PlayUntil(spec.Type(), play, limit);
    }
    [[nodiscard]] bool PlayUntil(const QString& type, const std::function<void()>& play = {},
                                 double limit = 240);
    // The messages of the declaration's type that have been heard, read by its names.
    std::vector<support::Heard> HeardOf(const protocol::MessageSpec& spec) const;
    // The last of them. Throws when there is none.
    support::Heard LastOf(const protocol::MessageSpec& spec) const;
    // Whether one of them has been heard that the condition holds for.
    bool AnyHeard(const protocol::MessageSpec& spec,
                  const std::function<bool(const protocol::Fields&)>& holds) const;
    // As if the room had sent it.
    void Deliver(const protocol::Message& message);

    // Between rounds: every seat shows the service's player and stack.
    void ExpectSeatsAgree();
    // Each of the 28 tiles lies in exactly one row, and knows which.
    static void ExpectTilesAccountedFor(const games::TileDeck& deck);
    // Delivers messages of every type that the table knows, cut short and with values of every wrong kind,
    // from those heard and from the type's declaration; all but those that send the player from the table,
    // and at a table where an offer to buy again stands the player up once it runs out, that one as well.
    void DeliverMalformed(const std::vector<protocol::Message>& wellFormed,
                          const protocol::MessageSpec* rebuyOffer = nullptr);

    // The player's connect id.
    QString me;
    // Everything that the room has sent since the table was ready.
    std::vector<protocol::Message> heard;
    // Runs as each message arrives, before the table handles it.
    std::function<void(const protocol::Message&)> onHeard;
};
