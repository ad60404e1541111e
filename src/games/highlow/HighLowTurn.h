#pragma once

// The options of a turn on the High-Low table: the player's own choice under the table, the others' as they
// choose, each with the seat's timer and spotlight. They come up a moment after the turn's tile is drawn,
// unless the turn ends first.

#include "games/highlow/BetControllerHighLow.h"
#include "games/highlow/HighLowMessages.h"
#include "games/highlow/TableHighLow.h"
#include "games/table/SeatRing.h"

namespace games {

class HighLowTurn : public Component {
public:
    using Component::Component;

    // The player's own turn. The chosen option goes to the room, or to `onBetHighLow` when one is given.
    void StartTurn(int sitNo, double ms, const std::vector<int>& bets, const std::vector<double>& values,
                   double inhand, HighLowItem::OnBet onBetHighLow = {});
    void StartBet(int sitNo, double ms, const std::vector<int>& bets);
    void StopBet(int sitNo, bool hideTurn);

    // The turn's options, `delay` seconds from now: the player's own, or those of another seat.
    void OfferAfter(const highlow::Turn& turn, bool own, double delay);
    // The options of that seat's turn will not come up now.
    void Withdraw(int sitNo);

private:
    void SetProfileButtons(bool enable);

    Ref<SeatRing> seats = BindSelf();
    Ref<TableHighLow> tableHighLow = Bind("tableHighLow");
    Ref<BetControllerHighLow> betController = Bind("betController");

    // The start of the options of a turn that has not come up yet.
    RoutineHandle pendingTurn;
    int pendingSit = 0;
};

} // namespace games
