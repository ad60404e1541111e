// The end of a game: the hands that are left are opened with their price, the winner is celebrated, and the
// chips go to the winner; the table's cards and chips draw it.

#include "games/cus/CusController.h"

namespace games::cus {

void CusController::HandleOpen(const Open& open) {
    cards->Reveal(open);
}

void CusController::HandleWin(const Win& win) {
    money->Pay(win);
}

void CusController::HandleFinish() {
    cards->GatherOpened();
    money->ShowResults();
}

} // namespace games::cus
