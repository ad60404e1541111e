#pragma once

// The web bet panel's list of the ways to arrange the player's tiles, best first. Picking one re-arranges the
// hand.

#include "app/ui/widgets/CustomToggleGroup.h"
#include "rules/Arrangements.h"
#include "table/popups/TablePopup.h"

namespace table {

// One row of the list.
class ComboItem : public Toggle {
public:
    using Toggle::Toggle;

    void SetCombo(const rules::ComboData& combo);

    int comboIdx = 0;

private:
    Ref<Label> textValue = Bind("textValue");
    Ref<Label> textSpecial = Bind("textSpecial");
};

class PopupCombo : public Component, public Single<PopupCombo> {
public:
    static constexpr auto Template = "table/popups/PopupCombo.qml";
    using Component::Component;

    void Show(const std::vector<rules::ComboData>& comboDatas, OnCallback onSelect = {});
    void Hide() { SetActive(false); }

private:
    void OnCreated() override;
    void ComboChange(int comboIdx);

    Ref<Node> textNoCombo = Bind("textNoCombo");
    Ref<CustomToggleGroup> gridCombo = Bind("gridCombo");
    std::vector<Ref<ComboItem>> comboItems = BindAll<ComboItem>("combo");
    OnCallback selectCallback;
};

} // namespace table
