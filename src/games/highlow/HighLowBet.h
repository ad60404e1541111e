#pragma once

// The bet wheel. While another player decides, the options offered stand in a fan about that seat and the fan
// turns slowly; during the player's own turn they leave the wheel for the panel's slots, where one tap picks
// one; when any player's choice is announced, the chosen badge grows with its stake and flies to the table's
// selection point while the others shrink away.

#include "games/highlow/BetControllerHighLow.h"
#include "games/highlow/HighLowItem.h"
#include "games/highlow/HighLowMessages.h"
#include "table/objects/seats/PosSit.h"

#include <array>

namespace games {

class HighLowBet : public Component {
public:
    using OnSelectBetItem = std::function<void(HighLowItem& item, int finalAngle)>;
    using OnSelectBetTurn = std::function<void(HighLowItem& item, int betSelected)>;

    using Component::Component;

    // Nothing while the wheel is shown already. The fan of a seat stands at the seat and turns; with no seat
    // it stands where the wheel is, and does not turn.
    void ShowBet(const PosSit* posSit, const std::vector<int>& bets);
    // The offered options onto the panel's slots, under `holder`, each with its stake; once they are up, a
    // tap on one tells `onSelectBetTurn`, and the others go.
    void ShowTurn(const std::vector<int>& availableBets, const std::vector<double>& values, double inhand,
                  Node& holder, OnSelectBetTurn onSelectBetTurn);
    void OnSelectBet(const highlow::HighLowData& hwdata, const OnSelectBetItem& onSelectBetItem);
    void HideBet(bool animate, bool reset);
    // The badges back onto the wheel, hidden; the wheel itself stays as it is.
    void HideTurn();
    // At once, every badge back onto its pivot, untouchable, hidden and small, and the wheel hidden and
    // still.
    void Clear();
    void ResetRotation(bool animate);
    void RotateToTarget(int sit, int enumBet);

    bool Shown() const { return shown; }
    HighLowItem& Item(int option) const { return *items[std::size_t(option)]; }
    // The options whose badges show, by option.
    std::vector<int> ShownOptions() const;
    static int TargetAngle(int sit);

private:
    void OnCreated() override;

    std::array<Ref<HighLowItem>, rules::highLowBetCount> items;
    // The own options on their way onto the panel's slots.
    Sequence turnUp;
    bool shown = false;
};

} // namespace games
