#pragma once

// The end of a hand as the table shows it: the board, the pots of each betting round, the opened hands, the
// payouts and the winnings that each seat shows at the finish.

#include "games/holdem/BetControllerTexas.h"
#include "games/holdem/HoldemActions.h"
#include "games/holdem/HoldemPieces.h"
#include "games/table/SeatRing.h"

namespace games {

class HoldemShowdown : public Component {
public:
    using Component::Component;

    void HandleCard(const rules::Cards& cards);
    void RoundStack(const holdem::RoundStack& stack);
    void RoundSplit(int round);
    void HandleOpen(const holdem::Showdown& showdown);
    void HandleWin(const holdem::Win& win);
    void HandleSplit(const std::vector<WinData>& shares);
    void HandleFinish();
    // A new hand, or a table laid again: nothing is open and nobody has won yet.
    void Forget();

private:
    void Pay(const WinData& win, EnumStat stat);

    Ref<SeatRing> seats = BindSelf();
    Ref<HoldemCards> cards = BindSelf();
    Ref<HoldemChips> chips = BindSelf();
    Ref<HoldemActions> actions = BindSelf();
    Ref<BetControllerTexas> betController = Bind("betController");

    std::array<double, holdem::HighestSeat + 1> winValues{};
    std::vector<rules::TexasPlayer> tmpPlayers;
    bool hasOpen = false;
};

} // namespace games
