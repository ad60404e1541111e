/*
 * Remembers what the player is being offered and shows it on whichever of two bet panels is in
 * use. Calls go to the current panel and also into the stored turn, callbacks and deadline. From
 * these Present rebuilds the other panel when SetPanelBet switches the layout, or when the player
 * sits down or stands up.
 */
#include "games/table/BetController.h"

#include "app/ui/loading/SingletonLoading.h"
#include "games/table/PanelPopups.h"

namespace games {

void BetController::OnCreated() {
    BindPanelPopups(*panelBetClassic);
    BindPanelPopups(*panelBetSimple);
    SetPanelBet(false);
}

PanelBet& BetController::Panel() const {
    return isClassicDisplay ? static_cast<PanelBet&>(*panelBetClassic) : *panelBetSimple;
}

// Zero once the deadline has passed, so a panel never gets a negative time.
double BetController::MillisecondsLeft() const {
    return std::max(0.0, deadline - Time::Now()) * 1000;
}

bool BetController::ChangeLayout(OnCallback setLayout) {
    constexpr double changeSeconds = 1;
    // Sets the flag and tests its old value in one step; the delayed callback clears it.
    if (std::exchange(isChanging, true))
        return false;
    SingletonLoading::Get().LoadEvent("Changing layout");
    After(changeSeconds, [this, setLayout] {
        Call(setLayout);
        SingletonLoading::Get().StopLoading(false);
        isChanging = false;
    });
    return true;
}

void BetController::SetPanelBet(bool isClassic) {
    // Must come before the flag changes, since Panel() would otherwise be the new panel and the
    // old one would stay visible.
    Panel().Hide();
    isClassicDisplay = isClassic;
    classicBar->SetActive(isClassic);
    Present();
}

// The panel of the new layout takes over what the old one showed: left behind in the hidden one, a turn or
// the time to get ready could not be answered, and the round would be lost to the timer.
void BetController::Present() {
    sitInfoText->SetText(seated ? QString() : SingletonLanguange::Get("Generic004"));
    if (!seated)
        return Panel().Hide();
    Panel().Show();
    Panel().SetButtonStand(true, onStand);
    Panel().ShowHideMixSwitch(onMix, onSwitch);
    if (turn) {
        // The panel gets only what remains: a turn of 15000 ms, redrawn after 4 s, goes on with
        // 11000.
        turn->milliseconds = MillisecondsLeft();
        Panel().ShowBet(*turn);
    } else if (onReady) {
        Panel().ShowReady(onReady, MillisecondsLeft());
    }
}

void BetController::Show(OnCallback standCallback) {
    seated = true;
    onStand = std::move(standCallback);
    Present();
}

void BetController::Hide() {
    seated = false;
    turn.reset();
    // The callbacks belong to the seat that was given up and must not reappear at the next one.
    onReady = onMix = onSwitch = {};
    Present();
}

void BetController::ShowBet(const BetOffer& offer) {
    turn = offer;
    deadline = Time::Now() + offer.milliseconds / 1000;
    Panel().ShowBet(offer);
}

void BetController::HideBet() {
    turn.reset();
    Panel().HideBet();
}

void BetController::ShowReady(OnCallback readyCallback, double milliseconds) {
    // Present prefers a turn over the ready button, so an old turn left here would hide the button
    // after a layout change.
    turn.reset();
    onReady = std::move(readyCallback);
    deadline = Time::Now() + milliseconds / 1000;
    Panel().ShowReady(onReady, milliseconds);
}

void BetController::HideReady() {
    onReady = {};
    Panel().HideReady();
}

void BetController::ShowToggle(const BetOffer& acting) {
    Panel().ShowToggle(acting.canCheck, acting.canCall, acting.canFold, acting.canAllIn);
}

void BetController::ShowHideMixSwitch(OnCallback mix, OnCallback swap) {
    onMix = std::move(mix);
    onSwitch = std::move(swap);
    Panel().ShowHideMixSwitch(onMix, onSwitch);
}

void BetController::ShowHideCombo(bool active, const std::vector<rules::ComboData>& comboDatas) {
    for (PanelBet* panel : {static_cast<PanelBet*>(panelBetClassic), static_cast<PanelBet*>(panelBetSimple)})
        games::ShowHideCombo(*panel, active, comboDatas);
}

} // namespace games
