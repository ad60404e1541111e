/*
 * Pairs a toggle with the room it shows, so that the selected row leads straight to its room.
 */
#pragma once

// One row of the QiuQiu room list.

#include "app/ui/effects/Looks.h"
#include "lobby/Lobby.h"

namespace lobby {

class RoomItem : public Toggle {
public:
    static constexpr auto Template = "lobby/rooms/RoomItem.qml";
    using Toggle::Toggle;

    void SetValue(RoomPtr shown);
    void Reset();

    // Set by SetValue and null after Reset, so a reader must allow for a row without a room.
    RoomPtr room;

private:
    void OnCreated() override;
    // Needs the status because a premium row words its rule differently.
    void ShowRule(EnumRoomStatus status);
    void ShowSeats();

    Ref<Rank> levelBadge = Bind("levelBadge");
    Ref<Label> level = Bind("level");
    Ref<Label> roomId = Bind("roomId");
    Ref<Label> rule = Bind("rule");
    Ref<Label> ruleRibbon = Bind("ruleRibbon");
    Ref<Image> ribbonPremium = Bind("ribbonPremium");
    Ref<Label> buyin = Bind("buyin");
    Ref<Label> high = Bind("high");
    Ref<Label> player = Bind("player");
    Ref<Label> sit = Bind("sit");
    Ref<Button> btnInfo = Bind("btnInfo");
};

} // namespace lobby
