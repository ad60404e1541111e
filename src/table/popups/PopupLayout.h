#pragma once

// Lets a player who is not seated choose the QiuQiu table's layout, and keep it for later tables.

#include "app/ui/widgets/CustomToggleGroup.h"
#include "table/popups/TablePopup.h"

namespace table {

class PopupLayout : public Popup, public Single<PopupLayout> {
public:
    static constexpr auto Template = "table/popups/PopupLayout.qml";
    explicit PopupLayout(Node& node);

    void Show(EnumLayout currentLayout, std::function<void(EnumLayout)> onApply);

private:
    void OnApplyClicked();

    // Its toggles stand in the order of EnumLayout.
    Ref<CustomToggleGroup> toggleGroup = Bind("toggleGroup");
    Ref<Toggle> toggleDefault = Bind("toggleDefault");
    Ref<Button> buttonCancel = Bind("buttonCancel");
    Ref<Button> buttonApply = Bind("buttonApply");
    std::function<void(EnumLayout)> applyCallback;
};

} // namespace table
