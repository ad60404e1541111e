#pragma once

// The Gaple room's part, for a table that has no room.

#include "devtools/scripts/TableScript.h"
#include "games/gaple/GapleController.h"

namespace devtools {

class GapleScript : public TableScript<games::GapleController> {
public:
    explicit GapleScript(Wait wait) : TableScript(std::move(wait)) { ownSit = 1; }

    static games::GapleSeat& Corner(int sit) { return Game().layout->Seat(sit); }
    static table::PosCard& TurnRow() { return *Game().tiles->hands->posTurn; }
    static table::PosCard& ChainRow() { return *Game().tiles->chain->row; }

    static app::Room TableRoom(app::EnumRoomStatus status = app::EnumRoomStatus::Free, int level = 0);
    void Open(app::EnumRoomStatus status = app::EnumRoomStatus::Free, int level = 0);
    void Join(int sit, double inHand = 10'000, const QString& name = "Budi");
    void Antes(double inHand = 9'000, double ante = 1'000, double thenSeconds = 3.6);
    // One tile to each seat for each of the player's faces.
    void Deal(const std::vector<int>& ownFaces);
    void Turn(int sit, bool standing = false);
    void Draw(int sit, int face, rules::GapleEnd end = rules::GapleEnd::Any, double thenSeconds = 1.5);
    void Pass(int sit, int face, double fee, double inHand, int toSit, double toInHand);

    // The chain as the room has laid it.
    rules::GapleChain chain;
};

} // namespace devtools
