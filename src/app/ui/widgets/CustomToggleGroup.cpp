/*
 * Each member toggle reports its changes to OnToggled, which turns the others off and announces
 * the new active one through DoOnChange. Which toggle is active is not stored but read from the
 * toggles themselves.
 */
#include "app/ui/widgets/CustomToggleGroup.h"

#include <QScopedValueRollback>

namespace app {

void CustomToggleGroup::Init() {
    for (Node* child : node.Children())
        if (child->Object().property("checkable").toBool())
            Join(child->GetOrAdd<Toggle>(), false);
}

void CustomToggleGroup::Init(Toggle& toggle) {
    Join(toggle, true);
}

void CustomToggleGroup::Join(Toggle& toggle, bool tellsOff) {
    // Leaving first keeps a toggle that joins twice down to one entry and one listener.
    Unregister(toggle);
    toggles.emplace_back(toggle);
    // Qt's own exclusivity among siblings would compete with the group's rule.
    toggle.SetProperty("autoExclusive", false);
    toggle.onValueChanged.Add(this, [this, &toggle, tellsOff](bool on) {
        if (!on && tellsOff)
            core::Log() << "not selected";
        OnToggled(toggle, on);
    });
}

void CustomToggleGroup::Unregister(Toggle& toggle) {
    toggle.onValueChanged.Remove(this);
    std::erase_if(toggles, [&](const Ref<Toggle>& member) { return !member || member == &toggle; });
}

void CustomToggleGroup::OnToggled(Toggle& toggle, bool on) {
    if (on) {
        // Runs over a copy, as a listener may change the list. Each toggle turned off here comes
        // back through OnToggled, which finds the new one on and leaves it off.
        for (Toggle* other : std::vector(toggles))
            if (other && other != &toggle)
                other->SetOn(false);
        DoOnChange(toggle);
    } else if (!allowSwitchOff && !clearing && !Active()) {
        // The last active toggle was turned off, so it goes back on, silently, since the selection
        // has not changed.
        toggle.SetOnSilently(true);
    }
}

Toggle* CustomToggleGroup::Active() const {
    const int index = ActiveIndex();
    return index < 0 ? nullptr : toggles[index].Get();
}

int CustomToggleGroup::ActiveIndex() const {
    const auto on =
        std::ranges::find_if(toggles, [](const Toggle* toggle) { return toggle && toggle->IsOn(); });
    return on == toggles.end() ? -1 : static_cast<int>(on - toggles.begin());
}

void CustomToggleGroup::SetAllTogglesOff() {
    // Without this flag, OnToggled would turn the last toggle back on.
    const QScopedValueRollback allowed(clearing, true);
    for (Toggle* toggle : std::vector(toggles))
        if (toggle)
            toggle->SetOn(false);
}

void CustomToggleGroup::SetInteractable(bool interactable) {
    for (Toggle* toggle : toggles)
        if (toggle)
            toggle->SetInteractable(interactable);
}

} // namespace app
