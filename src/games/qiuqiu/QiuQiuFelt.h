#pragma once

// The felt in either of its two layouts, simple and classic: where the table's base lies, which betting panel
// shows, and where the tiles of a turn go.

#include "games/table/BetController.h"
#include "games/table/DominoHands.h"

namespace games {

class QiuQiuFelt : public Component {
public:
    using Component::Component;

    void Lay(EnumLayout layout);

private:
    Ref<DominoHands> tiles = BindSelf();
    Ref<BetController> betController = Bind("betController");
    Ref<Node> tableBase = Bind("tableBase");
    Ref<Node> tableBaseSimple = Bind("tableBaseSimple");
    Ref<Node> tableBaseClassic = Bind("tableBaseClassic");
};

} // namespace games
