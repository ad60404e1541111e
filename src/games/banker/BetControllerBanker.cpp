/*
 * Runs a player's controls at a banker table and turns clicks into protocol messages. AddPlayer,
 * AddSit, RemoveSit and RemovePlayer move the panel between being in the room, seated and gone,
 * while ShowBet and ShowReady open the two timed prompts. The prompts share userTimer and replace
 * each other, so each closes the other before it starts the clock. The stack in inHand and the
 * banker minimum in buyDealer belong together, since a change of either goes through SetBuyDealer,
 * which sets the marks beside the banker switch.
 */
#include "games/banker/BetControllerBanker.h"

#include "app/util/Util.h"
#include "games/banker/PopupBandar.h"
#include "protocol/tables/Banker.h"
#include "table/popups/PopupBuyShop.h"

using namespace protocol::literals;

namespace games {

namespace {

constexpr double BetStatSeconds = 3;

bool Connected() {
    return PIO::gameConnection && PIO::gameConnection->Connected();
}

} // namespace

void BetControllerBanker::OnCreated() {
    BindEmojiPicker(*toggleEmoji);
    btnBuy->onClick.Set(this, [this] { PopupManager::Get<PopupBandar>().ShowBuy(-1); });
    btnMin->onClick.Set(this, [this] { CashOut(); });
    switchDealer->onValueChanged.Set(this, [this](bool on) { SwitchDealerChange(on); });
    switchPirit->onValueChanged.Set(this, [this](bool on) { SwitchPiritChange(on); });
    btnCheck->onClick.Set(this, [this] {
        // HideBet comes before the send, so the callback left by ShowBet has run by the time the
        // choice goes out.
        HideBet();
        PIO::Send<protocol::banker::PlaceBet>("choice"_f = 0);
    });
    // Choice 0 is the check and 5 is all in, so the four amounts take 1 to 4: the button at index
    // 2 sends 3. The loop variable is captured by value because the handler outlives the loop.
    for (int bet = 0; bet < 4; ++bet)
        btnBets[bet]->SetListeners([this, bet] {
            HideBet();
            PIO::Send<protocol::banker::PlaceBet>("choice"_f = bet + 1);
        });
    btnAllIn->onClick.Set(this, [this] {
        HideBet();
        PIO::Send<protocol::banker::PlaceBet>("choice"_f = 5);
    });
    RemovePlayer();
    betStat->SetActive(false);
}

// Bandar QiuQiu's panel starts over with every table state; Bandar Ceme's keeps a seated player's controls.
void BetControllerBanker::AddPlayer() {
    toggleEmoji->SetActive(true);
    userTimer->SetTimer(false);
    fadeStat.Kill();
    betStat->SetActive(false);
    if (!ceme) {
        HideBet();
        HideReady();
        HideMixSwitch();
        btnStand->SetActive(false);
        playerProfile->SetActive(false);
        dealerPanel->SetActive(false);
    }
    SetActive(true);
}

void BetControllerBanker::AddSit(double ih, double value, OnCallback standCallback) {
    seated = true;
    btnStand->onClick.Set(this, std::move(standCallback));
    btnStand->SetActive(true);
    playerProfile->SetActive(true);
    dealerPanel->SetActive(true);
    piritPanel->SetActive(ceme);
    switchDealer->SetOnSilently(false);
    switchPirit->SetOnSilently(false);
    switchPirit->SetInteractable(true);
    // The stack goes in before the minimum: SetBuyDealer compares the two and would otherwise
    // judge the new minimum by the old stack.
    SetInHand(ih);
    SetBuyDealer(value);
    HideBet();
    HideReady();
}

void BetControllerBanker::RemoveSit() {
    // Cleared first, because HideMixSwitch would bring playerProfile back on a phone while seated
    // is still set.
    seated = false;
    SetInHand(0);
    btnStand->SetActive(false);
    playerProfile->SetActive(false);
    dealerPanel->SetActive(false);
    piritPanel->SetActive(false);
    HideBet();
    HideReady();
    HideMixSwitch();
    userTimer->SetTimer(false);
}

void BetControllerBanker::RemovePlayer() {
    RemoveSit();
    toggleEmoji->SetOn(false);
    toggleEmoji->SetActive(false);
}

void BetControllerBanker::SetInHand(double value) {
    inHand = value;
    playerChips->SetText("$" + Util::FormatNumber(value));
    // The same minimum goes in again only to refresh the marks; being unchanged, it sends nothing.
    SetBuyDealer(buyDealer);
}

void BetControllerBanker::SetBuyDealer(double value) {
    if (value != buyDealer) {
        buyDealer = value;
        dealerLabel->SetText(SingletonLanguange::Get("DEALER") + " " + Util::FormatChip(value));
        // With 300 on the table, a minimum raised from 200 to 500 withdraws the request for the
        // bank; a repeated 500 does not send it again.
        if (seated && inHand < value)
            PIO::Send<protocol::banker::AskBank>(false);
    }
    okImage->SetActive(buyDealer <= inHand);
    noImage->SetActive(inHand < buyDealer);
    switchDealer->SetInteractable(buyDealer > 0);
}

// A request, not the state: the switch goes back until the room answers.
void BetControllerBanker::SwitchDealerChange(bool on) {
    if (on) {
        switchDealer->SetOnSilently(false);
        if (inHand < buyDealer)
            return PopupManager::Get<PopupBandar>().ShowDealer(inHand, buyDealer);
        switchDealer->SetInteractable(false);
        return PIO::Send<protocol::banker::AskBank>(true, "none"_f = 0);
    }
    if (!Connected())
        return;
    switchDealer->SetInteractable(false);
    PIO::Send<protocol::banker::AskBank>(false);
}

void BetControllerBanker::SetDealer(bool value) {
    // Set silently, so that the room's answer does not run SwitchDealerChange and go out as a new
    // request.
    switchDealer->SetOnSilently(value);
    switchDealer->SetInteractable(true);
}

void BetControllerBanker::SwitchPiritChange(bool on) {
    if (!User::Instance)
        return;
    if (on && !User::Instance->IsVip()) {
        switchPirit->SetOnSilently(false);
        return PopupManager::Get<PopupBuyShop>().Show(EnumItemType::Vip,
                                                      [] { TableHost::Get<TableMenu>().OnHomeClicked(); });
    }
    if (!Connected())
        return;
    // Turning it on puts the switch back to off until the room confirms; turning it off only locks
    // it until SetPirit is called.
    if (on)
        SetPirit(false);
    else
        switchPirit->SetInteractable(false);
    PIO::Send<protocol::banker::SlowReveal>("on"_f = on);
}

void BetControllerBanker::SetPirit(bool value) {
    switchPirit->SetOnSilently(value);
    switchPirit->SetInteractable(true);
}

void BetControllerBanker::CashOut() {
    if (inHand > 0)
        PopupManager::Get<PopupBandar>().ShowCash(inHand);
}

void BetControllerBanker::ShowBet(const std::array<double, 4>& bets, bool canAllIn, double milliseconds,
                                  OnCallback hidden) {
    // HideReady may stop the shared timer, so it has to run before the timer is started below.
    HideReady();
    for (int bet = 0; bet < 4; ++bet) {
        btnBets[bet]->SetValue(bets[bet]);
        btnBets[bet]->SetInteractable(bets[bet] <= inHand);
    }
    btnAllIn->SetActive(canAllIn);
    betPanel->SetActive(true);
    userTimer->SetTimer(true, milliseconds);
    onHide = std::move(hidden);
    Audio::PlayOneShot(EnumSound::turn);
}

void BetControllerBanker::HideBet() {
    if (!betPanel->ActiveSelf())
        return;
    betPanel->SetActive(false);
    userTimer->SetTimer(false);
    // onHide is emptied before the call, so it runs once, and a callback that opens the bets again
    // can leave a new one.
    if (const OnCallback hidden = std::exchange(onHide, {}))
        hidden();
}

void BetControllerBanker::SetBetStat(double value) {
    if (value == 0 || PIO::isWeb)
        return;
    fadeStat.Kill();
    betStat->SetText("$" + Util::FormatNumber(value));
    betStat->SetActive(true);
    betStat->node.SetAlpha(1);
    fadeStat = Animate(betStat->node).Fade(0, 1).SetDelay(BetStatSeconds).OnComplete([this] {
        betStat->SetActive(false);
    });
}

void BetControllerBanker::ShowReady(OnCallback readyCallback, double milliseconds) {
    if (!readyCallback)
        return;
    // The ready button takes the bet label's place.
    fadeStat.Kill();
    betStat->SetActive(false);
    // Closes the bets while the timer is still theirs; after SetTimer below, it would stop the
    // ready countdown.
    HideBet();
    btnReady->onClick.Set(this, [this, readyCallback = std::move(readyCallback)] {
        readyCallback();
        HideReady();
    });
    readyPanel->SetActive(true);
    userTimer->SetTimer(true, milliseconds);
}

void BetControllerBanker::HideReady() {
    btnReady->onClick.Clear();
    readyPanel->SetActive(false);
    // Open bets may be using the timer, and they keep it running.
    if (!betPanel->ActiveSelf())
        userTimer->SetTimer(false);
}

// On a phone the mix and switch buttons take the profile strip's turn.
void BetControllerBanker::ShowMixSwitch(OnCallback onMix, OnCallback onSwitch) {
    if (PIO::isMobile)
        playerProfile->SetActive(false);
    // Both callbacks are tested before they are moved from; an empty one leaves its button hidden.
    btnMix->SetActive(bool(onMix));
    btnSwitch->SetActive(bool(onSwitch));
    btnMix->onClick.Set(this, std::move(onMix));
    btnSwitch->onClick.Set(this, std::move(onSwitch));
    mixContainer->SetActive(true);
}

void BetControllerBanker::HideMixSwitch() {
    btnMix->onClick.Clear();
    btnSwitch->onClick.Clear();
    mixContainer->SetActive(false);
    if (PIO::isMobile && seated)
        playerProfile->SetActive(true);
}

} // namespace games
