#pragma once

// What the seats do with their turns, as the table shows it: each seat's sign, the dealer's words with the
// player's name, the chips of a call, raise or all-in, and a fold.

#include "games/holdem/BetControllerTexas.h"
#include "games/holdem/HoldemPieces.h"
#include "games/table/SeatRing.h"
#include "table/objects/scenery/Dealer.h"

namespace games {

class HoldemActions : public Component {
public:
    using Component::Component;

    void HandleCall(const holdem::Action& action, bool raise);
    void HandleAllIn(const holdem::Action& action);
    void HandleCheck(const holdem::Action& action);
    void HandleFold(const holdem::Action& action);
    // The seat greys, its cards fold face down and it shows FOLD.
    void Fold(int sit);
    void SetStatSit(int sit, EnumStat stat);
    void ClearStat(bool resetFold);

    // The names that the dealer says, by seat; "Dealer" at 0.
    QString NameAt(int sit) const { return playerNames.at(std::size_t(sit)); }
    void SetName(int sit, const QString& name) { playerNames.at(std::size_t(sit)) = name; }
    void ForgetNames() {
        playerNames.fill({});
        playerNames[0] = "Dealer";
    }

private:
    Ref<SeatRing> seats = BindSelf();
    Ref<HoldemCards> cards = BindSelf();
    Ref<HoldemChips> chips = BindSelf();
    Ref<BetControllerTexas> betController = Bind("betController");
    Ref<Dealer> dealer = BindOptional("dealer");

    std::array<QString, holdem::HighestSeat + 1> playerNames;
};

} // namespace games
