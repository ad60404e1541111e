/*
 * Runs the window in which a player picks an amount on a slider to buy in, to fund the dealer or
 * to cash out. ShowBuy and ShowCashOut describe the case as an Offer, and Present turns that into
 * texts, slider range and starting rung. Each slider move recalculates the amount and whether it
 * is allowed. HandleBuy then locks the controls and sends the request that fits the mode.
 */
#include "table/popups/PopupBuy.h"

#include "app/util/Util.h"
#include "protocol/tables/Banker.h"
#include "table/popups/PopupBuyIn.h"

using namespace protocol::literals;

namespace table {

namespace {

constexpr auto BuyInColor = "#5592FD";
constexpr auto CashOutColor = "#FD566A";
constexpr int CashOutSteps = 5;
constexpr double PatienceSeconds = 8;

} // namespace

// An empty `window` falls back to the ordinary buy-in popup.
PopupBuy& PopupBuy::Of(BuyInWindow window) {
    return window ? window() : PopupManager::Get<PopupBuyIn>();
}

PopupBuy::PopupBuy(Node& node, Options options)
    : Popup(node, {.openSound = std::nullopt, .closeEase = options.closeEase}), options(options) {
    OnClick(buttonBuy, [this] { HandleBuy(); });
    OnClick(buttonCancel, [this] { Hide(); });
    slider->onValueChanged.Set(this, [this](double) {
        if (TakesInput())
            SliderValueChanged();
    });
}

bool PopupBuy::HasRoomAndUser() {
    if (!PIO::currentRoom)
        core::Log() << "PIO current room is null";
    else if (!User::Instance)
        core::Log() << "User instance is null";
    return PIO::currentRoom && User::Instance;
}

void PopupBuy::ShowBuy(int sit) {
    if (!HasRoomAndUser())
        return;
    const Room& room = *PIO::currentRoom;
    const RoomLimits limits = LimitsOf(room);
    // The notice for new seats needs a seat number above 0, so a top-up does not show it.
    const bool noticeApplies = options.vipNotice == VipNotice::InVipRoom ||
                               (options.vipNotice == VipNotice::ForNewSeatInVipRoom && sit > 0);
    Present({.roomTitle = room.AsString().toUpper(),
             .ladder = {limits.buyMin, limits.buyMax},
             .balance = options.takesGolds ? BalanceIn(room) : User::Instance->chips,
             .sit = sit,
             .vipNotice = noticeApplies && room.IsVipRoom(),
             .currency = options.takesGolds ? CurrencyOf(room) : "chip"});
}

// With 1000 in hand the rungs are 200, 400 and so on up to 1000, and the window opens on 200. With
// nothing in hand the ladder is empty and no window opens.
void PopupBuy::ShowCashOut(double inhand, bool testMode, double chips) {
    Present({.mode = Mode::CashOut,
             .roomTitle = SingletonLanguange::Get("Confirm024"),
             .ladder = {inhand / CashOutSteps, inhand},
             .balance = testMode || !User::Instance ? chips : User::Instance->chips},
            0);
}

// Returns false and changes nothing while the window is up or when the ladder has no rungs. Later
// code relies on the second check, as it indexes the rungs and clamps to Top.
bool PopupBuy::Present(Offer next, std::optional<int> rung) {
    if (IsShowing() || next.ladder.listValues.empty())
        return false;
    offer = std::move(next);
    const bool cashOut = offer.mode == Mode::CashOut;
    // Read before the range is set anew, since it may serve as the starting rung when the balance
    // covers none.
    const int earlier = static_cast<int>(std::lround(slider->Value()));
    const QString action = cashOut ? "CASH OUT" : "BUY IN";
    header->SetText(offer.mode == Mode::Dealer ? "DEALER BUY IN" : action);
    buttonBuy->SetText(action);
    SetProperty("accent", QColor(cashOut ? CashOutColor : BuyInColor));
    SetProperty("currency", offer.currency);
    // Without a title in the offer the label keeps its text.
    if (offer.roomTitle)
        roomTitle->SetText(*offer.roomTitle);
    infoText0->SetActive(offer.vipNotice);
    // A top-up or a cash-out of the seat that plays the round would be refused only at the confirmation.
    roundNotice->SetActive(options.betweenRoundsOnly && offer.sit <= 0 && PIO::userHasTurn &&
                           !offer.vipNotice);
    // The lowest amount on offer, a fifth of the seat's chips, would otherwise look like a rounding.
    cashOutNotice->SetActive(cashOut);
    minValueText->SetText(Util::FormatChip(offer.ladder.buyMin));
    maxValueText->SetText(Util::FormatChip(offer.ladder.buyMax));
    // Comes before SliderValueChanged, because it enables the buy button, which that call then
    // sets by whether the amount is allowed.
    SetWaiting(false);

    slider->SetRange(0, offer.ladder.Top(), 1);
    const int uncovered = options.firstRungWhenUncovered ? 0 : std::clamp(earlier, 0, offer.ladder.Top());
    // A rung given by the caller wins, then the highest one covered, then the fallback. The value
    // is set silently, so the texts are refreshed by the explicit call below.
    slider->SetValueSilently(rung.value_or(offer.ladder.HighestCovered(offer.balance).value_or(uncovered)));
    SliderValueChanged();
    OnPresented(offer.mode);
    Open();
    return true;
}

void PopupBuy::SliderValueChanged() {
    // Rounded and clamped, so that the slider's position is always a valid index.
    buyVal = offer.ladder.listValues[std::clamp<int>(std::lround(slider->Value()), 0, offer.ladder.Top())];
    chipInput->SetText(Util::FormatNumber(buyVal));

    // Cashing out adds to the balance, buying takes from it.
    const double after = offer.mode == Mode::CashOut ? offer.balance + buyVal : offer.balance - buyVal;
    chipValue->SetText(after < 0 ? SingletonLanguange::Get(RefusalKey())
                                 : SingletonLanguange::Get("Generic023", Util::FormatNumber(after)));
    SetProperty("warning", after < 0);
    // Stricter than the warning: with limits 400 and 1000 and a balance of 5000, the rung at 1200
    // leaves 3800 and no warning, but cannot be bought.
    buttonBuy->SetInteractable(IsAllowed());
}

bool PopupBuy::IsAllowed() const {
    return buyVal <= offer.ladder.buyMax && (offer.mode == Mode::CashOut || buyVal <= offer.balance);
}

QString PopupBuy::RefusalKey() const {
    return offer.mode == Mode::CashOut ? "Alert046" : "Alert016";
}

void PopupBuy::HandleBuy() {
    // Checked again before sending; a refused amount closes the window first and then shows the
    // reason in a dialog.
    if (!IsAllowed())
        return Hide([key = RefusalKey()] { PopupManager::EPopupDialog().OKDialog(key, "Information"); });

    // Has to come before the timer is set, because SetWaiting stops `patience`.
    SetWaiting(true);
    // A request sent with no connection, or on one that died without a word, is never answered and brings no
    // dialog: the window may then be closed, though this opening sends nothing more.
    patience = After(PatienceSeconds, [this] { buttonCancel->SetInteractable(true); });
    switch (offer.mode) {
    case Mode::BuyIn: return SendBuy(offer.sit, buyVal);
    case Mode::Dealer: return PIO::Send<protocol::banker::AskBank>(true, "chips added"_f = buyVal);
    case Mode::CashOut:
        if (options.hidesBetOnCashOut)
            TableHost::Get<TableMenu>().HideBet();
        return SendCashOut(buyVal);
    }
}

void PopupBuy::SetWaiting(bool waiting) {
    // A timer left from an earlier request would unlock the cancel button during a later one.
    patience.Stop();
    buttonBuy->SetInteractable(!waiting);
    slider->SetInteractable(!waiting);
    buttonCancel->SetInteractable(!waiting || options.cancelWhileWaiting);
    progress->SetActive(waiting);
}

// Closing follows the cancel button, so the window cannot be closed this way while that button is
// locked during a request.
void PopupBuy::OnCloseClicked() {
    if (buttonCancel->Interactable())
        Hide();
}

} // namespace table
