/*
 * Passes a table's calls on to a single panel, which is kept and reused after closing, and gives
 * it the current room's limits each time it opens.
 */
#include "table/miniceme/MiniGameController.h"

#include "backend/PIO.h"

namespace table {

void MiniGameController::ShowMiniCeme(OnCallback hideCallback) {
    const RoomPtr room = backend::PIO::currentRoom;
    // Without a room there are no limits, so nothing opens and the callback is dropped unrun.
    if (!room)
        return;
    if (!miniCeme)
        miniCeme = Instantiate<MiniCeme>(node);
    miniCeme->Show(room->BetMin(), room->BetMax(), room->BuyMax(), std::move(hideCallback));
}

void MiniGameController::HideMiniCeme(bool animate) {
    if (miniCeme)
        miniCeme->Hide(0, animate);
}

void MiniGameController::ReceiveCards(const protocol::Message& message) {
    if (IsMiniCemeActive())
        miniCeme->ReceiveCards(message);
}

void MiniGameController::ReceiveGameResult(const protocol::Message& message) {
    if (IsMiniCemeActive())
        miniCeme->ReceiveGameResult(message);
}

} // namespace table
