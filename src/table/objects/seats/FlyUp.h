#pragma once

// Gained experience or points, which spin in over a seat or a guest, stay a while and fade.

#include "table/objects/common/Objects.h"

namespace table {

class FlyUp : public Label {
public:
    using Label::Label;

    static constexpr double EntranceSeconds = 0.5;

    static bool IsExperience(const QString& valueType) { return valueType == "XP"; }

    // How long a gain of that kind stays up, from its entrance to the end of its fade.
    static double Seconds(const QString& valueType);

    // False, and nothing happens, while the last one is still showing. `rise` is in pixels.
    bool Show(double value, const QString& valueType, double rise = 0);
    void Cancel();

private:
    Sequence flight;
};

} // namespace table
