#include "games/highlow/BetControllerHighLow.h"

#include "app/util/Util.h"
#include "games/highlow/PopupBuyHighLow.h"
#include "games/table/PanelPopups.h"

namespace games {

namespace {

const std::array<QString, rules::highLowBetCount> OptionNames{"PASS", "QIU", "HIGH", "TWIN",
                                                              "FOLD", "SIX", "LOW",  "ZERO"};

} // namespace

QString BetControllerHighLow::OptionName(int option) {
    return rules::IsHighLowBet(option) ? OptionNames[std::size_t(option)] : QString();
}

void BetControllerHighLow::OnCreated() {
    for (int option = 0; option < rules::highLowBetCount; ++option) {
        rects[std::size_t(option)] = Bind("rect" + ToText(option));
        rects[std::size_t(option)]->onClick.Set(this, [this, option] { Pick(option); });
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
    HideOptions();
}

void BetControllerHighLow::SetInHand(double value) {
    inHand = value;
    playerChips->SetText("$" + Util::FormatNumber(value, 0));
}

void BetControllerHighLow::SetButtonStand(bool visible, OnCallback standCallback) {
    btnStand->onClick.Clear();
    if (visible && standCallback)
        btnStand->onClick.Set(this, std::move(standCallback));
    btnStand->SetActive(visible);
}

void BetControllerHighLow::SetBuyCashEnable(bool enable) {
    btnBuy->SetInteractable(enable);
    btnMin->SetInteractable(enable);
}

void BetControllerHighLow::SetItemVisible(const std::vector<int>& bets) {
    panelSlots->SetActive(true);
    for (int option = 0; option < rules::highLowBetCount; ++option)
        rects[std::size_t(option)]->SetActive(std::ranges::count(bets, option) > 0);
}

void BetControllerHighLow::ShowOptions(const std::vector<int>& bets, const std::vector<double>& values,
                                       double inhand, OnBet onBetHighLow) {
    SetItemVisible(bets);
    onBet = std::move(onBetHighLow);
    for (const int option : bets) {
        const double value = values[std::size_t(option)];
        const QString stake = value >= inhand ? "ALLIN"
                              : value > 0     ? "$" + Util::FormatChip(value)
                                              : QString();
        Button& slot = *rects[std::size_t(option)];
        slot.SetText(stake.isEmpty() ? OptionName(option) : OptionName(option) + "\n" + stake);
        slot.SetInteractable(true);
    }
}

void BetControllerHighLow::HideOptions() {
    onBet = {};
    for (const Ref<Button>& slot : rects)
        slot->SetInteractable(false);
    panelSlots->SetActive(false);
}

// Every slot locks at the first tap, so that one turn sends one choice.
void BetControllerHighLow::Pick(int option) {
    OnBet picked = std::exchange(onBet, {});
    for (const Ref<Button>& slot : rects)
        slot->SetInteractable(false);
    if (picked)
        picked(option);
}

Node& BetControllerHighLow::GetRectObject(int idx) {
    panelSlots->SetActive(true);
    return rects[std::size_t(std::clamp(idx, 0, rules::highLowBetCount - 1))]->node;
}

Image* BetControllerHighLow::TimerFillImage() {
    return IsActive() ? timerFillImage.Get() : nullptr;
}

} // namespace games
