/*
 * Runs the dealer's speech bubble, which remarks and countdowns share. A new remark and a
 * countdown both end the tweens in progress, so the pending close of an older remark cannot shut
 * the bubble they have taken over. Closing shrinks the bubble to nothing and empties its label,
 * which is the state the next opening grows from.
 */
#include "table/objects/scenery/Dealer.h"

namespace table {

namespace {
constexpr double BubbleSeconds = 0.2;
constexpr int DealerImages = 3;
} // namespace

void Dealer::OnCreated() {
    countDown->SetParts({.countdownText = dealerText});
    HideDealerPanel();
}

void Dealer::SetDealerImage(int idx) {
    if (idx >= 1 && idx <= DealerImages)
        dealerSprite->SetSprite("dealers/dealergirl" + ToText(idx));
}

void Dealer::ShowHideText(const QString& text, double hideInSecond) {
    if (text.isEmpty()) {
        KillOwnTweens();
        Animate(bgText).Scale(0, BubbleSeconds).SetEase(Ease::InBack).OnComplete([this] {
            HideDealerPanel();
        });
        return;
    }
    // The exchange stores the new text while comparing it with the old. Closing leaves lastText
    // alone, so a repeated remark stays unsaid until a different one has come between.
    if (std::exchange(lastText, text) == text)
        return;

    HideDealerPanel();
    dealerText->SetText(text);
    bgText->SetActive(true);
    Animate(bgText).Scale(1, BubbleSeconds).SetEase(Ease::OutBack);
    // The wait includes the opening: a remark of 2 seconds starts to close after 2.2.
    if (hideInSecond > 0)
        Animate().Wait(BubbleSeconds + hideInSecond).OnComplete([this] { ShowHideText({}); });
}

void Dealer::HideDealerPanel() {
    KillOwnTweens();
    bgText->SetActive(false);
    bgText->SetScale(0);
    dealerText->SetText({});
}

void Dealer::StartCountDown(double sec, const QString& text, bool tickSound, OnCallback onStart,
                            OnCallback onComplete) {
    KillOwnTweens();
    bgText->SetScale(1);
    bgText->SetActive(true);
    countDown->InitSecond(sec - 1, text);
    const auto onStop = [this, onComplete] {
        HideDealerPanel();
        Call(onComplete);
    };
    countDown->StartCountDown(
        {.onTimerStart = std::move(onStart), .onTimerStop = onStop, .tickSound = tickSound});
}

void Dealer::StopCountDown(const QString& text) {
    if (countDown->IsCounting())
        countDown->StopCountDown(text);
}

} // namespace table
