#pragma once

// What table objects and in-table popups may ask of the running game, each through the one capability that it
// needs: TableHost::Get<SeatActions>().SendEmoji(emoji). Every table has the seat actions and the table menu;
// a game adds the others that it offers. A capability that the running game lacks, or asked for away from a
// table, does nothing.

#include "app/model/Enums.h"
#include "app/util/Generic.h"
#include "core/Lifetime.h"

#include <QStringList>

namespace table {

// What a player does from a seat, or to take one.
class SeatActions {
public:
    virtual ~SeatActions() = default;
    // Only a seated player's emoji reaches the table.
    virtual void SendEmoji(app::EnumEmoji) {}
    // The connect ids of the occupied seats, in seat order.
    virtual QStringList GetPlayerIds() const { return {}; }
    // Silences the timer's tick unless a timer still runs.
    virtual void StopTickSound() {}
    // The leave-table menu's "stand up" and "exit to the lobby", with whatever the game asks and sends first.
    virtual void PlayerStand() {}
    virtual void PlayerLeft() {}
};

// The top bar and its menus.
class TableMenu {
public:
    virtual ~TableMenu() = default;
    // Opens the leave-table menu.
    virtual void OnHomeClicked() {}
    // The top bar's help button.
    virtual void ShowHelp() {}
    virtual void ShowRoomInfo() {}
    // The settings' chat-ticker switch.
    virtual void ShowChatTicker(bool) {}
    // Puts the bet panel away before a cash-out.
    virtual void HideBet() {}
};

// A hand of tiles that the player arranges.
class HandArrangement {
public:
    virtual ~HandArrangement() = default;
    // The own hand offers its mix and switch actions; a missing one is withdrawn.
    virtual void ShowHideMixSwitch(app::OnCallback /*onMix*/, app::OnCallback /*onSwitch*/) {}
    // The arrangement of the own hand, by its number.
    virtual int CurrentComboIdx() const { return -1; }
    virtual void ChangeCombo(int /*comboIdx*/) {}
};

// QiuQiu's layout, seat rotation and betting rules.
class QiuQiuOptions {
public:
    virtual ~QiuQiuOptions() = default;
    virtual app::EnumLayout CurrentLayout() const { return app::EnumLayout::simple; }
    virtual void ChangeLayout(app::EnumLayout) {}
    virtual bool RotateSit() const { return false; }
    virtual void SetRotateSit(bool) {}
    virtual app::EnumBetRule CurrentRule() const { return app::EnumBetRule::NoRule; }
    virtual app::EnumBetRule NextRule() const { return app::EnumBetRule::NoRule; }
};

class TableHost : public SeatActions, public TableMenu {
public:
    // Becomes the current host, for as long as `owner` lives.
    explicit TableHost(const core::Trackable& owner);
    TableHost(const TableHost&) = delete;
    TableHost& operator=(const TableHost&) = delete;
    ~TableHost() override;

    static TableHost& Current();
    // The current host's capability, or one that does nothing.
    template <class Capability>
    static Capability& Get() {
        static Capability none;
        auto* offered = dynamic_cast<Capability*>(&Current());
        return offered ? *offered : none;
    }

private:
    TableHost() = default;

    static inline TableHost* current = nullptr;
    core::LifeToken owner;
};

} // namespace table
