#pragma once

// The floor under the table, patterned and tinted by the room's level.

#include "app/util/ColorUtil.h"
#include "table/objects/common/Objects.h"

namespace table {

class Carpet : public Component, public SceneObject<Carpet> {
public:
    static constexpr auto Template = "table/objects/scenery/Carpet.qml";
    using Component::Component;

    void SetCarpet(int level) {
        constexpr int topLevel = 9;
        carpetTile->SetSprite("table/carpet" + ToText(std::clamp(level, 0, topLevel)));
        carpetTile->SetColor(ColorUtil::GetCarpetColor(level));
    }

private:
    Ref<Image> carpetTile = Bind("carpetTile");
};

} // namespace table
