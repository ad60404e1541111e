#pragma once

// A fixed point at the table that holds a seat (`PosSit {}`), a guest's figure (`GuestPlace {}`), or both.

#include "table/objects/seats/GuestItem.h"
#include "table/objects/seats/Player.h"

namespace table {

class PosSit : public Component {
public:
    static constexpr auto Template = "table/objects/seats/PosSit.qml";
    using Component::Component;

    void ShowEmoji(bool isPlayer, EnumEmoji enumEmoji);

    // The place's direction around the table, in degrees.
    int angle = Property("angle").toInt();
    // Either may be absent.
    const Ref<Player> player = BindOptional("seatHere");
    const Ref<GuestItem> guest = BindOptional("guestHere");
};

} // namespace table
