#pragma once

// What table objects and in-table popups may ask of the running game: TableHost::Current().SendEmoji(emoji).
// A game overrides what it has; away from a table every operation does nothing.

#include "app/model/Enums.h"
#include "app/util/Generic.h"
#include "core/Lifetime.h"

#include <QStringList>

namespace table {

class TableHost {
public:
    // Becomes the current host, for as long as `owner` lives.
    explicit TableHost(const core::Trackable& owner);
    TableHost(const TableHost&) = delete;
    TableHost& operator=(const TableHost&) = delete;
    virtual ~TableHost();

    static TableHost& Current();

    // Only a seated player's emoji reaches the table.
    virtual void SendEmoji(app::EnumEmoji) {}
    // The connect ids of the occupied seats, in seat order.
    virtual QStringList GetPlayerIds() const { return {}; }
    // Silences the timer's tick unless a timer still runs.
    virtual void StopTickSound() {}

    // The leave-table menu's "stand up" and "exit to the lobby", with whatever the game asks and sends first.
    virtual void PlayerStand() {}
    virtual void PlayerLeft() {}
    // Opens the leave-table menu.
    virtual void OnHomeClicked() {}
    // The top bar's help button.
    virtual void ShowHelp() {}
    virtual void ShowRoomInfo() {}
    // The settings' chat-ticker switch.
    virtual void ShowChatTicker(bool) {}
    // Puts the bet panel away before a cash-out.
    virtual void HideBet() {}

    // The own hand offers its mix and switch actions; a missing one is withdrawn.
    virtual void ShowHideMixSwitch(app::OnCallback /*onMix*/, app::OnCallback /*onSwitch*/) {}

    // The arrangement of the own hand, by its number.
    virtual int CurrentComboIdx() const { return -1; }
    virtual void ChangeCombo(int /*comboIdx*/) {}

    // QiuQiu's layout, seat rotation and betting rules.
    virtual app::EnumLayout CurrentLayout() const { return app::EnumLayout::simple; }
    virtual void ChangeLayout(app::EnumLayout) {}
    virtual bool RotateSit() const { return false; }
    virtual void SetRotateSit(bool) {}
    virtual app::EnumBetRule CurrentRule() const { return app::EnumBetRule::NoRule; }
    virtual app::EnumBetRule NextRule() const { return app::EnumBetRule::NoRule; }

private:
    TableHost() = default;

    static inline TableHost* current = nullptr;
    core::LifeToken owner;
};

} // namespace table
