#pragma once

// A place on the table where chips lie: a bet, a pot, a share. Its label shows while it holds chips, or while
// it is held for chips on their way from it, and counts up as the chips of a batch land. Place it as `PosChip
// {}` after `import table.objects.chips`.

#include "table/objects/chips/Chip.h"

namespace table {

class PosChip : public Component {
public:
    static constexpr auto Template = "table/objects/chips/PosChip.qml";
    using Component::Component;

    // Above this many chips the bottom one goes back to the pool as another lands, so that no value floods
    // the table; the label keeps the whole value.
    static constexpr int DefaultMaxChip = 10;

    // Bottom first.
    int Count() const { return static_cast<int>(chips.size()); }
    int MaxChip() const { return maxChip; }
    // Clearing the stack keeps it.
    void SetMaxChip(int max) { maxChip = max; }
    double CurrentValue() const { return currentValue; }
    // Empty while the label is hidden.
    QString Text() const { return LabelShown() ? chipTextValue->Text() : QString(); }
    // Keeps the label showing with no chips on the stack, until released or cleared.
    void HoldLabel(bool held);

    // Lands one of `count` chips, numbered in `Idx`, that carry `addValue` between them.
    void AddChip(Chip& chip, double addValue, int count, bool animateText = false, bool playSound = false);
    // Takes the top chip off for the caller to move; null from an empty stack.
    Chip* TakeTop();
    // The chip `index` places below the top, left where it is; null past the bottom.
    Chip* ChipFromTop(int index) const {
        return index >= 0 && index < Count() ? chips[chips.size() - 1 - std::size_t(index)].Get() : nullptr;
    }
    // Gives every chip back to the pool, and zeroes the value.
    void ClearStack(bool hideZero = false);

    // These leave the chips where they are.
    void ResetValue(bool hideZero = false);
    void SetValue(double value);
    void ReverseValue(double value, bool animateText, bool playSound, bool hideZero);
    // Writes the label only.
    void SetTextValue(double value, bool animate = false, bool sound = false, bool hideZero = false);

private:
    void OnCreated() override { ShowLabel(); }
    bool LabelShown() const { return !chips.empty() || labelHeld; }
    void ShowLabel() { valuePlate->SetActive(LabelShown()); }

    Ref<Node> valuePlate = Bind("valuePlate");
    Ref<Label> chipTextValue = Bind("chipTextValue");
    std::vector<Ref<Chip>> chips;
    int maxChip = DefaultMaxChip;
    bool labelHeld = false;
    // The value when the last batch had landed.
    double beginValue = 0;
    double currentValue = 0;
};

} // namespace table
