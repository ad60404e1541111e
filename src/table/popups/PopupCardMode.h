#pragma once

// Lets the player choose how their own QiuQiu tiles are dealt. The choice counts from the next shuffle.

#include "app/ui/widgets/CustomToggleGroup.h"
#include "table/popups/TablePopup.h"

namespace table {

class PopupCardMode : public Popup, public Single<PopupCardMode> {
public:
    static constexpr auto Template = "table/popups/PopupCardMode.qml";
    explicit PopupCardMode(Node& node);

    void Show(OnCallback onHide = {});

private:
    void OnOpened() override { MarkSelectedMode(); }
    void OnClosed() override { Call(std::exchange(hideCallback, {})); }
    void MarkSelectedMode();

    // Its toggles stand in the order of EnumCardMode.
    Ref<CustomToggleGroup> toggleGroup = Bind("toggleGroup");
    OnCallback hideCallback;
};

} // namespace table
