#pragma once

// What the High-Low table shows of the options: the wheel at a seat that decides, the player's own options on
// the bet panel, each choice as it is announced, and the sign of a win that empties the pot.

#include "games/highlow/BetControllerHighLow.h"
#include "games/highlow/HighLowBet.h"
#include "table/objects/seats/SapuBersih.h"

namespace games {

class TableHighLow : public Component {
public:
    using Component::Component;

    // Another seat decides: the options turn in a fan on the felt, on the other side of the opened tiles.
    void ShowBet(const PosSit& posSit, const std::vector<int>& bets);
    // The player's own turn: the offered options come up on the panel's slots.
    void ShowTurn(const std::vector<int>& bets, const std::vector<double>& values, double inhand,
                  BetControllerHighLow::OnBet onBetHighLow);
    // Shows a seat's choice, and calls back once it has come to rest. `from` is where the badge sets off
    // when the wheel is not shown.
    void OnSelectBet(const highlow::HighLowData& hwdata, Vec3 from, OnCallback onCallback);
    // `hideTurn` takes the player's own options back; otherwise the wheel goes.
    void HideBet(bool hideTurn);
    void ShowWinSign(Vec3 pos, const Sprite& texture, const QString& username);

    HighLowBet& Wheel() const { return *highLowBet; }
    Vec3 SelectPosition() const { return posSelect->Position(); }
    // Where the fan of a seat stands: the seats on the left have it on the right, the others on the left.
    Vec3 FanPosition(const PosSit& posSit) const;

private:
    Ref<HighLowBet> highLowBet = Bind("highLowBet");
    Ref<Node> posSelect = Bind("posSelect");
    Ref<Node> fanLeft = Bind("fanLeft");
    Ref<Node> fanRight = Bind("fanRight");
};

} // namespace games
