#pragma once

// One chip. Chips are decoration: the amount is carried by the label of the stack that they land on.

#include "table/objects/common/Objects.h"

namespace table {

class Chip : public Component {
public:
    static constexpr auto Template = "table/objects/chips/Chip.qml";
    using Component::Component;

    void SetSprite(const Sprite& face) { sprite->SetSprite(face); }
    void SetSortingOrder(int order) { sprite->SetSortingOrder(order); }
    void SetSortingLayer(EnumOrderLayer layer) { sprite->SetSortingLayer(layer); }

    // The pool calls this on a chip that comes back.
    void Reset() {
        inRewardFlight = false;
        node.SetAlpha(1);
        SetSortingLayer(EnumOrderLayer::ChipTable);
    }

    // The chip's place in the batch that it moves with, from 0.
    int Idx = 0;
    // Such a chip is not part of the round, and outlasts its reset.
    bool inRewardFlight = false;

private:
    Ref<SpriteNode> sprite = BindSelf();
};

} // namespace table
