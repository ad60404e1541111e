/*
 * Turns the numbered values of seat messages into records, checking places and amounts on the way.
 * The three private readers set the ranges: Place takes 1 to lastPlace, PlaceOrNone also 0, and
 * Seat only the seats. Each message has its own order of values, so the indexes of one reader do
 * not carry over to another.
 */
#include "games/table/PlaceMessages.h"

namespace games {

int PlaceMessages::Place(const Message& m, int index) const {
    const int place = m.GetInt(index);
    if (place < 1 || place > lastPlace)
        throw MalformedMessage(Format("there is no place {0}", place));
    return place;
}

int PlaceMessages::PlaceOrNone(const Message& m, int index) const {
    // Only an exact 0 means no place; a negative number goes on to Place and throws there.
    return m.GetInt(index) == 0 ? 0 : Place(m, index);
}

int PlaceMessages::Seat(const Message& m, int index) const {
    if (!IsSeat(m.GetInt(index)))
        throw MalformedMessage(Format("there is no seat {0}", m.GetInt(index)));
    return m.GetInt(index);
}

std::vector<PlaceRecord> PlaceMessages::ReadState(const Message& m, int first) const {
    // With `first` 2, the first record takes the values 2 to 9: place 2, table id 3, avatar 4,
    // connection id 5, name 6, VIP 7, level 8 and chips 9.
    return ReadRecords(
        m, 8,
        [&](int at) {
            const Occupant occupant{.connectId = m.GetString(at + 3),
                                    .firstname = m.GetString(at + 4),
                                    .inHand = CheckedAmount(m.GetDouble(at + 7)),
                                    .vip = m.GetBool(at + 5),
                                    .level = m.GetInt(at + 6),
                                    .avatar = m.GetInt(at + 2)};
            return PlaceRecord{Place(m, at), m.GetInt(at + 1), occupant};
        },
        first);
}

PlaceRecord PlaceMessages::ReadEntered(const Message& m) const {
    // VIP is a number here, and a positive one means yes, whereas a table state sends a bool. The
    // avatar follows the name here, but comes before the connection id there.
    const Occupant occupant{.connectId = m.GetString(2),
                            .firstname = m.GetString(3),
                            .inHand = CheckedAmount(m.GetDouble(7)),
                            .vip = m.GetInt(5) > 0,
                            .level = m.GetInt(6),
                            .avatar = m.GetInt(4)};
    return {Place(m, 0), m.GetInt(1), occupant};
}

PlaceLeaving PlaceMessages::ReadLeft(const Message& m) const {
    return {PlaceOrNone(m, 0), m.GetString(2)};
}

std::optional<PlaceSeating> PlaceMessages::ReadSat(const Message& m) const {
    // The refusal is settled first, since the indexes below hold only for an accepted answer.
    if (!m.GetBool(0))
        return {};
    const Occupant occupant{.connectId = m.GetString(4),
                            .firstname = m.GetString(5),
                            .inHand = CheckedAmount(m.GetDouble(9)),
                            .vip = m.GetInt(7) > 0,
                            .level = m.GetInt(8),
                            .avatar = m.GetInt(6)};
    // With 9 seats and a last place of 20, a 12 is valid as the place left, but throws as the seat
    // taken.
    const int placeLeft = PlaceOrNone(m, 1);
    const double chipsAfter = CheckedAmount(m.GetDouble(10));
    const PlaceRecord seat{Seat(m, 2), m.GetInt(3), occupant};
    return PlaceSeating{placeLeft, seat, chipsAfter};
}

std::optional<PlaceStanding> PlaceMessages::ReadStood(const Message& m) const {
    if (!m.GetBool(0))
        return {};
    // This answer gives no VIP, level or chips in hand, so those keep the defaults of Occupant and
    // must not be shown as the player's. The chips told at 7 go into chipsAfter.
    const Occupant occupant{.connectId = m.GetString(4), .firstname = m.GetString(6), .avatar = m.GetInt(5)};
    const int seatLeft = Seat(m, 1);
    const double chipsAfter = CheckedAmount(m.GetDouble(7));
    const PlaceRecord place{PlaceOrNone(m, 2), m.GetInt(3), occupant};
    return PlaceStanding{seatLeft, place, chipsAfter};
}

PlaceRebuy PlaceMessages::ReadRebought(const Message& m) const {
    return {Seat(m, 0), m.GetString(1), CheckedAmount(m.GetDouble(2))};
}

} // namespace games
