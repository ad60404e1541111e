#pragma once

// Flies chips or VIP cards that change hands outside the betting, over every popup, while the labels at
// both ends count. It only shows: it changes no balance and sends nothing.

#include "table/objects/chips/ChipPooler.h"
#include "table/objects/chips/VipPooler.h"
#include "table/objects/common/StepperText.h"

namespace table {

class ChipVipDrawer : public Component, public SceneObject<ChipVipDrawer> {
public:
    // One end of a chip flight, with the label that counts there, if any.
    struct End {
        End(NodeRef object, StepperText* text = nullptr, double startValue = 0, double endValue = 0)
            : object(object.node), text(text), startValue(startValue), endValue(endValue) {}

        Ref<Node> object;
        Ref<StepperText> text;
        double startValue;
        double endValue;
    };

    using Component::Component;

    bool IsAnimating() const { return chipFlight.IsActive() || vipFlight.IsActive(); }

    // Each first finishes a running flight of its kind, callback and all.
    void DrawChipFromToObject(EnumRoomStatus status, double value, int chipCount, const End& source,
                              const End& target, OnCallback onCompleted = {});
    // The player's VIP period must not include the days yet.
    void DrawProfileVip(int days, NodeRef startObject, NodeRef endObject, OnCallback onCompleted = {});
    // Lands the running chip flight at once.
    void FinishChips();

private:
    void PlayUnlessFinishing(EnumSound sound) const;

    Sequence chipFlight;
    Sequence vipFlight;
    bool finishing = false;
};

} // namespace table
