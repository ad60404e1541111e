#pragma once

// Gained experience or points, which spin in over a seat or a guest, stay a while and fade.

#include "table/objects/common/Objects.h"

namespace table {

class FlyUp : public Label {
public:
    using Label::Label;

    static bool IsExperience(const QString& valueType) { return valueType == "XP"; }

    // False, and nothing happens, while the last one is still showing. `rise` is in pixels.
    bool Show(double value, const QString& valueType, double rise = 0);
    void Cancel();

private:
    Sequence flight;
};

} // namespace table
