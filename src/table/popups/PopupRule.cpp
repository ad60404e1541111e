/*
 * Keeps the picked rule in selectedRule, which Select updates together with the preview and the
 * explanation. Show loads the rule in force, and Submit passes on whatever is selected at that
 * moment.
 */
#include "table/popups/PopupRule.h"

namespace table {

PopupRule::PopupRule(Node& node) : Popup(node, {.closeSound = std::nullopt}) {
    toggleGroup->Init();
    toggleGroup->OnChange.Set(
        this, [this](Toggle&) { Select(static_cast<EnumBetRule>(toggleGroup->ActiveIndex())); });
    OnClick(buttonCancel, [this] { Hide(); });
}

void PopupRule::Show(std::function<void(EnumBetRule)> onSubmitRule) {
    if (IsShowing())
        return;
    const QiuQiuOptions& host = TableHost::Get<QiuQiuOptions>();
    // A rule without a toggle must leave none marked, so the mark of the last showing is cleared
    // first.
    toggleGroup->SetAllTogglesOff();
    Select(host.CurrentRule());
    // The cast turns a negative value into a huge index, so this one check covers both ends.
    if (const auto index = static_cast<std::size_t>(selectedRule); index < toggleGroup->Toggles().size())
        toggleGroup->Toggles()[index]->SetOnSilently(true);
    textNext->SetText("NEXT ROUND : " + EnumName(host.NextRule()));
    // Bound at each showing, since the handler holds that caller's callback.
    OnClick(buttonSubmit, [this, onSubmitRule] {
        Hide([onSubmitRule, rule = selectedRule] { Call(onSubmitRule, rule); });
    });
    Open();
}

void PopupRule::Select(EnumBetRule rule) {
    constexpr std::array explanations{"Generic015", "Generic016", "Generic017", "Generic018"};
    selectedRule = rule;
    ruleItem->SetRule(true, rule);
    if (const auto index = static_cast<std::size_t>(rule); index < explanations.size())
        textInfo->SetText(SingletonLanguange::Get(explanations[index]));
}

} // namespace table
