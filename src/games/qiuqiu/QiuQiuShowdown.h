#pragma once

// The end of a round on the seats: the wait for players, the countdown to arrange the hand and each seat's
// ready sign, the opening, and the winners' shares.

#include "games/qiuqiu/QiuQiuMessages.h"
#include "games/table/BetController.h"
#include "games/table/DominoHands.h"
#include "games/table/PotChips.h"
#include "games/table/RoomLink.h"
#include "table/objects/scenery/Dealer.h"

namespace games {

class QiuQiuShowdown : public Component {
public:
    using Component::Component;

    void HandleWait();
    void HandleCount(const std::vector<qiuqiu::ArrangeTime>& times);
    void HandleReady(int sit, const QString& connectId);
    void HandleStop();
    void HandleOpen(const std::vector<CardData>& hands);
    void HandleWin(const std::vector<WinData>& shares, EnumStat stat);

private:
    // The player's own hand is arranged, as it lies.
    void ReadyCallback();

    Ref<SeatRing> seats = BindSelf();
    Ref<DominoHands> tiles = BindSelf();
    Ref<PotChips> chips = BindSelf();
    Ref<RoomLink> room = BindSelf();
    Ref<BetController> betController = Bind("betController");
    Ref<Dealer> dealer = BindOptional("dealer");
};

} // namespace games
