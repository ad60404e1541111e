#include "games/baccarat/PanelScore.h"

namespace games {

namespace {

constexpr double SlideSeconds = 0.5;
// Of the panel's left edge, in pixels: its width is 420, and it stops short of the column of buttons on the
// right edge, its own among them, so that they stay in sight and in reach.
constexpr double ShownX = 1280 - 70 - 420;
constexpr double HiddenX = 1280 + 10;

} // namespace

void ScoreList::AddScore(const std::vector<EnumBaccaratBet>& listBet) {
    if (Count() > MaxRows) {
        pool.ResetItem(*rows.front());
        rows.pop_front();
    }
    BaccaratScoreItem& row = pool.GetPooledItem();
    row.node.SetAsLastSibling();
    row.SetValue(listBet);
    row.SetActive(true);
    rows.emplace_back(row);
    ScrollToBottom();
}

void PanelScore::OnCreated() {
    buttonBase->SetActive(false);
    // The button only opens it; a tap anywhere else closes it.
    buttonRoomInfo->onClick.Set(this, [this] { Show(); });
    buttonBase->onClick.Set(this, [this] { Hide(); });
}

void PanelScore::Show() {
    if (!isHiding)
        return;
    buttonBase->SetActive(true);
    Animate(container).Property("x", ShownX, SlideSeconds).OnComplete([this] { isHiding = false; });
}

void PanelScore::Hide(OnCallback hideCallback) {
    if (isHiding) {
        if (hideCallback)
            hideCallback();
        return;
    }
    isHiding = true;
    Animate(container).Property("x", HiddenX, SlideSeconds).OnComplete([this, hideCallback] {
        buttonBase->SetActive(false);
        if (hideCallback)
            hideCallback();
    });
}

} // namespace games
