#pragma once

// The table's cloth and rail. Place it as `Felt { id: felt }` after `import games.table`.

#include "games/table/Games.h"

namespace games {

class Felt : public Component {
public:
    using Component::Component;

    // The rail and the cloth's pattern follow the status; the cloth takes the colour.
    void Dress(EnumRoomStatus status, const QColor& color);

    const Ref<SpriteNode> tablePlain = Bind("tablePlain");
    const Ref<SpriteNode> tableBorder = Bind("tableBorder");
};

} // namespace games
