#pragma once

// Small parts of the betting panels and boards. They only show; their panels send the bets.

#include "app/ui/widgets/CustomToggleGroup.h"
#include "table/objects/common/Objects.h"

namespace table {

// A chip that chooses the amount of the next bets.
class ToggleChipItem : public Toggle {
public:
    static constexpr auto Template = "table/objects/betting/ToggleChipItem.qml";
    using Toggle::Toggle;

    void SetToggle(bool isVip, int index, double amount, bool isOn, CustomToggleGroup& group);
    // Usable only when the chips in hand cover its amount.
    void SetInteractable(double inhand) { Toggle::SetInteractable(inhand >= value); }
    double Value() const { return value; }

private:
    Ref<Image> image = Bind("image");
    double value = 0;
};

} // namespace table
