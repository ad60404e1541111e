/*
 * Decides whether a question comes before `enter`. Either `enter` runs directly, or it travels
 * into a dialog as the action of the last choice. ConfirmRoom goes through AskUntilIgnored, which
 * stores that choice in the settings; ConfirmPremiumRoom calls Ask itself and stores nothing.
 */
#include "lobby/rooms/RoomPrompts.h"

#include "table/base/AppLinks.h"

namespace lobby {

namespace {

constexpr auto IgnoreVipKey = "IgnoreVIP";
constexpr auto IgnoreLevelKey = "IgnoreLVL";

bool PlayerIsVip() {
    return User::Instance && User::Instance->IsVip();
}

PopupDialog::Choice BuyVip() {
    return {"Buy VIP", [] { Call(table::AppLinks::Get().ShowShop, EnumMerchant::None, EnumItemType::Vip); }};
}

void Ask(const QString& key, PopupDialog::Choice middle, OnCallback onIgnore) {
    PopupManager::EPopupDialog().GenericDialog(key, "Information", {},
                                               {SingletonLanguange::Get("Generic006")}, std::move(middle),
                                               {SingletonLanguange::Get("Generic007"), std::move(onIgnore)});
}

void AskUntilIgnored(const QString& setting, const QString& key, PopupDialog::Choice middle,
                     OnCallback enter) {
    if (Settings::GetInt(setting) != 0)
        return enter();
    // The setting is written only when the last choice is taken, so buying VIP leaves the question
    // in force.
    Ask(key, std::move(middle), [setting, enter] {
        Settings::SetInt(setting, 1);
        enter();
    });
}

} // namespace

void ConfirmRoom(bool isVipRoom, int level, OnCallback enter) {
    // The VIP question comes first and excludes the other: once it is silenced, a VIP room opens
    // without the level question. For a player of level 12, a room of level 10 asks and one of
    // level 12 does not.
    if (isVipRoom && !PlayerIsVip())
        AskUntilIgnored(IgnoreVipKey, "Confirm028", BuyVip(), std::move(enter));
    else if (level < PlayerLevel())
        AskUntilIgnored(IgnoreLevelKey, "Confirm005", {}, std::move(enter));
    else
        enter();
}

void ConfirmPremiumRoom(OnCallback enter) {
    if (PlayerIsVip())
        enter();
    else
        Ask("Confirm028", BuyVip(), std::move(enter));
}

} // namespace lobby
