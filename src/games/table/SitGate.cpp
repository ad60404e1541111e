/*
 * Decides in a fixed order what a tap on a seat opens. Nothing happens without a room or user,
 * during the user's turn, or when the user already sits; next comes the shop if something is
 * lacking, and only then the level checks that lead to the buy-in.
 */
#include "games/table/SitGate.h"

#include "games/table/OwnBalance.h"
#include "platform/device/Settings.h"
#include "table/popups/PopupBuy.h"
#include "table/popups/PopupBuyShop.h"

namespace games {

namespace {

void OpenLeaveMenu() {
    TableHost::Get<TableMenu>().OnHomeClicked();
}

std::optional<EnumItemType> WhatIsLacking(const Room& room, const User& user) {
    if ((room.IsVipRoom() || room.IsPremiumRoom()) && !user.IsVip())
        return EnumItemType::Vip;
    // VIP is asked for before money, and a balance of exactly BuyMin is enough.
    if (OwnBalance::Current() < room.BuyMin())
        return room.IsPremiumRoom() ? EnumItemType::Gold : EnumItemType::Chip;
    return {};
}

} // namespace

void RunSitGate(const TableScene& scene, int sit) {
    if (!PIO::currentRoom || !User::Instance || PIO::userHasTurn)
        return;
    const Room& room = *PIO::currentRoom;
    const int level = User::Instance->Level();
    if (scene.IsSeat(PIO::userSitNo, room.max))
        return;
    if (const auto lacking = WhatIsLacking(room, *User::Instance))
        return PopupManager::Get<PopupBuyShop>().Show(*lacking, OpenLeaveMenu);

    // The scene is captured by copy, since a dialog button may run this after RunSitGate has
    // returned.
    const auto buyIn = [scene, sit] { PopupBuy::Of(scene).ShowBuy(sit); };
    const auto buyInAndStopAsking = [buyIn] {
        platform::Settings::SetInt(IgnoreLevelSetting, 1);
        buyIn();
    };
    constexpr EnumLevel gate = EnumLevel::Advance;
    PopupDialog& dialog = PopupManager::EPopupDialog();
    // The gate comes first, so the stored setting cannot skip it. After it, a level 12 player in
    // an ordinary level 10 room is warned, but one at level 10 buys in directly. Only the presence
    // of the setting counts, not its value.
    if (scene.levelGate && room.level > ToInt(gate) && level < ToInt(gate))
        dialog.OKCancelFormat("Confirm029", {EnumName(gate)}, "Information", OpenLeaveMenu);
    else if (room.IsPremiumRoom() || level <= room.level || platform::Settings::HasKey(IgnoreLevelSetting))
        buyIn();
    else
        dialog.GenericDialog("Confirm005", "Information", {}, {SingletonLanguange::Get("Generic006")},
                             {SingletonLanguange::Get("Generic007"), buyInAndStopAsking},
                             {SingletonLanguange::Get("Generic014"), buyIn});
}

} // namespace games
