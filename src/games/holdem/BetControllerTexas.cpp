/*
 * Drives the seated player's panel through a hand. ShowBet gives each allowed button its action, a
 * tap goes through OnBet to the room, and HideBet takes the buttons and the timer away again. The
 * betting and toggle controls work only on mobile, while the hand display has no such condition.
 * SetHand gathers cards from call to call and works out the best hand from all of them, so
 * ResetHand has to come between two hands.
 */
#include "games/holdem/BetControllerTexas.h"

#include "app/util/Util.h"
#include "games/table/PanelPopups.h"
#include "protocol/tables/Holdem.h"
#include "table/base/OwnSeat.h"

using namespace protocol::literals;

namespace games {

namespace {

// The handler is set with the panel as its owner, the same one that RemoveBetListeners passes to
// clear it. The action and value are copied, since the offer may be gone by the time of the tap.
void Bet(BetControllerTexas& panel, Button& button, EnumTexasBet enumBet, double value) {
    button.onClick.Set(&panel, [&panel, enumBet, value] { panel.OnBet(enumBet, value); });
}

} // namespace

void BetControllerTexas::OnCreated() {
    BindEmojiPicker(*toggleEmoji);
    SetButtonStand(false);
    ResetHand();
    SetActive(false);
}

void BetControllerTexas::AddPlayer(OnCallback standCallback) {
    // What an earlier sitting left behind is cleared before the panel becomes active, so none of
    // it shows to the new player.
    HideBet();
    HideToggle();
    ResetToggle();
    toggleEmoji->SetOn(false);
    toggleEmoji->SetActive(true);
    SetButtonStand(true, std::move(standCallback));
    ResetHand();
    SetActive(true);
}

void BetControllerTexas::RemovePlayer() {
    if (!PIO::isMobile)
        return;
    HideBet();
    HideToggle();
    ResetToggle();
    toggleEmoji->SetOn(false);
    SetButtonStand(false);
    ResetHand();
    SetActive(false);
}

void BetControllerTexas::SetButtonStand(bool visible, OnCallback standCallback) {
    if (!PIO::isMobile)
        return;
    // Hiding the button also drops the stand callback, so the one given for an earlier sitting is
    // not kept.
    buttonStand->onClick.Set(this, visible ? std::move(standCallback) : OnCallback{});
    buttonStand->SetActive(visible);
}

QString BetControllerTexas::GetLabel(const QString& label, double value) {
    // QChar(10) is a line feed: the amount stands on a second line under the label.
    return label + QChar(10) + Util::FormatChip(value);
}

void BetControllerTexas::ShowBet(const BetOffer& offer) {
    if (!PIO::isMobile)
        return;
    HideToggle();
    // The old actions go first, so a button that this offer does not allow keeps none from an
    // earlier turn.
    RemoveBetListeners();
    buttonCheck->SetActive(offer.canCheck);
    buttonRaise->SetActive(offer.canRaise);
    buttonCall->SetActive(offer.canCall);
    buttonAllIn->SetActive(offer.canAllIn);
    buttonFold->SetActive(offer.canFold);
    // The caption tells all that a raise puts in; the room is sent the raise alone.
    if (offer.canCheck)
        Bet(*this, *buttonCheck, EnumTexasBet::Check, 0);
    if (offer.canRaise) {
        // With a minRaise of 400 and a callValue of 200 the caption shows 600, and the tap sends
        // 400.
        buttonRaise->SetText(GetLabel("RAISE", offer.minRaise + offer.callValue));
        Bet(*this, *buttonRaise, EnumTexasBet::Raise, offer.minRaise);
    }
    if (offer.canCall) {
        buttonCall->SetText(GetLabel("CALL", offer.callValue));
        Bet(*this, *buttonCall, EnumTexasBet::Call, 0);
    }
    if (offer.canAllIn) {
        buttonAllIn->SetText(GetLabel("ALLIN", offer.inHand));
        Bet(*this, *buttonAllIn, EnumTexasBet::AllIn, 0);
    }
    if (offer.canFold)
        Bet(*this, *buttonFold, EnumTexasBet::Fold, 0);
    betPanel->SetActive(true);
    userTimer->SetTimer(true, offer.milliseconds);
}

void BetControllerTexas::HideBet() {
    if (!PIO::isMobile)
        return;
    RemoveBetListeners();
    betPanel->SetActive(false);
    userTimer->SetTimer(false);
}

void BetControllerTexas::RemoveBetListeners() {
    for (Button* button :
         {buttonFold.Get(), buttonCheck.Get(), buttonCall.Get(), buttonRaise.Get(), buttonAllIn.Get()})
        button->onClick.Set(this, {});
}

void BetControllerTexas::ShowToggle() {
    if (!PIO::isMobile || togglePanel->IsShowing())
        return;
    // The toggles take over the stored choices before they appear. Panels already showing return
    // above and are left as they are.
    togglePanel->SyncToFlags();
    togglePanel->ShowToggle(true, true, true, true);
}

void BetControllerTexas::ResetToggle() {
    // The choices are forgotten on every platform; only the toggles that mirror them are mobile's.
    OwnSeat::ForgetChoices();
    if (PIO::isMobile)
        togglePanel->SyncToFlags();
}

void BetControllerTexas::OnBet(EnumTexasBet enumBet, double value) {
    PIO::Send<protocol::holdem::Bet>("action"_f = int(enumBet), "raise"_f = value);
    // Hiding the panel removes the button handlers too, so on mobile a second tap sends no second
    // answer.
    HideBet();
}

void BetControllerTexas::SetHand(const rules::Cards& userCards, const rules::Cards& tableCards) {
    for (const Ref<Image>& card : handCards)
        card->SetActive(false);
    handRankText->SetActive(false);
    handPanel->SetActive(false);
    rm.clear();
    crm.clear();
    // Only newly dealt cards may be passed in, as they join those already held: after a flop of
    // three, the turn is passed as one card and tb then holds four. Passing the whole board again
    // would count its cards twice.
    us.insert(us.begin(), userCards.begin(), userCards.end());
    tb.insert(tb.begin(), tableCards.begin(), tableCards.end());
    rm = tb;
    rm.insert(rm.end(), us.begin(), us.end());
    if (rm.empty())
        return;
    handRank = rules::CardUtilRm::GetHandRank(rm);
    // Without a rank the hand stays hidden, as it was left above, though HandRank() then holds a
    // value whose rankEnum is None.
    if (handRank->rankEnum == rules::EnumHandRank::None)
        return;
    crm = handRank->rankCards;
    SetCards();
    handRankText->SetText(QString::fromUtf8(rules::HandRankName(handRank->rankEnum)));
    handRankText->SetActive(true);
    handPanel->SetActive(true);
}

void BetControllerTexas::SetCards() {
    // Stops at the shorter of the two lists. Images beyond the hand's cards stay hidden, since
    // SetHand has switched them all off.
    for (std::size_t i = 0; i < crm.size() && i < handCards.size(); ++i) {
        handCards[i]->SetSprite("cards/" + QString::fromStdString(rules::CardUtilRm::GetCardName(crm[i])));
        handCards[i]->SetActive(true);
    }
}

void BetControllerTexas::ResetHand() {
    for (const Ref<Image>& card : handCards)
        card->SetActive(false);
    handRank.reset();
    handRankText->SetText({});
    handRankText->SetActive(false);
    handPanel->SetActive(false);
    us.clear();
    tb.clear();
    rm.clear();
    crm.clear();
}

} // namespace games
