/*
 * Passes each toggle's change to OwnSeat and shows only the toggles that fit the coming turn.
 * Hiding them leaves the choices as they are.
 */
#include "table/objects/betting/PreActions.h"

#include "backend/PIO.h"
#include "table/base/OwnSeat.h"

namespace table {

using backend::PIO;

void PreActions::OnCreated() {
    // Lets the player take a choice back, leaving no toggle on.
    toggleGroup->allowSwitchOff = true;
    toggleGroup->Init();
    toggleCheckOrFold->onValueChanged.Add(this, [](bool on) { OwnSeat::ChooseCheckOrFold(on); });
    toggleCallAny->onValueChanged.Add(this, [](bool on) { OwnSeat::ChooseCallAny(on); });
    toggleAllIn->onValueChanged.Add(this, [](bool on) { OwnSeat::ChooseAllIn(on); });
    HideToggle();
}

void PreActions::ShowToggle(bool canCheck, bool canCall, bool canFold, bool canAllIn) {
    if (std::exchange(showing, true))
        return;
    // Fold alone reads "Fold", both read "Check Or Fold", check alone "Check". With neither, an
    // armed toggle keeps its earlier caption.
    if (canCheck || canFold)
        toggleCheckOrFold->SetText(!canCheck ? "Fold" : canFold ? "Check Or Fold" : "Check");
    // A choice that is armed stays in sight, so that it can be taken back.
    toggleCheckOrFold->SetActive(canCheck || canFold || toggleCheckOrFold->IsOn());
    toggleCallAny->SetActive(canCall || toggleCallAny->IsOn());
    toggleAllIn->SetActive(canAllIn || toggleAllIn->IsOn());
    SetActive(true);
}

// Silent, because the flags are already right and a notification would send them through OwnSeat
// again.
void PreActions::SyncToFlags() {
    toggleCheckOrFold->SetOnSilently(PIO::userCheckOrFold);
    toggleCallAny->SetOnSilently(PIO::userCallAny);
    toggleAllIn->SetOnSilently(PIO::userAllIn);
}

void PreActions::HideToggle() {
    showing = false;
    SetActive(false);
}

} // namespace table
