// The end of a game: the hands that are left are opened with their price, the winner is celebrated, and the
// chips go to the winner; the table's cards and chips draw it.

#include "games/cus/CusController.h"

namespace games::cus {

// The upper seats' opened rows reach under the felt's lettering, which gives way to them until they are
// gathered.
void CusController::ShowPrint(bool visible) {
    constexpr double fadeSeconds = 0.4;
    if (tableLogo)
        Animate(tableLogo->node).Fade(visible ? 1 : 0, fadeSeconds);
}

void CusController::HandleOpen(const Open& open) {
    ShowPrint(false);
    cards->Reveal(open);
}

void CusController::HandleWin(const Win& win) {
    money->Pay(win);
}

void CusController::HandleFinish() {
    ShowPrint(true);
    cards->GatherOpened();
    money->ShowResults();
}

} // namespace games::cus
