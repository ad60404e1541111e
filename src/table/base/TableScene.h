#pragma once

// How the table scenes differ in their shared furniture, as one table of data, to which each game adds the
// rows of its own scenes as it registers.

#include "app/model/Enums.h"

namespace table {

class PopupBuy;
// The buy-in window of a game's own, as a scene names it.
using BuyInWindow = PopupBuy& (*)();

struct TableScene {
    // Null for a scene that no game has added.
    static const TableScene* Of(app::EnumScene scene);
    static const TableScene* Named(const QString& sceneName);
    // A row for a scene that is there already replaces it.
    static void Add(const TableScene& row);

    // Whether that place is one of the room's `seatCount` seats. A guest's place lies beyond them.
    bool IsSeat(int sit, int seatCount) const { return sit >= 1 && sit <= 1 + (seatCount - 1) * seatStep; }

    app::EnumScene scene;
    app::EnumGameType game;
    // The popup through which a free seat buys in: the game's own, or where null the standard one.
    BuyInWindow buyIn = nullptr;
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
