/*
 * Adds up the pips of the row's tiles and writes the sum into the first text; giving either text
 * an empty string hides it.
 */
#include "table/objects/pieces/PosGaple.h"

namespace table {

void PosGaple::OnCreated() {
    posCard = node.GetOrAdd<PosCard>();
    HideValue();
}

void PosGaple::Show(Label& label, const QString& text) {
    label.SetText(text);
    label.SetActive(!text.isEmpty());
}

void PosGaple::HideValue() {
    SetText1({});
    SetText2({});
}

Routine PosGaple::ShowValue(double delay) {
    if (delay > 0)
        co_await Seconds(delay);
    int pips = 0;
    // A face with a negative value counts as zero.
    for (const int face : posCard->Faces())
        pips += std::max(0, rules::CardUtil::cardValue[face]);
    SetText1(QString::number(pips));
}

} // namespace table
