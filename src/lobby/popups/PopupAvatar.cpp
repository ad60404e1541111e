/*
 * Opens the chooser with one pooled cell per picture, marks and scrolls to the current one, then
 * reports choices.
 */
#include "lobby/popups/PopupAvatar.h"

namespace lobby {

void PopupAvatar::Select(int currentIndex, std::function<void(int index)> onChangeAvatar) {
    if (IsShowing())
        return;
    Open();
    for (int idx = 0; idx < Avatars::Count; ++idx) {
        AvatarItem& cell = cells.GetPooledItem(scrollRect->content);
        cell.idx = idx;
        cell.image->Show(User::Instance ? User::Instance->connectId : QString(), idx);
        // An index outside the range switches no cell on.
        cell.SetOnSilently(idx == currentIndex);
        cell.SetActive(true);
        toggleGroup->Init(cell);
    }
    if (Toggle* current = toggleGroup->Active())
        scrollRect->ScrollTo(*current);
    // Set after the cells are filled, so preparing them does not reach this caller.
    toggleGroup->OnChange.Set(
        this, [onChangeAvatar](Toggle& cell) { Call(onChangeAvatar, static_cast<AvatarItem&>(cell).idx); });
}

} // namespace lobby
