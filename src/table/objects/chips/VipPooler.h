#pragma once

// The cards that stand for VIP days in a reward flight, and the scene's pool of them.

#include "table/objects/common/Objects.h"

namespace table {

class VipCard : public Component {
public:
    static constexpr auto Template = "table/objects/chips/VipCard.qml";
    using Component::Component;

    void SetSortingOrder(int order) { cardSprite->SetSortingOrder(order); }

private:
    Ref<SpriteNode> cardSprite = BindSelf();
};

class VipPooler : public ScenePool<VipPooler, VipCard> {
public:
    explicit VipPooler(Node& node) : ScenePool(node, "vip_", "vip") {}
};

} // namespace table
