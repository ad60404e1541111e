#pragma once

// The part of a table room that knows where everybody is: the seats, and at a table where guests bet, the
// guests' places. It reaches them, and hands what members send to the handler registered for its type, once
// the message has been checked against the declaration that the handler was registered with.

#include "protocol/Fields.h"
#include "service/tables/GuestPlaces.h"
#include "service/tables/Seat.h"
#include "service/tables/TableGame.h"
#include "service/tables/TableReach.h"
#include "service/tables/TableTerms.h"

namespace service {

using protocol::AddRecord;
using protocol::AddTail;
using protocol::Begin;
using protocol::Build;
using protocol::Fields;
// Each value that a room sends is named as its declaration names it: "seat"_f = seat.number.
using namespace protocol::literals;

class SeatedRoom : public Room, protected TableGame {
public:
    const Seats& TakenSeats() const { return seats; }
    const Seat* SeatOf(const QString& connectId) const;
    // The guests who have a place at the table, by place.
    const Seats& Guests() const;

protected:
    // A handler reads a message that fits the declaration that it was registered with.
    using MemberHandler = std::function<void(Member&, const protocol::Fields&)>;
    using SeatHandler = std::function<void(Seat&, const protocol::Fields&)>;

    SeatedRoom(RoomSetup setup, TableStyle style);

    // A later handler replaces an earlier one of its type. A message that does not fit the declaration is
    // dropped alone before any handler sees it. Spectators never reach a seat handler.
    void On(const protocol::MessageSpec& spec, MemberHandler handler);
    void OnSeated(const protocol::MessageSpec& spec, SeatHandler handler);
    // Reaches seats, and at a table where guests bet, guests too, each at their place. When every guest place
    // is taken, `unplaced` answers the member instead.
    void OnPlaced(const protocol::MessageSpec& spec, SeatHandler handler, MemberHandler unplaced);

    double Balance(const QString& player) const;
    // The first free seat in the order in which computer players take them, or 0.
    int FreeSeat() const;
    // The seat or guest at that place in the round; null when the player who was dealt in there has left.
    Seat* PlayerAt(int number);
    Chips StackOf(const Seat& seat) const { return seat.inRound ? StackInRound(seat.number) : seat.stack; }
    void SendTo(const Seat& seat, const Message& message) const;
    // Each member gets a message of their own, made for the place that they play in this round, or for 0.
    void SendViews(const std::function<Message(int viewer)>& messageFor) const;

    // Only what a table uses of the service.
    const TableReach context;
    const TableStyle style;
    const TableTerms terms;
    Seats seats;
    // At a table where guests bet; a table that shows its watchers gives each a place as they come.
    std::optional<GuestPlaces> guestPlaces;

private:
    void CheckJoin(const QString& connectId) override;
    void OnMessage(Member& member, const Message& message) override;

    struct Handler {
        const protocol::MessageSpec* spec;
        MemberHandler handle;
    };
    std::map<QString, Handler> handlers;
};

} // namespace service
