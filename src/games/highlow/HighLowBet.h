#pragma once

// The bet wheel. While another player decides, the options offered stand in a fan about that seat and the fan
// turns slowly; when any player's choice is announced, the chosen badge grows with its stake and flies to the
// table's selection point while the others shrink away.

#include "games/highlow/HighLowItem.h"
#include "games/highlow/HighLowMessages.h"
#include "table/objects/seats/PosSit.h"

#include <array>

namespace games {

class HighLowBet : public Component {
public:
    using OnSelectBetItem = std::function<void(HighLowItem& item, int finalAngle)>;

    using Component::Component;

    // Nothing while a fan is shown already. The fan of a seat stands at `centre`; with no seat it stands
    // where the wheel is, and does not turn.
    void ShowBet(const PosSit* posSit, const std::vector<int>& bets, Vec3 centre = {});
    void OnSelectBet(const highlow::HighLowData& hwdata, const OnSelectBetItem& onSelectBetItem);
    void HideBet(bool animate, bool reset);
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
    bool shown = false;
};

} // namespace games
