/*
 * Declares the steps with which a caller acts out a High-Low game, on top of the shared table
 * script that holds the wait and the player's own seat. The default amounts and waits let a caller
 * spell out only what matters to it.
 */
#pragma once

// The High-Low room's part, for a table that has no room.

#include "devtools/scripts/TableScript.h"
#include "games/highlow/HighLowController.h"

#include <map>

namespace devtools {

class HighLowScript : public TableScript<games::HighLowController> {
public:
    explicit HighLowScript(Wait wait) : TableScript(std::move(wait)) { ownSit = 4; }

    // Dereferences the controller's pointer unchecked, so the table must be up before this is
    // called, and likewise for Panel.
    static games::HighLowMoney& Money() { return *Game().money; }
    static games::BetControllerHighLow& Panel() { return *Game().betController; }

    static app::Room TableRoom(app::EnumRoomStatus status = app::EnumRoomStatus::Free);
    void Open(app::EnumRoomStatus status = app::EnumRoomStatus::Free);
    // The seats given, and nobody else, with an empty pot unless one is given.
    void State(const std::vector<int>& sits, double pot = 0, double inHand = 300'000,
               const std::map<int, double>& stakes = {});
    void Sit(int sit, double inHand = 300'000);
    void Blinds(const std::vector<int>& sits, double before, double blind, double inHand,
                double thenSeconds = 3.6);
    void Turn(int sit, int face, const QString& options, const QString& values, double inHand = 295'000,
              double thenSeconds = 1.6);
    void Bet(int sit, int option, double value, double stake, double inHand, bool allIn = false,
             double thenSeconds = 1.6);

    // The names repeat after eight seats: seat 1 is Wayan, seat 8 wraps to Sari. The seat must not
    // be negative, as the remainder would be too.
    QString NameOf(int sit) const { return names[sit % int(names.size())]; }

private:
    const QStringList names{"Sari", "Wayan", "Mei Lin", "Putri", "Budi", "Rizky", "Dewi", "Agus"};
};

} // namespace devtools
