/*
 * Carries a player through one betting turn after another. ShowBet arms the felt's areas, the
 * first tap that the chips in hand can cover becomes the bet in OnButtonClick, and currentBet and
 * currentStake keep it until ResetBet or RefuseBet clears them. The stored callback is also the
 * sign that betting is open, so RemoveListeners, which empties it, ends the turn from wherever it
 * is called. SetTable has to come before ShowBet, or no area receives a tap handler.
 */
#include "games/baccarat/BetControllerBaccarat.h"

#include "app/ui/SpritePooler.h"
#include "app/util/Util.h"
#include "games/baccarat/PopupBuyBaccarat.h"
#include "games/table/PanelPopups.h"
#include "table/popups/PopupBuyShop.h"

namespace games {

using enum EnumBaccaratBet;

namespace {

// Apart from BannerPeak, a scale, these are seconds. A banner swells for 0.2, settles for 0.2,
// holds for 3 and fades for 3, so it is gone after about 6.4.
constexpr double BannerPeak = 1.2;
constexpr double BannerSwell = 0.2;
constexpr double BannerHold = 3;
constexpr double BannerFade = 3;
constexpr double AmountHold = 2;
constexpr double AmountFade = 5;
constexpr double PanelSlideSeconds = 0.5;

} // namespace

// A kind without a case, betNone among them, gives an empty string.
QString BetControllerBaccarat::AreaName(EnumBaccaratBet kind) {
    switch (kind) {
    case betDraw: return "DRAW";
    case betQiuQiu: return "QIUQIU";
    case betTwin: return "TWIN";
    case betSix: return "SIX";
    case betPlayer: return "PLAYER";
    case betBanker: return "BANKER";
    case betPlayer9: return "PLAYER QIU";
    case betBanker9: return "BANKER QIU";
    case betPlayer0: return "PLAYER ZERO";
    case betBanker0: return "BANKER ZERO";
    case betPlayerTwin: return "PLAYER TWIN";
    case betBankerTwin: return "BANKER TWIN";
    default: return {};
    }
}

void BetControllerBaccarat::OnCreated() {
    SetButtonStand(false);
    BindEmojiPicker(*toggleEmoji);
    // The cast is unchecked, so each toggle in this group must be a ToggleChipItem.
    chipGroup->OnChange.Add(
        this, [this](Toggle& toggle) { OnToggleChipChanges(static_cast<ToggleChipItem&>(toggle)); });
    btnBuy->onClick.Set(this, [this] { OfferChips(); });
    // A watcher brings chips to each round and takes them home after it, so only a seat has any to cash out.
    btnMin->onClick.Set(this, [this] {
        if (seated && inHand > 0)
            PopupManager::Get<PopupBuyBaccarat>().ShowCashOut(inHand);
    });
    betStat->SetActive(false);
    playerBet->SetText({});
    // Put below the edge first, as a slide starts from where the chips are: they rise into place as the table
    // opens.
    chipGroup->node.SetPosition(Vec(chipGroup->node.Position().x(), posHideAll->Position().y()));
    HideShowPanel(1);
    // Uses the default ladder of 100 to 1000 until AddPlayer brings the room's own.
    InitToggle(false);
    ResetBet();
}

void BetControllerBaccarat::OfferChips() const {
    PopupManager::Get<PopupBuyBaccarat>().ShowBuy(0);
}

void BetControllerBaccarat::AddPlayer(bool isVip, double ih, const std::vector<double>& bets) {
    // InitToggle reads one entry of listBet for each chip, so a list shorter than the row of chips
    // is ignored and the earlier ladder stays.
    if (bets.size() >= toggleChips.size())
        listBet = bets;
    RemoveListeners();
    InitToggle(isVip);
    SetInHand(ih, false);
    // Starts from a watcher's state; AddSit has to follow for a player who holds a seat.
    isDealer = false;
    seated = false;
    HideShowPanel(1);
    ResetBet();
}

void BetControllerBaccarat::AddSit(bool dealer, double ih, OnCallback standCallback) {
    isDealer = dealer;
    seated = true;
    SetInHand(ih, false);
    SetButtonStand(true, std::move(standCallback));
    // A dealer places no bets: ShowBet returns at once for one, so the board stays put away.
    if (isDealer)
        HideShowPanel(1);
}

void BetControllerBaccarat::RemoveSit() {
    seated = false;
    SetButtonStand(false);
    HideShowPanel(1);
}

// Sets the number and its label together, so that the amount shown is the one OnButtonClick checks
// a stake against.
void BetControllerBaccarat::SetInHand(double ih, bool cashOut) {
    inHand = ih;
    playerChips->SetText("$" + Util::FormatNumber(inHand, 0));
    // Closed as well as put away: the felt's areas would still take a bet of chips that have left the table.
    if (cashOut) {
        RemoveListeners();
        HideShowPanel(1);
    }
}

void BetControllerBaccarat::SetButtonStand(bool visible, OnCallback standCallback) {
    // Cleared first, so a callback from an earlier seat cannot outlive it, even when the button is
    // shown again without a new one.
    btnStand->onClick.Clear();
    if (visible && standCallback)
        btnStand->onClick.Set(this, std::move(standCallback));
    btnStand->SetActive(visible);
}

void BetControllerBaccarat::InitToggle(bool isVip) {
    for (std::size_t i = 0; i < toggleChips.size(); ++i)
        toggleChips[i]->SetToggle(isVip, int(i), listBet[i], i == 0, *chipGroup);
    // Called directly so that betValue takes the new ladder's first value without waiting for a
    // change event.
    OnToggleChipChanges(*toggleChips.front());
}

void BetControllerBaccarat::OnToggleChipChanges(ToggleChipItem& toggle) {
    // A call for a chip that is off leaves betValue alone.
    if (toggle.IsOn())
        betValue = toggle.Value();
}

// Never down to the smallest chip, so a player who can afford only that one chooses it.
void BetControllerBaccarat::LowerBetValue() {
    const auto at = std::ranges::find(listBet, betValue);
    if (at == listBet.end())
        return;
    // With the default ladder, a stake of 800 and 500 in hand, the search starts at 600, passes it
    // and switches on 400. From the smallest chip the signed index starts at -1 and the loop does
    // not run.
    for (auto index = std::distance(listBet.begin(), at) - 1; index >= 1; --index)
        if (listBet[std::size_t(index)] <= inHand) {
            toggleChips[std::size_t(index)]->SetOn(true);
            return;
        }
}

void BetControllerBaccarat::ShowBet(OnBetBaccarat onBet) {
    if (isDealer)
        return;
    hasBet = false;
    // Must come before the new callback is stored, because RemoveListeners empties onBetBaccarat.
    RemoveListeners();
    onBetBaccarat = std::move(onBet);
    if (table)
        for (const EnumBaccaratBet kind : EnumValues<EnumBaccaratBet>())
            if (BaccaratArea* area = table->Area(kind))
                area->tap->onClick.Set(this, [this, kind] { OnButtonClick(kind); });
    if (table)
        table->SetOpen(true);
    // With exactly the smallest chip's worth in hand nothing is lowered, as LowerBetValue would
    // not pick that chip anyway.
    if (inHand > listBet.front() && betValue > inHand)
        LowerBetValue();
    for (const Ref<ToggleChipItem>& chip : toggleChips)
        chip->SetInteractable(inHand);
    HideShowPanel(2);
}

void BetControllerBaccarat::HideBet(bool hideBetPanel) {
    // Betting ends even when the panel is told to stay up.
    RemoveListeners();
    if (hideBetPanel)
        HideShowPanel(1);
}

// Only the phone build moves the board; the chips in hand and the buttons beside them stay.
void BetControllerBaccarat::HideShowPanel(int state) {
    if (!PIO::isMobile)
        return;
    const Ref<Node>& to = state == 2 ? posShowAll : state == 1 ? posHideBet : posHideAll;
    // An earlier slide may still be running, and both would move the same height.
    panelSlide.Kill();
    panelSlide = Animate(chipGroup->node).MoveY(to->Position().y(), PanelSlideSeconds);
}

void BetControllerBaccarat::OnButtonClick(EnumBaccaratBet kind) {
    if (isDealer)
        return;
    if (betValue > inHand) {
        RemoveListeners();
        HideShowPanel(1);
        // Without a player and a room, as in the developer's harness, there is nothing to buy into.
        if (!User::Instance || !PIO::currentRoom)
            return;
        // Chips outside the table that cover the room's buy-in lead to the buy-in window, fewer to
        // the shop.
        if (User::Instance->chips >= PIO::currentRoom->BuyIn(EnumGameType::Baccarat))
            OfferChips();
        else
            PopupManager::Get<PopupBuyShop>().Show(EnumItemType::Chip,
                                                   [] { TableHost::Get<TableMenu>().OnHomeClicked(); });
        return;
    }
    // hasBet holds the round to one bet until the next ShowBet.
    if (!hasBet && onBetBaccarat) {
        hasBet = true;
        // The stake leaves the chips in hand before the room answers: 1000 with a stake of 200
        // shows 800 at once. RefuseBet puts the room's figure back.
        SetInHand(inHand - betValue, false);
        currentBet = kind;
        currentStake = betValue;
        const QString text = "$" + Util::FormatChip(betValue) + " " + AreaName(kind);
        // The last result may still be fading on this label and would take the new text with it.
        playerBet->node.KillTweens();
        playerBet->node.SetScale(1);
        playerBet->node.SetAlpha(1);
        playerBet->SetGradient(SpritePooler::goldToBlue);
        playerBet->SetText(text);
        SetBetState(text, SpritePooler::goldToBlue, EnumSound::blop);
        // The callback may close the board itself, so it comes last.
        const OnBetBaccarat onBet = onBetBaccarat;
        RemoveListeners();
        HideShowPanel(1);
        onBet(kind, betValue, SelectedChipPoint());
        return;
    }
    RemoveListeners();
    HideShowPanel(1);
}

Vec3 BetControllerBaccarat::SelectedChipPoint() const {
    const int index = chipGroup->ActiveIndex();
    // With no chip switched on, the chips set off from the board's own position.
    return index >= 0 ? chipGroup->Toggles()[std::size_t(index)]->node.Position() : node.Position();
}

void BetControllerBaccarat::RemoveListeners() {
    if (table) {
        for (const Ref<BaccaratArea>& area : table->areas)
            area->tap->onClick.Clear();
        table->SetOpen(false);
    }
    onBetBaccarat = {};
}

// Leaves the chips in hand as they are: a stake is not given back here.
void BetControllerBaccarat::ResetBet() {
    currentBet = betNone;
    currentStake = 0;
    betStat->SetText({});
    playerBet->SetText({});
}

EnumBaccaratBet BetControllerBaccarat::RefuseBet(double roomInHand) {
    // Kept before ResetBet wipes it. With no bet standing, the room's figure is ignored and
    // betNone is returned.
    const EnumBaccaratBet refused = currentBet;
    if (refused != betNone)
        SetInHand(roomInHand, false);
    ResetBet();
    HideBetStat();
    return refused;
}

void BetControllerBaccarat::SetWinLose(const std::vector<EnumBaccaratBet>& list) {
    if (currentBet == betNone)
        return;
    // A win shows only the banner, and its amount comes through a separate SetBet. A loss of a 200
    // stake shows "-200" from here. The bet itself stays readable until it is reset.
    if (std::ranges::count(list, currentBet) > 0) {
        SetBetState("YOU WIN", SpritePooler::yellowToGreen, EnumSound::levelup);
    } else {
        SetBetState("YOU LOSE", SpritePooler::orangeToRed, EnumSound::leveldown);
        SetBet(-currentStake);
    }
}

// Zero keeps the text that is already there but still pops and fades it.
void BetControllerBaccarat::SetBet(double value) {
    if (value > 0) {
        playerBet->SetText("+" + Util::FormatNumber(value, 0));
        playerBet->SetGradient(SpritePooler::yellowToGreen);
    } else if (value < 0) {
        playerBet->SetText("-" + Util::FormatNumber(-value, 0));
        playerBet->SetGradient(SpritePooler::orangeToRed);
    }
    HidePlayerBet();
}

void BetControllerBaccarat::HideBetStat() {
    betStat->node.KillTweens();
    betStat->SetActive(false);
}

void BetControllerBaccarat::SetBetState(const QString& text, const QString& gradient, EnumSound sound) {
    // The bet and its result share this label; the end of an older animation would switch the new
    // banner off.
    betStat->node.KillTweens();
    betStat->SetText(text);
    betStat->SetGradient(gradient);
    betStat->node.SetScale(0);
    betStat->node.SetAlpha(1);
    betStat->SetActive(true);
    Audio::PlayOneShot(sound);
    Animate(betStat).Scale(BannerPeak, BannerSwell).SetEase(Ease::OutBack).OnComplete([this] {
        Animate(betStat).Scale(1, BannerSwell).OnComplete([this] {
            Animate(betStat).Fade(0, BannerFade).SetDelay(BannerHold).OnComplete([this] {
                betStat->SetActive(false);
            });
        });
    });
}

// The label ends transparent but still active, which is why its alpha is set back to 1 before it
// is used again.
void BetControllerBaccarat::HidePlayerBet() {
    playerBet->node.KillTweens();
    playerBet->node.SetScale(1);
    playerBet->node.SetAlpha(1);
    Pop(*this, playerBet, BannerSwell, BannerPeak).OnComplete([this] {
        Animate(playerBet).Fade(0, AmountFade).SetDelay(AmountHold);
    });
}

} // namespace games
