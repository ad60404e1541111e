/*
 * Runs the player's controls through three states that exclude each other: the turn buttons, the
 * ready button and the early toggles. Entering one hides the other two. The turn and ready states
 * share one timer, which their hide methods stop, so it has to be started after those calls.
 * `offer` keeps the current turn's amounts for the slider and the raise button.
 */
#include "table/objects/betting/PanelBet.h"

#include "backend/PIO.h"
#include "protocol/tables/QiuQiu.h"
#include "table/base/OwnSeat.h"

#include <cmath>

namespace table {

using backend::PIO;
using namespace protocol::literals;

namespace {

namespace wire = protocol::qiuqiu;

// `action` is tested before it is moved from; an empty one hides the button and also replaces the
// old action.
void ShowWithAction(PanelBet& panel, Button& button, OnCallback action) {
    button.SetActive(bool(action));
    button.onClick.Set(&panel, std::move(action));
}

} // namespace

// Never below the smallest raise: the room raises a smaller amount to it, and the player would bet more than
// the panel showed.
double RaiseAt(const BetOffer& offer, double position) {
    // With 1000 in hand, 200 to call and a minimum of 100, position 0.5 gives (1000 - 200) * 0.5 =
    // 400, position 0.05 gives 40 and so 100, and position 1 gives the whole 1000.
    if (position >= 1)
        return offer.inHand;
    return std::max(offer.minRaise, std::nearbyint((offer.inHand - offer.callValue) * position));
}

template <const protocol::MessageSpec& Spec, class... Values>
void PanelBet::Answer(const Values&... values) {
    PIO::Send<Spec>(values...);
    HideBet();
}

void PanelBet::OnCreated() {
    buttonFold->onClick.Set(this, [this] { OnFold(); });
    buttonCheck->onClick.Set(this, [this] { Answer<wire::Check>(); });
    buttonCall->onClick.Set(this, [this] { Answer<wire::Call>(); });
    buttonRaise->onClick.Set(
        this, [this] { Answer<wire::Raise>("raise"_f = RaiseAt(offer, scrollbarRaise->Value())); });
    buttonAllIn->onClick.Set(this, [this] { OnAllIn(); });
    buttonAllIn2->onClick.Set(this, [this] { OnAllIn(); });
    scrollbarRaise->onValueChanged.Set(this, [this](double position) {
        const bool allIn = position >= 1;
        // The label shows the call and the raise together, while the raise button sends the raise
        // alone: 200 + 400 reads 600 and sends 400. At the top the stack already includes the
        // call, so nothing is added.
        WriteRaise(allIn ? offer.inHand : offer.callValue + RaiseAt(offer, position), allIn);
    });
    SetButtonStand(false);
    Hide();
}

void PanelBet::OnFold() {
    OwnSeat::SetInRound(false);
    PIO::Send<wire::Fold>();
    // In other games outside the web build the panel stays up after a fold until another call
    // hides it.
    if (PIO::LastGameType == EnumGameType::QiuQiu || PIO::isWeb)
        HideBet();
}

void PanelBet::OnAllIn() {
    OwnSeat::SetAllIn(true);
    Answer<wire::AllIn>();
}

// Hide first clears what an earlier round left; the table then calls for the controls it needs.
void PanelBet::Show() {
    Hide();
    ShowHideMixSwitch({}, {});
    buttonCardMode->SetActive(PIO::LastGameType == EnumGameType::QiuQiu);
    RefreshCardMode();
    SetActive(SuitsBuild());
}

void PanelBet::Hide() {
    HideBet();
    HideReady();
    HideToggle();
    // HideToggle alone keeps the player's early choice, as ShowBet needs at each turn; only a full
    // Hide switches it off as well.
    ResetToggle();
    toggleEmoji->SetOn(false);
    SetActive(false);
}

void PanelBet::RefreshCardMode() {
    buttonCardMode->SetText(EnumName(PIO::selectedCardMode));
}

void PanelBet::SetButtonStand(bool visible, OnCallback standCallback) {
    buttonStand->SetActive(visible);
    buttonStand->onClick.Set(this, std::move(standCallback));
}

void PanelBet::ShowBet(const BetOffer& turn) {
    HideReady();
    HideToggle();
    // Stored before the buttons are written, because WriteTurn reads the amounts from here.
    offer = turn;
    Offer(*buttonFold, offer.canFold);
    Offer(*buttonCheck, offer.canCheck);
    Offer(*buttonCall, offer.canCall);
    Offer(*buttonRaise, offer.canRaise);
    Offer(*buttonAllIn, offer.canAllIn);
    buttonAllIn2->SetActive(false);
    scrollbarRaise->SetActive(offer.canRaise);
    // Silent, so that the slider's handler does not overwrite the captions; WriteTurn writes those
    // for the lowest position.
    scrollbarRaise->SetValueSilently(0);
    WriteTurn();
    betPanel->SetActive(true);
    userTimer->SetTimer(true, offer.milliseconds);
}

void PanelBet::HideBet() {
    userTimer->SetTimer(false);
    betPanel->SetActive(false);
}

void PanelBet::ShowReady(OnCallback readyCallback, double milliseconds) {
    HideBet();
    HideToggle();
    ShowWithAction(*this, *buttonReady, [this, readyCallback] {
        Call(readyCallback);
        HideReady();
    });
    userTimer->SetTimer(true, milliseconds);
}

void PanelBet::HideReady() {
    userTimer->SetTimer(false);
    buttonReady->SetActive(false);
}

void PanelBet::ShowToggle(bool canCheck, bool canCall, bool canFold, bool canAllIn) {
    // Showing toggles imply that the turn and ready buttons are already away, since ShowBet and
    // ShowReady both hide the toggles first.
    if (togglePanel->IsShowing())
        return;
    // In both layouts the toggles take the place of the turn and ready buttons, which would otherwise lie
    // under them, still bound, while another player acts.
    HideBet();
    HideReady();
    togglePanel->ShowToggle(canCheck, canCall, canFold, canAllIn);
}

void PanelBet::ShowHideMixSwitch(OnCallback onMix, OnCallback onSwitch) {
    ShowWithAction(*this, *buttonMix, std::move(onMix));
    ShowWithAction(*this, *buttonSwitch, std::move(onSwitch));
}

} // namespace table
