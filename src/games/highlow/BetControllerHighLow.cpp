/*
 * Runs the player's panel of the High-Low table: the option rectangles, the chips in hand and the
 * buttons to buy, cash out and stand. Arriving and sitting down are separate steps, each with its
 * own counterpart that removes the handlers it had set. Options are plain numbers that serve alike
 * as index into the names, as index into the rectangles and as suffix of the bound node names.
 */
#include "games/highlow/BetControllerHighLow.h"

#include "app/util/Util.h"
#include "games/highlow/PopupBuyHighLow.h"
#include "games/table/PanelPopups.h"

namespace games {

namespace {

// The position is the option's number, so the order here must follow the enum: a swap would
// mislabel bets without any error.
const std::array<QString, rules::highLowBetCount> OptionNames{"PASS", "QIU", "HIGH", "TWIN",
                                                              "FOLD", "SIX", "LOW",  "ZERO"};

} // namespace

QString BetControllerHighLow::OptionName(int option) {
    // A number that is not a bet gives an empty name and never reaches the array.
    return rules::IsHighLowBet(option) ? OptionNames[std::size_t(option)] : QString();
}

void BetControllerHighLow::OnCreated() {
    for (int option = 0; option < rules::highLowBetCount; ++option) {
        rects[std::size_t(option)] = Bind("rect" + ToText(option));
        // Hidden until SetItemVisible names the options on offer.
        rects[std::size_t(option)]->SetActive(false);
    }
    timerFillImage->SetActive(false);
    SetButtonStand(false);
    toggleEmoji->SetActive(false);
    playerProfile->SetActive(false);
}

void BetControllerHighLow::AddPlayer() {
    BindEmojiPicker(*toggleEmoji);
    toggleEmoji->SetActive(true);
}

// The toggle stays in sight with nothing to do.
void BetControllerHighLow::RemovePlayer() {
    toggleEmoji->onValueChanged.Clear();
}

void BetControllerHighLow::AddSit(double ih, OnCallback standCallback) {
    btnBuy->onClick.Set(this, [this] { PopupManager::Get<PopupBuyHighLow>().ShowBuy(-1); });
    // The amount is read at the click and not when the player sits down, so later calls of
    // SetInHand count, and at zero the button does nothing.
    btnMin->onClick.Set(this, [this] {
        if (inHand > 0)
            PopupManager::Get<PopupBuyHighLow>().ShowCashOut(inHand);
    });
    SetInHand(ih);
    SetButtonStand(true, std::move(standCallback));
    playerProfile->SetActive(true);
}

void BetControllerHighLow::RemoveSit() {
    btnBuy->onClick.Clear();
    btnMin->onClick.Clear();
    playerProfile->SetActive(false);
    SetInHand(0);
    SetButtonStand(false);
}

void BetControllerHighLow::SetInHand(double value) {
    inHand = value;
    playerChips->SetText("$" + Util::FormatNumber(value, 0));
}

void BetControllerHighLow::SetButtonStand(bool visible, OnCallback standCallback) {
    // Cleared in every case, so a button that is hidden or shown without a callback keeps no
    // handler from an earlier seat.
    btnStand->onClick.Clear();
    if (visible && standCallback)
        btnStand->onClick.Set(this, std::move(standCallback));
    btnStand->SetActive(visible);
}

void BetControllerHighLow::SetBuyCashEnable(bool enable) {
    btnBuy->SetInteractable(enable);
    btnMin->SetInteractable(enable);
}

// The wheel places its badges by the slots at once, so the rows close up at once.
void BetControllerHighLow::SetItemVisible(const std::vector<int>& bets) {
    SetActive(true);
    // The list is only searched, so duplicates and unknown numbers do no harm: 1, 1 and 6 show the
    // rectangles 1 and 6 and hide the others.
    for (int option = 0; option < rules::highLowBetCount; ++option)
        rects[std::size_t(option)]->SetActive(std::ranges::count(bets, option) > 0);
    for (Node* group : {topGroup.Get(), midGroup.Get()})
        QMetaObject::invokeMethod(&group->Object(), "forceLayout");
}

Node& BetControllerHighLow::GetRectObject(int idx) {
    SetActive(true);
    // An index out of range is drawn to the nearest end, so -1 yields the first rectangle and the
    // caller always gets a node.
    return *rects[std::size_t(std::clamp(idx, 0, rules::highLowBetCount - 1))];
}

Image* BetControllerHighLow::TimerFillImage() {
    // Null while the panel is inactive, so callers have to check before they use it.
    return IsActive() ? timerFillImage.Get() : nullptr;
}

} // namespace games
