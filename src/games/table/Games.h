#pragma once

// What every game builds on: the names of the table's objects, and careful reading of a room's messages.
//
// Read a record that lies within another into a variable first. When a later field throws, GCC 12 destroys
// the members of nested braces twice.

#include "app/model/TableRecords.h"
#include "backend/PIO.h"
#include "protocol/Fields.h"
#include "protocol/Message.h"
#include "rules/Tiles.h"
#include "table/objects/seats/Player.h"
#include "table/popups/TablePopup.h"

#include <cmath>

namespace games {

using namespace table;
using protocol::Fields;
using protocol::Layout;
using protocol::MalformedMessage;
using protocol::Message;

// A sum of chips or a time, which must be a finite number that is not negative.
inline double CheckedAmount(double amount) {
    if (!std::isfinite(amount) || amount < 0)
        throw MalformedMessage("an amount is out of range");
    return amount;
}

// A message's amount by its declared name, checked as above.
inline double Amount(const Fields& f, std::string_view name) {
    return CheckedAmount(f.Double(name));
}

// What a count-down of the layout "true, i seconds, s caption?; or false, s text?" says, or `fallback`.
inline QString CountdownText(const Fields& f, const QString& fallback = {}) {
    const std::string_view name = f.Form() == 0 ? "caption" : "text";
    return f.Has(name) ? f.String(name) : fallback;
}

// Who sits in a record that names their conId, name, stack, VIP, level and avatar, as the states of the
// tables list their places.
inline Occupant ReadOccupant(const Fields& record) {
    return {.connectId = record.String("conId"),
            .firstname = record.String("name"),
            .inHand = CheckedAmount(record.Double("stack")),
            .vip = record.Bool("VIP"),
            .level = record.Int("level"),
            .avatar = record.Int("avatar")};
}

// A domino tile's face. Any negative one is a hidden one.
inline int CheckedFace(int faceIdx) {
    if (faceIdx >= rules::tileCount)
        throw MalformedMessage(Format("no tile {0}", faceIdx));
    return std::max(faceIdx, rules::hiddenTile);
}

} // namespace games
