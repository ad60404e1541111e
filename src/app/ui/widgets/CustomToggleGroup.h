#pragma once

// A set of toggles of which one at a time is on, with one event for the change.

#include "app/ui/Ui.h"

namespace app {

class CustomToggleGroup : public Component {
public:
    using Component::Component;

    // Takes in every toggle among the node's direct children.
    void Init();
    // Takes in one toggle, wherever it is; taking it in again changes nothing.
    void Init(Toggle& toggle);
    void Unregister(Toggle& toggle);

    const std::vector<Ref<Toggle>>& Toggles() const { return toggles; }
    Toggle* Active() const;
    // -1 when none is on.
    int ActiveIndex() const;
    void SetAllTogglesOff();
    void SetInteractable(bool interactable);

    // Whether a tap on the toggle that is on turns it off.
    bool allowSwitchOff = false;
    core::Signal<Toggle&> OnChange;

protected:
    virtual void DoOnChange(Toggle& newActive) { OnChange.Emit(newActive); }

private:
    void Join(Toggle& toggle, bool tellsOff);
    void OnToggled(Toggle& toggle, bool on);

    std::vector<Ref<Toggle>> toggles;
    bool clearing = false;
};

} // namespace app
