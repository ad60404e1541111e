#include "games/baccarat/PanelScore.h"

#include "table/popups/social/chat/PopupChatMobile.h"
#include "table/popups/social/friends/PanelSocial.h"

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
}

// The template lays the panel out of sight.
void PanelScore::OnStart() {
    AddListeners();
    DrawClosed();
}

// The button only opens the panel; a tap anywhere else closes it, once it is in.
void PanelScore::AddListeners() {
    RemoveListeners();
    buttonRoomInfo->onClick.Set(this, [this] { Show(); });
}

void PanelScore::RemoveListeners() {
    buttonBase->onClick.Clear();
    buttonRoomInfo->onClick.Clear();
}

void PanelScore::Show() {
    Animate(container)
        .Property("x", ShownX, SlideSeconds)
        .OnStart([this] {
            DrawOpen();
            buttonBase->SetActive(true);
        })
        .OnComplete([this] {
            // A tap on the button while the panel slid out sends it back in, and the end of the slide out
            // has meanwhile taken the backdrop away and put the panel under the others: open, it needs both
            // again, or a tap beside it would reach the table through it.
            DrawOpen();
            buttonBase->SetActive(true);
            isHiding = false;
            buttonBase->onClick.Set(this, [this] { Hide(); });
        });
}

void PanelScore::Hide(OnCallback hideCallback) {
    if (isHiding) {
        if (hideCallback)
            hideCallback();
        return;
    }
    Animate(container).Property("x", HiddenX, SlideSeconds).OnComplete([this, hideCallback] {
        DrawClosed();
        isHiding = true;
        buttonBase->onClick.Clear();
        buttonBase->SetActive(false);
        if (hideCallback)
            hideCallback();
    });
}

void PanelScore::DrawOpen() {
    if (PIO::isMobile)
        DrawNextTo(PopupChatMobile::Instance.Get(), 1);
    else if (PIO::isWeb)
        DrawNextTo(PanelSocial::Instance.Get(), 1);
}

void PanelScore::DrawClosed() {
    DrawNextTo(PanelSocial::Instance.Get(), -1);
}

void PanelScore::DrawNextTo(const Component* other, int step) {
    const auto* drawn = other ? dynamic_cast<const Canvas*>(&other->node) : nullptr;
    if (!drawn)
        return;
    canvas->SetSortingLayer(drawn->SortingLayer());
    canvas->SetSortingOrder(drawn->SortingOrder() + step);
}

} // namespace games
