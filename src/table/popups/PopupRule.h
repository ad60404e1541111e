#pragma once

// The window in which a QiuQiu room's admin picks the betting rule of the next round.

#include "app/ui/widgets/CustomToggleGroup.h"
#include "table/objects/rule/RuleItem.h"
#include "table/popups/TablePopup.h"

namespace table {

class PopupRule : public Popup, public Single<PopupRule> {
public:
    static constexpr auto Template = "table/popups/PopupRule.qml";
    explicit PopupRule(Node& node);

    // Starts from the table's rule in force, and calls back only after Submit.
    void Show(std::function<void(EnumBetRule)> onSubmitRule);

private:
    void Select(EnumBetRule rule);

    // Its toggles stand in the order of EnumBetRule; a custom rule has none.
    Ref<CustomToggleGroup> toggleGroup = Bind("toggleGroup");
    Ref<Label> textInfo = Bind("textInfo");
    Ref<Label> textNext = Bind("textNext");
    Ref<Button> buttonCancel = Bind("buttonCancel");
    Ref<Button> buttonSubmit = Bind("buttonSubmit");
    Ref<RuleItem> ruleItem = Bind("ruleItem");
    EnumBetRule selectedRule = EnumBetRule::NoRule;
};

} // namespace table
