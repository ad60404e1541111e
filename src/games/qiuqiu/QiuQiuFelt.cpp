/*
 * Switches the betting panel, table base and turn position together, so that all three match the
 * given layout.
 */
#include "games/qiuqiu/QiuQiuFelt.h"

namespace games {

void QiuQiuFelt::Lay(EnumLayout layout) {
    const bool classic = layout == EnumLayout::classic;
    betController->SetPanelBet(classic);
    tableBase->SetPosition((classic ? tableBaseClassic : tableBaseSimple)->Position());
    tiles->posTurn->node.SetPosition(betController->PosTurn().Position());
}

} // namespace games
