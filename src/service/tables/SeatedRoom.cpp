/*
 * Keeps track of who sits or bets where and routes messages between members and places. Handlers
 * are registered by message type; OnSeated and OnPlaced wrap theirs in one that finds the sender's
 * place when the message arrives, and both go through On. OnMessage then looks up the type, checks
 * the fields and calls the handler. Outgoing messages take the opposite way, from a place to the
 * member with the same connectId.
 */
#include "service/tables/SeatedRoom.h"

#include "protocol/Wire.h"
#include "service/Errors.h"

#include <optional>

namespace service {
namespace {

constexpr std::size_t MaxMembers = 50;

// Guests returns a reference, so a table without guest places needs an empty map that outlives the
// call.
const Seats NoGuests;

} // namespace

// The base is built first, while tableStyle still holds its value; only then is it moved into
// style. The terms are made from style, so style must stay declared before them.
SeatedRoom::SeatedRoom(RoomSetup setup, TableStyle tableStyle)
    : Room(VetTable(setup, tableStyle.game)), context(setup.context), style(std::move(tableStyle)),
      terms(*this, style) {
    SetData("Game", core::EnumName(style.game));
    SetData("Status", core::EnumName(terms.status));
    SetData("Code", LevelCode(terms.level));
    SetData("Max", QString::number(style.seats.size()));
    if (style.guestPlaces.first > 0)
        guestPlaces.emplace(context, *this, terms, style.guestPlaces);
}

const Seat* SeatedRoom::SeatOf(const QString& connectId) const {
    const auto found =
        std::ranges::find(seats, connectId, [](const auto& entry) { return entry.second.connectId; });
    return found != seats.end() ? &found->second : nullptr;
}

const Seats& SeatedRoom::Guests() const {
    return guestPlaces ? guestPlaces->All() : NoGuests;
}

// Guest places are asked first, and a number among them is never looked up in the seats. Whoever
// is there but not in the round counts as absent, so callers must handle null.
Seat* SeatedRoom::PlayerAt(int number) {
    Seat* place = nullptr;
    if (guestPlaces && guestPlaces->Includes(number))
        place = guestPlaces->At(number);
    else if (const auto found = seats.find(number); found != seats.end())
        place = &found->second;
    return place && place->inRound ? place : nullptr;
}

// Only the address of the declaration is kept, so it must outlive the room. A declaration for
// another direction throws at registration, not when a message comes.
void SeatedRoom::On(const protocol::MessageSpec& spec, MemberHandler handler) {
    if (spec.direction != protocol::ToRoom)
        throw std::logic_error(std::string(spec.type) + " is not sent to a room");
    handlers[spec.Type()] = {&spec, std::move(handler)};
}

void SeatedRoom::OnSeated(const protocol::MessageSpec& spec, SeatHandler handler) {
    On(spec, [this, handler = std::move(handler)](Member& member, const protocol::Fields& message) {
        if (const Seat* seat = SeatOf(member.connectId))
            handler(seats.at(seat->number), message);
    });
}

// A seat takes precedence, so a seated member is never given a guest place as well. At a table
// without guest places, everyone who has no seat goes to `unplaced`.
void SeatedRoom::OnPlaced(const protocol::MessageSpec& spec, SeatHandler handler, MemberHandler unplaced) {
    On(spec, [this, handler = std::move(handler),
              unplaced = std::move(unplaced)](Member& member, const protocol::Fields& message) {
        if (const Seat* seat = SeatOf(member.connectId))
            handler(seats.at(seat->number), message);
        else if (Seat* guest = guestPlaces ? guestPlaces->For(member) : nullptr)
            handler(*guest, message);
        else
            unplaced(member, message);
    });
}

void SeatedRoom::SendTo(const Seat& seat, const Message& message) const {
    if (const Member* member = FindMember(seat.connectId))
        member->Send(message);
}

void SeatedRoom::SendViews(const std::function<Message(int viewer)>& messageFor) const {
    // Everyone outside the round sees the same view: it is made and encoded once.
    std::optional<QByteArray> outsiders;
    for (const Member* member : Members()) {
        const Seat* seat = SeatOf(member->connectId);
        if (!seat && guestPlaces)
            seat = guestPlaces->Of(member->connectId);
        if (seat && seat->inRound)
            member->Send(messageFor(seat->number));
        else {
            // Made on first need: if every member plays in the round, the view for 0 is never
            // built.
            if (!outsiders)
                outsiders = protocol::EncodeFrame(messageFor(0));
            member->SendFrame(*outsiders);
        }
    }
}

void SeatedRoom::CheckJoin(const QString&) {
    if (Members().size() >= MaxMembers)
        throw Refused(protocol::error::RoomIsFull, "This room is full");
}

void SeatedRoom::OnMessage(Member& member, const Message& message) {
    // Reading the fields checks the message against its declaration: a misfit goes no further.
    if (const auto handler = handlers.find(message.Type()); handler != handlers.end())
        handler->second.handle(member, protocol::Fields(*handler->second.spec, message));
}

double SeatedRoom::Balance(const QString& player) const {
    return context.accounts.Balance(player, terms.currency);
}

// Follows the order of style.seats, not the numbers: with seats listed as 4, 2, 6 and 4 taken, it
// gives 2.
int SeatedRoom::FreeSeat() const {
    const auto free =
        std::ranges::find_if(style.seats, [this](int number) { return !seats.contains(number); });
    return free != style.seats.end() ? *free : 0;
}

} // namespace service
