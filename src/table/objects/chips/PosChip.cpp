/*
 * Keeps a stack of pooled chips beside a running value, and rewrites the label as each chip of a
 * batch lands. Taking a chip off leaves the value alone, and changing the value leaves the chips
 * alone; only landing a chip and clearing the stack touch both.
 */
#include "table/objects/chips/PosChip.h"

#include "app/util/Util.h"
#include "table/objects/chips/ChipPooler.h"

namespace table {

namespace {
constexpr double LongestInFull = 999;
} // namespace

void PosChip::AddChip(Chip& chip, double addValue, int count, bool animateText, bool playSound) {
    // Tested before the new chip joins, so a limit of 10 lets 11 lie here.
    if (Count() > maxChip) {
        ChipPooler::Get().ResetChip(*chips.front());
        chips.erase(chips.begin());
    }
    chips.emplace_back(chip);
    chip.node.SetParent(node);
    ShowLabel();

    // Four chips carrying 100 onto 50 show 50, 75, 100 and 150. The last is tested first, so that
    // a batch of one adds its value.
    if (chip.Idx == count - 1)
        currentValue = beginValue += addValue;
    else if (chip.Idx == 0)
        currentValue = beginValue;
    else
        currentValue += addValue / count;
    SetTextValue(currentValue, animateText, playSound, false);
}

Chip* PosChip::TakeTop() {
    if (chips.empty())
        return nullptr;
    Chip* top = chips.back();
    chips.pop_back();
    ShowLabel();
    return top;
}

void PosChip::HoldLabel(bool held) {
    labelHeld = held;
    ShowLabel();
}

void PosChip::ClearStack(bool hideZero) {
    labelHeld = false;
    while (Chip* chip = TakeTop())
        ChipPooler::Get().ResetChip(*chip);
    // A held label over an empty stack never enters the loop, and is hidden here.
    ShowLabel();
    ResetValue(hideZero);
}

void PosChip::ResetValue(bool hideZero) {
    beginValue = currentValue = 0;
    SetTextValue(0, false, false, hideZero);
}

void PosChip::SetValue(double value) {
    beginValue = currentValue = value;
    SetTextValue(value);
}

// The base drops too, or the next batch to land would count from the value before.
void PosChip::ReverseValue(double value, bool animateText, bool playSound, bool hideZero) {
    beginValue -= value;
    currentValue -= value;
    SetTextValue(currentValue, animateText, playSound, hideZero);
}

void PosChip::SetTextValue(double value, bool animate, bool sound, bool hideZero) {
    const bool shorten = value > LongestInFull && Property("shortenChipValue").toBool();
    if (hideZero && value <= 0)
        chipTextValue->SetText({});
    else
        chipTextValue->SetText(Util::FormatAmount(value, shorten));
    if (animate)
        Pop(*this, valuePlate);
    if (sound)
        Audio::PlayOneShot(EnumSound::chip);
}

} // namespace table
