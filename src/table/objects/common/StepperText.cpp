/*
 * Keeps an amount and a date, and writes them to the label with a pop on each step. Stepping adds
 * to the kept amount and passes through SetText, which also brings back a label that is fading or
 * hidden; SetValue writes the text alone and leaves fade and visibility as they are.
 */
#include "table/objects/common/StepperText.h"

#include "app/util/DateUtil.h"
#include "app/util/Util.h"

namespace table {

namespace {
// A fade as long as this steps: its steepest change over an ambient step is at most four hundredths, which
// does not show.
constexpr double SteppedFadeSeconds = 2.5;
} // namespace

QString StepperText::Written(double value, bool formatChip) const {
    return Util::FormatAmount(value, formatChip, symbol);
}

void StepperText::SetValue(double value, bool formatChip) {
    stepLong = value;
    Label::SetText(Written(value, formatChip));
}

void StepperText::StepValue(double value, bool formatChip, bool setColor) {
    stepLong += value;
    PunchValue(stepLong, formatChip, setColor);
}

void StepperText::StepReverse(double value, bool formatChip, bool setColor) {
    StepValue(-value, formatChip, setColor);
}

void StepperText::PunchValue(double value, bool formatChip, bool setColor, OnCallback onComplete) {
    // Without setColor a negative value still gets the gradient of a won amount.
    SetGradient(setColor && value < 0);
    SetText(Written(value, formatChip));
    Punch(std::move(onComplete));
}

void StepperText::PunchText(const QString& text, bool reverse) {
    SetGradient(reverse);
    SetText(text);
    Punch();
}

void StepperText::SetText(const QString& text) {
    // A fade left running would go on to dim the new text and then hide the label.
    fade.Kill();
    Label::SetText(text);
    node.SetAlpha(1);
    SetActive(true);
}

void StepperText::SetGradient(bool reverse) {
    // Items without a gradient property keep their own colour.
    if (node.Object().property("gradient").isValid())
        Label::SetGradient(AmountGradient(reverse));
}

void StepperText::Punch(OnCallback onComplete) {
    SetActive(true);
    Pop(*this, node).OnComplete(std::move(onComplete));
}

void StepperText::Hide(double fadeDelay, double fadeDuration) {
    fade.Kill();
    // Without a delay the duration is ignored too, and nothing fades.
    if (fadeDelay <= 0)
        SetActive(false);
    else
        fade = Animate()
                   .Fade(0, fadeDuration)
                   .SetDelay(fadeDelay)
                   .SetSteps(fadeDuration >= SteppedFadeSeconds ? AmbientSteps : 0)
                   .OnComplete([this] { SetActive(false); });
}

void StepperText::SetValue(const QDateTime& value) {
    // Kept for StepDate to add days to; SetDate alone would only show the time left.
    stepDate = value;
    SetDate(value);
}

void StepperText::SetDate(const QDateTime& targetTime) {
    const qint64 left = DateUtil::SecondsUntil(targetTime);
    Label::SetText(DateUtil::DayPart(left) + DateUtil::ClockPart(left));
}

void StepperText::StepDate(int days) {
    SetValue(stepDate.addDays(days));
    Punch();
}

} // namespace table
