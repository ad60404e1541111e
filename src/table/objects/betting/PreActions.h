#pragma once

// The toggles with which the player answers the coming turn ahead of time. They keep PIO's three flags, and
// at most one is on.

#include "app/ui/widgets/CustomToggleGroup.h"
#include "table/objects/common/Objects.h"

namespace table {

class PreActions : public Component {
public:
    using Component::Component;

    // Does nothing while the toggles show.
    void ShowToggle(bool canCheck, bool canCall, bool canFold, bool canAllIn);
    void HideToggle();
    void ResetToggle() { toggleGroup->SetAllTogglesOff(); }
    // After the flags have been changed without the toggles.
    void SyncToFlags();
    bool IsShowing() const { return showing; }

private:
    void OnCreated() override;

    Ref<CustomToggleGroup> toggleGroup = BindSelf();
    Ref<Toggle> toggleCheckOrFold = Bind("toggleCheckOrFold");
    Ref<Toggle> toggleCallAny = Bind("toggleCallAny");
    Ref<Toggle> toggleAllIn = Bind("toggleAllIn");
    bool showing = false;
};

} // namespace table
