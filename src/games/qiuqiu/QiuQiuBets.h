#pragma once

// The chips and signs of the betting: the blinds, each bet, check and fold, and the pots that a betting
// round leaves. The player's own hand dims while its chips fly.

#include "games/qiuqiu/QiuQiuMessages.h"
#include "games/table/BetController.h"
#include "games/table/DominoHands.h"
#include "games/table/PotChips.h"
#include "table/objects/scenery/Dealer.h"

namespace games {

namespace qiuqiu {
// Whether that is the player's seat, with a hand in this round.
inline bool PlaysAt(int sit) {
    return sit == PIO::userSitNo && PIO::userHasTurn;
}
} // namespace qiuqiu

class QiuQiuBets : public Component {
public:
    using Component::Component;

    void HandleBlind(const std::vector<ChipData>& blinds);
    void HandleBet(const qiuqiu::Bet& bet);
    void HandleCheck(int sit, const QString& name);
    void HandleFold(int sit, const QString& connectId, const QString& name);
    void HandleRoundStack(const qiuqiu::Pot& pot);

private:
    void DimHandDuring(const Sequence& flight, double fadeSeconds);

    Ref<SeatRing> seats = BindSelf();
    Ref<DominoHands> tiles = BindSelf();
    Ref<PotChips> chips = BindSelf();
    Ref<BetController> betController = Bind("betController");
    Ref<Dealer> dealer = BindOptional("dealer");
};

} // namespace games
