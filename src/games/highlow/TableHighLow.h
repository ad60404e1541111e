#pragma once

// What the High-Low table shows of the options: the wheel at a seat that decides, the player's own options on
// the bet panel's slots, each choice as it is announced, and the sign of a win that empties the pot.

#include "games/highlow/BetControllerHighLow.h"
#include "games/highlow/HighLowBet.h"
#include "table/objects/seats/SapuBersih.h"

namespace games {

class TableHighLow : public Component {
public:
    using Component::Component;

    // Another seat decides: the options turn in a fan about its place.
    void ShowBet(const PosSit& posSit, const std::vector<int>& bets);
    // The player's own turn: the offered options come up on the panel's slots. A tap grows the option and
    // flies it to the selection point, and then tells `onBetHighLow`.
    void ShowTurn(const std::vector<int>& bets, const std::vector<double>& values, double inhand,
                  HighLowItem::OnBet onBetHighLow);
    // Shows a seat's choice, and calls back once it has come to rest.
    void OnSelectBet(const highlow::HighLowData& hwdata, OnCallback onCallback);
    // `hideTurn` takes the player's own options back onto the wheel, which stays; otherwise the wheel goes.
    void HideBet(bool hideTurn);
    // Every option goes at once, and a choice still on its way comes to nothing: neither told nor shown.
    void EndSelection();
    void ShowWinSign(Vec3 pos, const Sprite& texture, const QString& username);

    HighLowBet& Wheel() const { return *highLowBet; }
    Vec3 SelectPosition() const { return posSelect->Position(); }

private:
    // Keeps a choice's flight to the selection point.
    Sequence Selecting();

    Ref<HighLowBet> highLowBet = Bind("highLowBet");
    Ref<Node> posSelect = Bind("posSelect");
    std::vector<Sequence> selections;
};

} // namespace games
