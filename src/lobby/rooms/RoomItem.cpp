/*
 * Fills a list row from a room. SetValue stores the room first, because ShowRule and ShowSeats
 * read it from there, then writes the labels. Reset drops the room and the selection, so that the
 * row can be filled again.
 */
#include "lobby/rooms/RoomItem.h"

#include "app/model/Levels.h"
#include "table/popups/social/room/PopupRoomInfo.h"

namespace lobby {

namespace {

struct RuleLook {
    // In a VIP row.
    QColor color = Qt::white;
    // In a premium row.
    Sprite ribbon;
};

// A rule without a case here keeps white text and has no ribbon, and ShowRule then hides the
// ribbon image.
RuleLook LookOf(EnumBetRule rule) {
    switch (rule) {
    case EnumBetRule::AllInFold: return {Qt::green, "menu/ribbon_left_blue"};
    case EnumBetRule::AllInOnly: return {Qt::red, "menu/ribbon_left_orange"};
    case EnumBetRule::Custom: return {.ribbon = "menu/ribbon_left_green"};
    default: return {};
    }
}

} // namespace

void RoomItem::OnCreated() {
    // The handler reads `room` at the moment of the click, so a row that has been filled again
    // opens the popup for its present room.
    btnInfo->onClick.Set(this, [this] {
        SetOn(true);
        PopupManager::Get<table::PopupRoomInfo>().Show(room);
    });
}

void RoomItem::SetValue(RoomPtr shown) {
    room = std::move(shown);
    const auto status = Util::GetEnumValue<EnumRoomStatus>(room->status);
    SetProperty("status", EnumName(status));
    // Only the badge is held to 0..TopLevel: a level of -1 takes badge 0, while the text below is
    // made from the level as it came.
    levelBadge->SetSprite(std::clamp(room->level, 0, TopLevel));
    level->SetText(Levels::LevelToString(room->level).toUpper());
    roomId->SetText(room->roomid);
    buyin->SetText(Util::FormatChip(room->BuyMin()) + " - " + Util::FormatChip(room->BuyMax()));
    high->SetText(Util::FormatChip(room->high));
    player->SetText(ToText(room->totalplayer));
    ShowRule(status);
    ShowSeats();
}

void RoomItem::ShowRule(EnumRoomStatus status) {
    const auto betRule =
        room->betrule.isEmpty() ? EnumBetRule::Custom : Util::GetEnumValue<EnumBetRule>(room->betrule);
    const bool premium = status == EnumRoomStatus::Premium;
    QString name = EnumName(betRule);
    // A room that names no rule counts as Custom and is shown in capitals whatever its status. One
    // that names Custom itself gets capitals only in a premium row.
    if (betRule == EnumBetRule::Custom && (premium || room->betrule.isEmpty()))
        name = name.toUpper();
    const RuleLook look = LookOf(betRule);
    // The translated text for NoRule goes to this label alone; `ruleRibbon` gets the enum's name.
    rule->SetText(premium && betRule == EnumBetRule::NoRule ? SingletonLanguange::Get("NORULE") : name);
    SetProperty("ruleColor", look.color);
    ruleRibbon->SetText(name);
    ribbonPremium->SetSprite(look.ribbon);
    ribbonPremium->SetActive(!look.ribbon.IsEmpty());
}

void RoomItem::ShowSeats() {
    sit->SetText(room->online.isEmpty() || room->guest.isEmpty() ? "0/0" : room->online + "/" + room->guest);
    bool readable = false;
    const short online = room->online.toShort(&readable);
    if (!readable && !room->online.isEmpty())
        core::Log() << "Unreadable player count" << room->online;
    // The filled share of the seats: 3 online with a `max` of 6 gives 0.5. An unreadable count was
    // converted to 0 and gives 0.0, and the test of `max` keeps a room without seats from dividing
    // by zero.
    sit->SetProperty("value", room->max > 0 && online > 0 ? double(online) / room->max : 0.0);
}

void RoomItem::Reset() {
    SetOnSilently(false);
    room = nullptr;
}

} // namespace lobby
