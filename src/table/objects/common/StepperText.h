#pragma once

// A label for an amount that changes: it keeps the value, steps it, and pops at each step. Attach it to any
// item with a `text`; one that also has a `gradient` is coloured by sign.

#include "table/objects/common/Objects.h"

#include <QDateTime>

namespace table {

class StepperText : public Label {
public:
    using Label::Label;

    void SetSymbol(const QString& value) { symbol = value; }

    // `formatChip` chooses the short form, such as 1.5K.
    void SetValue(double value, bool formatChip = false);
    void StepValue(double value, bool formatChip = false, bool setColor = false);
    void StepReverse(double value, bool formatChip = false, bool setColor = false);
    // Shows a value without keeping it.
    void PunchValue(double value, bool formatChip, bool setColor, OnCallback onComplete = {});
    void PunchText(const QString& text, bool reverse);
    // Also shows the label, fully opaque.
    void SetText(const QString& text);
    void SetGradient(bool reverse);
    void Punch(OnCallback onComplete = {});
    // At once when there is no delay.
    void Hide(double fadeDelay = 0, double fadeDuration = 0);

    // The time left until a date.
    void SetValue(const QDateTime& value);
    void SetDate(const QDateTime& targetTime);
    void StepDate(int days);

private:
    QString Written(double value, bool formatChip) const;

    double stepLong = 0;
    QString symbol;
    QDateTime stepDate;
    Tween fade;
};

} // namespace table
