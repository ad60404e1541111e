/*
 * Fills a fixed set of rows from the caller's list and marks the one the hand uses now. A pick
 * goes to the table's HandArrangement first, then to the caller's callback, and then the list
 * hides.
 */
#include "table/popups/PopupCombo.h"

namespace table {

void ComboItem::SetCombo(const rules::ComboData& combo) {
    const QString value = QString::fromStdString(combo.stringValue);
    comboIdx = combo.comboIdx;
    textSpecial->SetText(combo.special ? value : QString());
    textValue->SetText(combo.special ? QString() : value);
}

void PopupCombo::OnCreated() {
    gridCombo->Init();
    gridCombo->OnChange.Set(
        this, [this](Toggle&) { ComboChange(comboItems.at(gridCombo->ActiveIndex())->comboIdx); });
    Hide();
}

void PopupCombo::Show(const std::vector<rules::ComboData>& comboDatas, OnCallback onSelect) {
    if (IsActive())
        return;
    const HandArrangement& host = TableHost::Get<HandArrangement>();
    textNoCombo->SetActive(comboDatas.empty());
    // The rows are reused: with 5 rows and 3 combos, rows 3 and 4 are hidden, and combos beyond
    // the last row are not shown.
    for (std::size_t i = 0; i < comboItems.size(); ++i) {
        const bool listed = i < comboDatas.size();
        comboItems[i]->SetActive(listed);
        // Set silently, because a reported change would count as a pick and run ComboChange.
        comboItems[i]->SetOnSilently(listed && comboDatas[i].comboIdx == host.CurrentComboIdx());
        if (listed)
            comboItems[i]->SetCombo(comboDatas[i]);
    }
    selectCallback = std::move(onSelect);
    SetActive(true);
}

void PopupCombo::ComboChange(int comboIdx) {
    TableHost::Get<HandArrangement>().ChangeCombo(comboIdx);
    Call(OnCallback(selectCallback));
    Hide();
}

} // namespace table
