/*
 * Keeps a running total and rewrites the label from it at each step, so SetValue has to set the
 * start before the first StepValue.
 */
#include "table/objects/seats/WinPanel.h"

#include "app/util/Util.h"

namespace table {

void WinPanel::Write() {
    amount->SetText(Util::FormatAmount(stepLong, false, symbol));
}

void WinPanel::SetValue(double value, bool reverse) {
    stepLong = value;
    amount->SetColor(reverse ? Qt::red : Qt::white);
    Write();
}

// From 0, three steps of 100 bring the total to 100, 200 and 300, with a pop at each.
void WinPanel::StepValue(double value) {
    stepLong += value;
    Write();
    Pop(*this, node);
}

// Other colours leave the plate as it is.
void WinPanel::SetColor(EnumColor enumColor) {
    if (enumColor == EnumColor::Yellow)
        plateSprite->SetSprite("signs/btn_glossy_yellow");
    else if (enumColor == EnumColor::Red)
        plateSprite->SetSprite("signs/btn_glossy_red");
}

void WinPanel::FadeInOut(double alpha, double duration) {
    if (IsActive())
        Animate().Fade(alpha, duration).SetEase(Ease::Linear);
}

} // namespace table
