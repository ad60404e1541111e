/*
 * Keeps the player's chip choice, the bets of the current round and the chips in hand, and draws
 * them on the betting panel. ShowBet opens the board to taps, and each accepted tap goes through
 * AddBetItem, which records the bet and hands it to the callback. That bet then waits until
 * ConfirmBet or TakeBackBet answers it. Waiting bets are the last ones in the list, so answers are
 * matched to them oldest first. The hand shown is the room's figure less the stakes still waiting.
 */
#include "games/bdadu/BetControllerBDadu.h"

#include "app/ui/SpritePooler.h"
#include "app/util/Util.h"
#include "games/bdadu/PopupBuyBDadu.h"
#include "games/table/OwnBalance.h"
#include "games/table/PanelPopups.h"
#include "table/popups/PopupBuyShop.h"

namespace games::bdadu {
namespace {

constexpr double ToastSeconds = 3;
// Out to the larger size and back, once.
constexpr int WinLoops = 2;
constexpr double PanelSlideSeconds = 0.5;

} // namespace

int BetControllerBDadu::BetLimit() {
    return User::Instance && User::Instance->IsVip() ? VipBets : OrdinaryBets;
}

void BetControllerBDadu::OnCreated() {
    btnStand->SetActive(false);
    ResetBet();
    panelBet->SetLocalPosition(posHideAll->LocalPosition());
    BindEmojiPicker(*toggleEmoji);
}

void BetControllerBDadu::OnStart() {
    InitToggle(PIO::RoomStatus() == EnumRoomStatus::VIP);
}

void BetControllerBDadu::AddPlayer(bool isVip, double ih, const std::vector<double>& values) {
    // A list of another length is ignored, since InitToggle reads betValues by each toggle's
    // index.
    if (values.size() == toggleChips.size())
        betValues = values;
    btnBuy->onClick.Set(this, [this] { OfferChips(); });
    btnMin->onClick.Set(this, [this] {
        if (inHand > 0)
            PopupManager::Get<PopupBuyBDadu>().ShowCashOut(inHand);
    });
    InitToggle(isVip);
    SetInHand(ih);
    HideShowPanel(true);
    ResetBet();
}

void BetControllerBDadu::RemovePlayer() {
    RemoveSit();
    HideBet(true);
    HideShowPanel(false);
}

// A slide still under way is killed first, so that a quick show and hide do not pull the panel two
// ways.
void BetControllerBDadu::HideShowPanel(bool show) {
    panelSlide.Kill();
    panelSlide =
        Animate(panelBet).LocalMove((show ? posShowAll : posHideAll)->LocalPosition(), PanelSlideSeconds);
}

// Only a seat cashes out: a spectator brings chips from the account round by round, so its cash-out would ask
// for chips that the room does not hold for it, and go unanswered. Both buy in.
void BetControllerBDadu::AddSit(double value, OnCallback standCallback) {
    SetInHand(value);
    btnStand->onClick.Set(this, std::move(standCallback));
    btnStand->SetActive(true);
    btnMin->SetActive(true);
}

void BetControllerBDadu::RemoveSit() {
    btnStand->onClick.Clear();
    btnStand->SetActive(false);
    btnMin->SetActive(false);
}

void BetControllerBDadu::OfferChips() const {
    PopupManager::Get<PopupBuyBDadu>().ShowBuy(0);
}

void BetControllerBDadu::InitToggle(bool isVip) {
    for (std::size_t index = 0; index < toggleChips.size(); ++index)
        toggleChips[index]->SetToggle(isVip, int(index), betValues[index], index == 0, *chipGroup);
    // The change handler is only set on the next line, so the first chip's value is taken by hand.
    OnToggleChipChanges(*toggleChips.front());
    chipGroup->OnChange.Set(this, [this](Toggle& toggle) { OnToggleChipChanges(toggle); });
}

void BetControllerBDadu::OnToggleChipChanges(Toggle& toggle) {
    if (const auto* chip = dynamic_cast<const ToggleChipItem*>(&toggle); chip && toggle.IsOn())
        betValue = chip->Value();
}

void BetControllerBDadu::ShowBet(OnBetBDadu onBetBDadu) {
    bets.clear();
    unanswered = 0;
    ShowBetsLeft();
    upperBet->SetActive(true);
    if (inHand > betValues.front() && betValue > inHand)
        LowerBetValue();
    for (const Ref<ToggleChipItem>& chip : toggleChips)
        chip->SetInteractable(inHand);
    TableBDadu::Instance->SetTouch(
        true, [this, onBet = std::move(onBetBDadu)](int kind) { AddBetItem(kind, onBet); });
}

// Steps down from the chosen chip to the largest smaller one that the hand covers. With chips of
// 10, 50 and 100, the 100 chosen and 70 in hand, it picks 50.
void BetControllerBDadu::LowerBetValue() {
    const auto found = std::ranges::find(betValues, betValue);
    if (found == betValues.end())
        return;
    for (auto index = found - betValues.begin() - 1; index >= 0; --index)
        if (toggleChips[std::size_t(index)]->Value() <= inHand) {
            toggleChips[std::size_t(index)]->SetOn(true);
            OnToggleChipChanges(*toggleChips[std::size_t(index)]);
            return;
        }
}

void BetControllerBDadu::HideBet(bool hideBetPanel) {
    if (TableBDadu::Instance)
        TableBDadu::Instance->SetTouch(false);
    if (hideBetPanel)
        upperBet->SetActive(false);
}

// Clears only what is shown: the bets themselves stay until the next ShowBet, and the controller's
// reset still reads them after this call.
void BetControllerBDadu::ResetBet() {
    winTween.Kill();
    winValue->SetText({});
    for (const Ref<BDaduBetItem>& row : betItems)
        row->Resett();
    upperBet->SetActive(false);
}

void BetControllerBDadu::AddBetItem(int kind, const OnBetBDadu& onBet) {
    const int limit = BetLimit();
    if (int(bets.size()) >= limit) {
        HideBet(false);
        PopupManager::EPopupToast().ShowFormatted("Toast025", {ToText(OrdinaryBets), ToText(VipBets)},
                                                  ToastSeconds);
        return;
    }
    // The hand already lacks the stakes that wait for an answer, so quick taps cannot stake the
    // same chips twice.
    if (betValue > inHand) {
        HideBet(false);
        // Without a room and a player there is nothing to buy into.
        if (!PIO::currentRoom || !User::Instance)
            return;
        if (OwnBalance::Current() >= PIO::currentRoom->Limits(EnumGameType::BDadu).buyMin)
            OfferChips();
        else
            PopupManager::Get<PopupBuyShop>().Show(EnumItemType::Chip,
                                                   [] { TableHost::Get<TableMenu>().OnHomeClicked(); });
        return;
    }
    // One bet per kind: the controller finds a refused bet's chips by the kind that is gone from
    // the list. This refusal leaves the board open to taps.
    if (std::ranges::count(bets, EnumBDaduBet(kind), &BDaduData::enumBDaduBet)) {
        PopupManager::EPopupToast().Show("Toast026", {}, ToastSeconds);
        return;
    }
    bets.push_back({.enumBDaduBet = EnumBDaduBet(kind), .betValue = betValue});
    ShowBetsLeft();
    if (onBet) {
        // Counted after the bet is in the list, since Unanswered adds up the list's tail. With 100
        // from the room and a stake of 20, the hand shows 80 before the callback runs.
        ++unanswered;
        ShowInHand();
        onBet(kind, betValue, ChipPoint());
    } else {
        SetInHand(inHand - betValue);
    }
    betItems.at(bets.size() - 1)->SetBetItem(bets.back());
}

Vec3 BetControllerBDadu::ChipPoint() const {
    const Toggle* active = chipGroup->Active();
    return active ? active->Position() : panelBet->Position();
}

void BetControllerBDadu::TakeBackBet() {
    if (unanswered <= 0 || bets.empty())
        return;
    // With three bets of which two wait, this is 3 - 2 = 1, the second bet; the count drops to
    // one, which is again the last in the list.
    const std::size_t oldest = bets.size() - std::size_t(unanswered--);
    bets.erase(bets.begin() + std::ptrdiff_t(oldest));
    ShowInHand();
    ShowStrip();
    ShowBetsLeft();
}

// The room's figure already lacks the confirmed stake, so the count drops first. From 100 with 20
// and 30 waiting, the first answer brings 80, and 80 - 30 still shows 50.
void BetControllerBDadu::ConfirmBet(double roomInHand) {
    unanswered = std::max(0, unanswered - 1);
    SetInHand(roomInHand);
}

double BetControllerBDadu::Unanswered() const {
    double stakes = 0;
    for (std::size_t index = bets.size() - std::size_t(std::min<int>(unanswered, int(bets.size())));
         index < bets.size(); ++index)
        stakes += bets[index].betValue;
    return stakes;
}

// Redraws every row, because a bet taken from the middle moves the later ones up and leaves a row
// to clear.
void BetControllerBDadu::ShowStrip() {
    for (std::size_t index = 0; index < betItems.size(); ++index) {
        if (index < bets.size())
            betItems[index]->SetBetItem(bets[index]);
        else
            betItems[index]->Resett();
    }
}

void BetControllerBDadu::ShowBetsLeft() {
    betCount->SetText(ToText(std::max(0, BetsLeft())));
}

void BetControllerBDadu::SetInHand(double value) {
    roomInHand = value;
    ShowInHand();
}

void BetControllerBDadu::ShowInHand() {
    inHand = roomInHand - Unanswered();
    playerChips->SetText("$" + Util::FormatNumber(inHand, 0));
}

void BetControllerBDadu::SetWinValue(double value) {
    winTween.Kill();
    winValue->SetGradient(SpritePooler::yellowToGreen);
    winValue->SetText("+" + Util::FormatNumber(value, 0));
    // The last win's animation ends faded out, or was killed partway, so size and opacity are
    // restored before the new one.
    winValue->node.SetScale(1);
    winValue->node.SetAlpha(1);
    winTween = NewSequence();
    winTween.Append(
        Animate(winValue).Scale(1.2, 0.2).SetEase(QEasingCurve::OutBack).SetLoops(WinLoops, Loop::Yoyo));
    winTween.Append(Animate(winValue).Fade(0, 5).SetDelay(2));
}

void BetControllerBDadu::SetWinLose(const DiceData& diceData) {
    if (!bets.empty())
        onWinLose.Emit(diceData, bets);
}

} // namespace games::bdadu
