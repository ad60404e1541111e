#pragma once

// How the table scenes differ in their shared furniture, as one table of data.

#include "app/model/Enums.h"

namespace table {

// The popup that a free seat opens.
enum class BuyInKind { Standard, Baccarat, HighLow, Banker, BDadu };

struct TableScene {
    // Null for a scene that is no table.
    static const TableScene* Of(app::EnumScene scene);
    static const TableScene* Named(const QString& sceneName);

    // Whether that place is one of the room's `seatCount` seats. A guest's place lies beyond them.
    bool IsSeat(int sit, int seatCount) const { return sit >= 1 && sit <= 1 + (seatCount - 1) * seatStep; }

    app::EnumScene scene;
    app::EnumGameType game;
    BuyInKind buyIn = BuyInKind::Standard;
    // The highest seat to which a friend request may go.
    int highestSeat = 7;
    // From one seat's number to the next.
    int seatStep = 1;
    // Rooms above the middle level turn away players below it.
    bool levelGate = false;
    // Whether the leave-table menu offers standing up.
    bool canStand = true;
    // Stakes are golds instead of chips.
    bool premium = false;

    // The side panel's buttons.
    bool sideRoomInfo = false;
    bool sideRules = false;
    bool sideMiniGame = false;

    // The top bar's buttons, and the settings' seat-rotation switch.
    bool barRoomInfo = true;
    bool barHelp = false;
    bool layouts = false;
    bool rotatesSeats = false;
};

} // namespace table
