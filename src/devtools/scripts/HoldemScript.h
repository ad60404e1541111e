#pragma once

// The Hold'em room's part, for a table that has no room, and the nine players that the harness seats.

#include "devtools/scripts/TableScript.h"
#include "games/holdem/TexasController.h"

namespace devtools {

class HoldemScript : public TableScript<games::TexasController> {
public:
    explicit HoldemScript(Wait wait) : TableScript(std::move(wait)) { ownSit = 5; }

    static table::PosCardRm& Row(int sit) { return Game().cards->Row(sit); }

    static app::Room TableRoom(app::EnumRoomStatus status = app::EnumRoomStatus::Free, int level = 0);
    // A player for each seat, with its number as connect id, and a placeholder at 0.
    static std::vector<rules::TexasPlayer> MadeUpPlayers(double inHand);

    void Open(app::EnumRoomStatus status = app::EnumRoomStatus::Free, int level = 0);
    void Join(int sit, double inHand = 100'000, const QString& name = "Budi");
    // Each seat of `sits` pays the blind and is dealt two cards; the player sees their own.
    void Deal(const std::vector<int>& sits, double blind, double inHand, const rules::Cards& own);
    void Turn(int sit, double inHand, double toCall, double minRaise, double thenSeconds = 0.3);
    void DealBoard(const rules::Cards& cards);
};

} // namespace devtools
