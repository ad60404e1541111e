/*
 * Turns the named values of a message into seat records. The constructor studies the declared
 * layout once and settles which names hold the stack and the place, how VIP is typed and how a
 * refusal shows; the readers then follow those choices for each message. CheckedPlace and the
 * ring's own readers throw on a number that the table does not have, while ReadDeparture takes its
 * seat as it comes. Optional values that are left off become 0, false or empty.
 */
#include "games/table/SeatRecords.h"

namespace games {

namespace {

// A place that the table has, or none (0) where `none` allows it, which a room may send as any number
// below 1. Nothing where the message names no such place.
int CheckedPlace(const SeatRing& seats, const Fields& f, std::string_view name, bool none) {
    // A value left off gives 0 even where `none` is false, so 0 can still reach a caller that did
    // not allow for none.
    if (!f.Has(name))
        return 0;
    // On a table without such places, -1 and 0 both become 0. Where place 0 is the house's, 0 goes
    // on to ReadPlace and comes back as the same number.
    if (none && f.Int(name) <= 0 && !seats.IsPlace(f.Int(name)))
        return 0;
    return seats.ReadPlace(f, name);
}

bool Declares(const protocol::Layout& layout, std::string_view name) {
    return layout.IndexOf(name) >= 0;
}

// Whether that alternative of the layout has a value of the name, whether or not a message carries it.
// Where the alternative declares the value, or -1.
int DeclaredAt(const protocol::Layout& layout, int formIndex, std::string_view name) {
    const protocol::Layout::Form& form = layout.FormAt(formIndex);
    // Head, record and tail count through as one run of indexes: with a head of 3 fields, the
    // first field of the record is 3.
    for (int field = 0; field < form.head + form.record + form.tail; ++field)
        if (layout.FieldAt(form, field).name == name)
            return field;
    return -1;
}

bool FormDeclares(const protocol::Layout& layout, int formIndex, std::string_view name) {
    return DeclaredAt(layout, formIndex, name) >= 0;
}

} // namespace

// The spec is held by reference and must outlive this object.
SeatFields::SeatFields(const protocol::MessageSpec& spec) : spec(spec) {
    const protocol::Layout& layout = spec.layout;
    // The first name declared wins, so a layout with both "stack after" and "stack" is read for
    // the stack after the change. With none of them declared, inHand stays "stack" and Number
    // gives 0 for it.
    for (const std::string_view name : {"stack after", "stack", "chips here"})
        if (Declares(layout, name)) {
            inHand = name;
            break;
        }
    whereabouts = Declares(layout, "place") ? "place" : "seat";
    const protocol::Layout::Form& form = layout.FormAt(0);
    // The index of a value in the record is counted from the record's start, but KindAt takes one
    // counted over the whole form: with a head of 3, VIP at 1 in the record is field 4.
    if (const int vip = layout.IndexOf("VIP"); vip >= 0)
        vipIsBool =
            layout.KindAt(form, layout.InRecord("VIP") ? form.head + vip : vip) == protocol::Kind::Bool;
    ownAnswer = Declares(layout, "done");
    // Two forms, the first opening with a literal true, make an answer; IsRefusal then takes any
    // form but the first as the refusal.
    isAnswer = layout.FormCount() == 2 && layout.FieldAt(form, 0).kind == protocol::Kind::True;
    // Fails when the reader is built rather than at the first message, because ReadOccupant and
    // other readers take "conId" without asking whether it is there.
    if ((!Declares(layout, "seat") && !Declares(layout, "place")) || !Declares(layout, "conId"))
        throw std::logic_error(std::string(spec.type) + " names no seat, place or conId");
}

// A value that the message leaves off, or that the game does not send, counts as none.
double SeatFields::Number(const Fields& f, std::string_view name) const {
    return f.Has(name) ? Amount(f, name) : 0;
}

// Every value that may be refused is read before any record is built: GCC 12 destroys the strings of an
// aggregate twice when a later initializer throws.
Occupant SeatFields::ReadOccupant(const Fields& f) const {
    Occupant occupant;
    occupant.inHand = Number(f, inHand);
    // VIP comes as a flag or as a number, of which 1 and above count as VIP and 0 or less do not.
    occupant.vip = f.Has("VIP") && (vipIsBool ? f.Bool("VIP") : f.Int("VIP") > 0);
    occupant.level = f.Has("level") ? f.Int("level") : 0;
    occupant.avatar = f.Has("avatar") ? f.Int("avatar") : 0;
    occupant.connectId = f.String("conId");
    if (f.Has("name"))
        occupant.firstname = f.String("name");
    return occupant;
}

// An answer with its own "done" is judged by that value, the other kind by which form the message
// matched. A message that is no answer is never a refusal.
bool SeatFields::IsRefusal(const Message& m) const {
    const Fields f(spec, m);
    if (ownAnswer)
        return !f.Bool("done");
    return isAnswer && f.Form() != 0;
}

Refusal SeatFields::ReadRefusal(const Message& m) const {
    const Fields f(spec, m);
    Refusal refusal;
    // A declared code that cannot be read leaves `error` unset and is only logged, so the rest of
    // the refusal still reaches the caller.
    if (!ownAnswer && f.Readable("error"))
        refusal.error = f.Int("error");
    else if (!ownAnswer && FormDeclares(spec.layout, f.Form(), "error"))
        core::LogError() << "No error code can be read from" << m.ToString();
    // inHand stays unset when the stack is left off, which a caller can tell apart from a stack of
    // 0.
    if (const std::string_view stack = ownAnswer ? inHand : "stack"; f.Has(stack))
        refusal.inHand = Amount(f, stack);
    // A refusal that may say whether the player is in a game needs a word only where it says so and goes on
    // after it; one that stops there or before needs none.
    if (const int at = DeclaredAt(spec.layout, f.Form(), "in a game"); !ownAnswer && at >= 0)
        refusal.shown = m.Count() > at + 1 && f.Bool("in a game");
    if (!ownAnswer && f.Has("reason"))
        refusal.reason = f.String("reason");
    if (f.Has("conId"))
        refusal.connectId = f.String("conId");
    return refusal;
}

Seating SeatFields::ReadSeating(const SeatRing& seats, const Message& m) const {
    const Fields f(spec, m);
    Seating seating;
    seating.placeLeft = CheckedPlace(seats, f, "place left", true);
    seating.balance = Number(f, "balance");
    seating.seat = ReadSeat(seats, f);
    return seating;
}

Standing SeatFields::ReadStanding(const SeatRing& seats, const Message& m) const {
    const Fields f(spec, m);
    Standing standing;
    standing.departure.sit = seats.ReadSeat(f);
    standing.departure.balance = Number(f, "balance");
    standing.placeTaken = CheckedPlace(seats, f, "place taken", true);
    // Kept beside placeTaken because that one loses the room's number: a -1 that names no place
    // gives placeTaken 0 but placeNamed -1.
    standing.placeNamed = f.Has("place taken") ? f.Int("place taken") : 0;
    standing.avatar = f.Has("avatar") ? f.Int("avatar") : 0;
    standing.departure.connectId = f.String("conId");
    if (f.Has("name"))
        standing.departure.name = f.String("name");
    return standing;
}

Entering SeatFields::ReadEntering(const SeatRing& seats, const Message& m) const {
    const Fields f(spec, m);
    Entering entering;
    entering.placeLeft = CheckedPlace(seats, f, "place left", true);
    // Without `none`, a number of 0 or less is not turned into 0; it throws unless the table has
    // such a place.
    entering.member.sit = CheckedPlace(seats, f, "place", false);
    entering.member.occupant = ReadOccupant(f);
    return entering;
}

Departure SeatFields::ReadLeaving(const SeatRing& seats, const Message& m) const {
    const Fields f(spec, m);
    Departure leaving;
    leaving.sit = CheckedPlace(seats, f, whereabouts, true);
    leaving.connectId = f.String("conId");
    return leaving;
}

SeatChips SeatFields::ReadChips(const SeatRing& seats, const Message& m) const {
    const Fields f(spec, m);
    SeatChips chips;
    chips.sit = seats.ReadSeat(f);
    chips.inHand = Number(f, inHand);
    chips.amount = Number(f, "amount");
    chips.balance = Number(f, "balance");
    chips.connectId = f.String("conId");
    return chips;
}

std::vector<SeatRecord> SeatFields::ReadMembers(const SeatRing& seats, const Message& m) const {
    return Fields(spec, m).ReadRecords([&](const Fields& r) {
        SeatRecord member;
        // Checked against all places and not only the seats, so a guest's number passes too. Code
        // that goes on to use Seat has to ask IsSeat first.
        member.sit = CheckedPlace(seats, r, whereabouts, false);
        member.tableId = r.Has("id") ? r.Int("id") : 0;
        member.occupant = ReadOccupant(r);
        return member;
    });
}

SeatRecord SeatFields::ReadSeat(const SeatRing& seats, const Message& m) const {
    return ReadSeat(seats, Fields(spec, m));
}

SeatRecord SeatFields::ReadSeat(const SeatRing& seats, const Fields& f) const {
    SeatRecord seat;
    seat.sit = seats.ReadSeat(f);
    seat.hasTurn = f.Has("in the round") && f.Bool("in the round");
    seat.tableId = f.Has("id") ? f.Int("id") : 0;
    seat.occupant = ReadOccupant(f);
    return seat;
}

std::vector<SeatRecord> SeatFields::ReadSeats(const SeatRing& seats, const Message& m) const {
    return Fields(spec, m).ReadRecords([&](const Fields& r) { return ReadSeat(seats, r); });
}

Departure SeatFields::ReadDeparture(const Message& m) const {
    const Fields f(spec, m);
    Departure departure;
    // Not checked against the ring, so it may name no seat at all. Ask IsSeat before handing it to
    // Place, whose map lookup throws for an unknown number.
    departure.sit = f.Int("seat");
    departure.inHand = Number(f, inHand);
    departure.balance = Number(f, "balance");
    departure.offerBuyIn = f.Has("offer a buy-in") && f.Bool("offer a buy-in");
    departure.connectId = f.String("conId");
    if (f.Has("name"))
        departure.name = f.String("name");
    return departure;
}

Rebuy SeatFields::ReadRebuy(const SeatRing& seats, const Message& m) const {
    const Fields f(spec, m);
    Rebuy rebuy;
    rebuy.sit = seats.ReadSeat(f);
    rebuy.amount = Number(f, "amount");
    rebuy.inHandBefore = Number(f, "stack before");
    rebuy.inHand = Number(f, inHand);
    rebuy.balance = Number(f, "balance");
    rebuy.connectId = f.String("conId");
    if (f.Has("name"))
        rebuy.name = f.String("name");
    return rebuy;
}

} // namespace games
