/*
 * Runs a seated player's side of a card turn: raising cards, judging what they make, and sending
 * the play or pass. Attach supplies the hand, the target to beat and the player lookup, and most
 * steps return quietly without them. A choice is held twice, as card nodes in `selectedCards` and
 * as values in the player's `hand.selected`, and the play button is judged from the values.
 * EnableTurn rebuilds the hints, arms the buttons and reports through its callback; HideTurn
 * disarms them but keeps the choice, so cards can be picked before the turn comes.
 */
#include "games/cus/BetControllerCus.h"
#include "games/cus/CusRow.h"

#include "app/localization/SingletonLanguange.h"
#include "games/table/PanelPopups.h"
#include "rules/CusSearch.h"
#include "table/popups/PopupCus.h"

namespace games::cus {
namespace {

using rules::Cards;
using rules::CusCombos;
using rules::EnumHandRankCus;
using Kind = rules::EnumHandRankCus;
namespace CusEvaluator = rules::CusEvaluator;

// The pause before an automatic pass, during which HideTurn can still stop it.
constexpr double AutoPassSeconds = 1;
constexpr double TouchDamp = 0.1;

// An empty list counts as no combination, just as a missing one does.
bool Exists(const std::optional<Cards>& cards) {
    return cards && !cards->empty();
}

// From the target's kind up to the strongest: the first of the kind that beats it, or the lowest of a
// stronger kind. `listOf` finds the combinations of a kind.
std::optional<Cards> WalkUp(EnumHandRankCus targetRank, const Cards& targets,
                            const std::function<CusCombos&(EnumHandRankCus)>& listOf, bool highest) {
    // Only the target's own kind is compared with the target cards, and these two kinds are
    // compared through HigherPair. For a flush target the flushes go through HigherValue, and each
    // later kind then offers its first combination, since any of them wins by kind.
    const bool byGroup = targetRank == Kind::FullHouse || targetRank == Kind::FourOfKind;
    // Relies on the enum's numbers rising with the strength of the kinds.
    for (int kind = int(targetRank); kind <= int(Kind::StraightFlush); ++kind) {
        CusCombos& list = listOf(EnumHandRankCus(kind));
        const auto found = kind != int(targetRank) ? list.FirstOrDefault(false)
                           : byGroup               ? list.HigherPair(targets, highest)
                                                   : list.HigherValue(targets, highest);
        if (Exists(found))
            return found;
    }
    return std::nullopt;
}

} // namespace

// Tells whether the cards hold anything that beats the target. A missing or empty target gives
// false as well, so false alone does not mean that the hand is beaten; EnableTurn asks only when
// the target has a kind.
bool HasValidCombo(const Cards& cards, const CusTarget& target) {
    if (!target.targets || target.targets->empty())
        return false;
    const Cards& targets = *target.targets;
    switch (target.targetRank) {
    case Kind::Single:
        return std::ranges::any_of(
            cards, [&](const rules::RMCard& card) { return card.Value() > targets[0].Value(); });
    case Kind::Pair:
    case Kind::ThreeOfKind: {
        // Pairs and threes are beaten only within their own kind, so a single list of groups of
        // two or of three is enough.
        CusCombos list(target.targetRank);
        list.Add(CusEvaluator::GetSameRanks(cards, target.targetRank == Kind::Pair ? 2 : 3, false));
        return Exists(list.HigherValue(targets, false));
    }
    case Kind::Straight:
    case Kind::Flush:
    case Kind::FullHouse:
    case Kind::FourOfKind:
    case Kind::StraightFlush: {
        // Lists are built as the walk reaches their kind, so a hand that wins within the target's
        // own kind never pays for the stronger searches. They are local, which leaves the panel's
        // `combos` untouched.
        std::map<EnumHandRankCus, CusCombos> lists;
        const auto listOf = [&](EnumHandRankCus kind) -> CusCombos& {
            if (!lists.contains(kind)) {
                CusCombos& list = lists.emplace(kind, CusCombos(kind)).first->second;
                switch (kind) {
                case Kind::Straight: list.Add(CusEvaluator::GetStraights(cards, false)); break;
                case Kind::Flush: list.Add(CusEvaluator::GetFlushes(cards)); break;
                case Kind::FullHouse: list.Add(CusEvaluator::GetFullHouses(cards, true)); break;
                case Kind::FourOfKind: list.Add(CusEvaluator::GetFourOfKind(cards)); break;
                default: list.Add(CusEvaluator::GetStraightFlushes(cards)); break;
                }
            }
            return lists.at(kind);
        };
        return Exists(WalkUp(target.targetRank, targets, listOf, false));
    }
    default: return false;
    }
}

void BetControllerCus::OnCreated() {
    for (int index = 1; index <= HintButton; ++index)
        labelButtons.push_back(Bind(QString("labelButton%1").arg(index)));
    // One list per kind in enum order, because the rest of the class indexes `combos` by the
    // kind's number. What GetHints returns later has to keep that order.
    for (int kind = 0; kind < rules::cusKindCount; ++kind)
        combos.emplace_back(EnumHandRankCus(kind));
    BindEmojiPicker(*toggleEmoji);
    SetButtonStand(false);
    SetButtonSort(false);
    SetHandRank(false, "");
    toggleAutoPass->SetActive(false);
    SetActive(false);
}

// Keeps pointers to the hand and the target, so both must outlive their use here. The player is
// not stored but looked up at each step, and the lookup may give null once the seat is empty.
void BetControllerCus::Attach(PosCardRm& hand, CusTarget& target, PlayerOf playerOf) {
    posTurn = &hand;
    turnTarget = &target;
    player = std::move(playerOf);
}

void BetControllerCus::AddPlayer(OnCallback standCallback) {
    toggleEmoji->SetActive(true);
    SetButtonStand(true, std::move(standCallback));
    sortedText->SetText(SortName(cardSort));
    toggleAutoPass->SetOn(false);
    toggleAutoPass->SetActive(true);
    // Clears whatever an earlier turn left on the panel before it becomes visible.
    HideBet(true);
    SetActive(true);
    if (posTurn)
        posTurn->node.SetPosition(turnPosition->Position());
}

void BetControllerCus::RemovePlayer() {
    toggleEmoji->SetOn(false);
    toggleEmoji->SetActive(false);
    toggleAutoPass->SetActive(false);
    SetButtonStand(false);
    SetButtonSort(false);
    // Also stops a pending automatic pass, so that it cannot fire for a player who has left.
    HideBet(true);
    selectedCards.clear();
    SetActive(false);
}

// The old handler goes first in every case, so hiding the button also drops its callback.
void BetControllerCus::SetButtonStand(bool visible, OnCallback standCallback) {
    buttonStand->onClick.Clear();
    if (visible && standCallback)
        buttonStand->onClick.Set(this, std::move(standCallback));
    buttonStand->SetActive(visible);
}

void BetControllerCus::SetButtonSort(bool visible, OnCallback onSort) {
    buttonSort->onClick.Clear();
    buttonSort->SetActive(visible);
    if (visible && onSort)
        buttonSort->onClick.Set(this, std::move(onSort));
}

void BetControllerCus::SetHandRank(bool visible, const QString& text) {
    handRank->SetText(text);
    handRank->SetActive(visible);
}

void BetControllerCus::HideBet(bool hideComboButtons) {
    HideTurn();
    SetHandRank(false, "");
    if (hideComboButtons)
        SetComboButtons(false);
}

// Ends the turn's controls without touching the selection or the buttons of the kinds. The hint
// stays where it is but no longer reacts.
void BetControllerCus::HideTurn() {
    autoPass.Stop();
    SetHandRank(false, handRank->Text());
    ComboButton(HintButton).SetInteractable(false);
    for (Button* button : {buttonPass.Get(), buttonPlay.Get()}) {
        button->onClick.Clear();
        button->SetActive(false);
    }
    userTimer->SetTimer(false);
}

// Forgets the chosen cards without lowering them or clearing the player's own record;
// ClearSelection does both.
void BetControllerCus::ResetBet() {
    selectedCards.clear();
    SetHandRank(false, "");
}

void BetControllerCus::ShowBet() {
    SetButtonSort(true, [this] { CycleSort(); });
    // Outside a turn no automatic combination is worked out, which keeps the hint button hidden.
    UpdateCombo(false);
    EnableTouch();
}

void BetControllerCus::CycleSort() {
    using enum rules::EnumCardSort;
    // Goes from suit to rank to combination and back to suit. The new order is stored before
    // sorting starts, and SortCard stores it again when the fan is done, which covers callers that
    // come to it directly.
    const rules::EnumCardSort next = cardSort == BySuit ? ByRank : cardSort == ByRank ? ByCombo : BySuit;
    cardSort = next;
    SortCard(next);
}

void BetControllerCus::EnableTouch() {
    if (posTurn)
        posTurn->EnableTouch([this](Cardrm& card) { Select(card); });
}

void BetControllerCus::Select(Cardrm& card) {
    CusPlayer* user = player ? player() : nullptr;
    if (!user)
        return;
    card.selected = !card.selected;
    if (!card.selected) {
        std::erase_if(selectedCards, [&](const Ref<Cardrm>& each) { return each.Get() == &card; });
    } else if (std::ssize(selectedCards) >= MaxSelected) {
        // A card over the limit goes back to unselected. This path never reaches SetSelected, so
        // taps are accepted again explicitly.
        card.selected = false;
        card.AcceptTaps();
        return;
    } else {
        selectedCards.push_back(&card);
    }
    // The values are copied at once, while judging them is left to the callback given to
    // SetSelected.
    CopySelection(*user);
    card.SetSelected({}, true, [this] { ValidateSelection(); });
}

// Rebuilds the values from the card nodes in the order they were picked, passing over empty
// references.
void BetControllerCus::CopySelection(CusPlayer& user) {
    user.hand.selected.clear();
    for (const Cardrm* card : selectedCards)
        if (card)
            user.hand.selected.emplace_back(card->suit, card->rank);
}

// Reads `selectedRank`, so the rank must be worked out first, as ValidateSelection does. On a
// first turn there is nothing to beat and the size decides which kinds will do: two cards must be
// a pair, and four are refused. On other turns a missing target makes everything unplayable.
bool BetControllerCus::Playable(const CusPlayer& user) const {
    const Cards& selected = user.hand.selected;
    if (user.firstTurn) {
        switch (selected.size()) {
        case 1: return true;
        case 2: return user.hand.selectedRank == Kind::Pair;
        case 3: return user.hand.selectedRank == Kind::ThreeOfKind;
        case rules::cusHandSize: return user.hand.selectedRank > Kind::ThreeOfKind;
        default: return false;
        }
    }
    if (!turnTarget || !turnTarget->targets || turnTarget->targets->empty())
        return false;
    return CusEvaluator::SelectedValid(selected, user.hand.selectedRank, *turnTarget->targets,
                                       turnTarget->targetRank);
}

// Judges the player's values and not the card nodes, which lets OnCombo write a combination there
// and have it judged the same way.
void BetControllerCus::ValidateSelection() {
    CusPlayer* user = player ? player() : nullptr;
    if (!user)
        return;
    if (user->hand.selected.empty()) {
        user->hand.selectedRank = Kind::None;
        buttonPlay->SetInteractable(false);
        SetHandRank(false, "");
        return;
    }
    user->hand.selectedRank = CusEvaluator::GetHandRank(user->hand.selected);
    SetHandRank(user->hand.selectedRank != Kind::None, KindName(user->hand.selectedRank));
    buttonPlay->SetInteractable(Playable(*user));
}

void BetControllerCus::UpdateCombo(bool setAutoButton) {
    for (CusCombos& list : combos)
        list.Reset();
    CusPlayer* user = player ? player() : nullptr;
    if (!user || user->hand.cards.empty())
        return;
    combos = CusEvaluator::GetHints(user->hand.cards);
    // Must follow GetHints, whose lists it searches, and precede SetComboButtons, which shows the
    // hint by its result.
    autoCombo = setAutoButton && turnTarget ? AutoCombo(turnTarget->targetRank, false) : std::nullopt;
    SetComboButtons(true);
}

void BetControllerCus::SetComboButtons(bool visible) {
    for (int index = 1; index <= HintButton; ++index) {
        ComboButton(index).onClick.Clear();
        ComboButton(index).SetActive(visible);
    }
    if (!visible)
        return;
    // A kind's number is also its button's number. The handler finds the list at the moment of the
    // tap, so it steps through the lists of the latest UpdateCombo.
    for (int kind = int(Kind::Single); kind <= int(Kind::StraightFlush); ++kind) {
        Button& button = ComboButton(kind);
        button.SetInteractable(combos[kind].Count() > 0);
        button.onClick.Set(this, [this, kind] { OnCombo(combos[kind].Next(), false); });
    }
    ComboButton(ClearButton).SetInteractable(true);
    ComboButton(ClearButton).onClick.Set(this, [this] {
        OnCombo(std::nullopt, true);
        SetHandRank(false, "");
    });
    const bool hasTargets = turnTarget && turnTarget->targets.has_value();
    Button& hint = ComboButton(HintButton);
    hint.SetInteractable(hasTargets && autoCombo.has_value());
    hint.SetActive(Exists(autoCombo));
    hint.onClick.Set(this, [this] {
        // Checked again at the tap, because the target is shared with the table and may have
        // changed since the button was set.
        if (turnTarget && turnTarget->targets && turnTarget->targetRank != Kind::None && Exists(autoCombo))
            OnCombo(autoCombo, false);
    });
}

// Singles, pairs and threes look only within their own kind, while the larger kinds may also be
// beaten by a stronger one. Both read `combos`, which must already hold the hints for the current
// hand.
std::optional<Cards> BetControllerCus::AutoCombo(EnumHandRankCus targetRank, bool highest) {
    if (!turnTarget || !turnTarget->targets)
        return std::nullopt;
    const Cards& targets = *turnTarget->targets;
    switch (targetRank) {
    case Kind::Single:
    case Kind::Pair:
    case Kind::ThreeOfKind: return combos[int(targetRank)].HigherValue(targets, highest);
    case Kind::Straight:
    case Kind::Flush:
    case Kind::FullHouse:
    case Kind::FourOfKind:
    case Kind::StraightFlush:
        return WalkUp(
            targetRank, targets, [this](EnumHandRankCus kind) -> CusCombos& { return combos[int(kind)]; },
            highest);
    default: return std::nullopt;
    }
}

// Clearing and sorting lower every card, so the selection that the table would send goes with them.
void BetControllerCus::ClearSelection() {
    while (!selectedCards.empty()) {
        if (Cardrm* card = selectedCards.back()) {
            card->SetDamp(TouchDamp);
            // Only cards still marked as raised are lowered; the others just leave the list.
            if (card->selected) {
                card->selected = false;
                card->SetSelected({}, false);
            }
        }
        selectedCards.pop_back();
    }
    // The values go together with the nodes, otherwise the player would keep a choice that no
    // raised card shows.
    if (CusPlayer* user = player ? player() : nullptr) {
        user->hand.selected.clear();
        user->hand.selectedRank = Kind::None;
    }
    buttonPlay->SetInteractable(false);
}

// Raises exactly the cards of the combination. With 3 and 4 raised and 4 and 5 wanted, the 3 goes
// down, the 5 comes up and the 4 does not move. An absent or empty combination changes nothing
// unless `reset` is set.
void BetControllerCus::OnCombo(const std::optional<Cards>& combo, bool reset) {
    if (reset)
        return ClearSelection();
    CusPlayer* user = player ? player() : nullptr;
    if (!Exists(combo) || !user || !posTurn)
        return;
    const Sequence seq = NewSequence();
    selectedCards.clear();
    for (Cardrm* card : posTurn->CardList) {
        const bool wanted = rules::Contains(*combo, card->Value());
        if (wanted)
            selectedCards.push_back(card);
        if (wanted != card->selected) {
            card->selected = wanted;
            card->SetSelected(seq, true);
        }
    }
    // The combination is copied because the caller's may be gone when the sequence ends, and the
    // player is looked up anew because the seat may have emptied by then.
    seq.OnComplete(Guard([this, combo = *combo] {
        if (CusPlayer* now = player ? player() : nullptr) {
            now->hand.selected = combo;
            ValidateSelection();
        }
    }));
}

void BetControllerCus::EnableTurn(bool firstRound, bool canPass, double milliseconds, OnTurnCallback onTurn) {
    CusPlayer* user = player ? player() : nullptr;
    if (!user)
        return;
    EnableTouch();
    UpdateCombo(true);
    userTimer->SetTimer(true, milliseconds);
    // Shared by the pass button and the automatic pass. The controls are taken down before the
    // table hears of it, and the callback is held by value because it runs long after this call
    // has returned.
    const auto pass = [this, onTurn] {
        HideTurn();
        if (CusPlayer* now = player ? player() : nullptr)
            now->inturn = false;
        onTurn(EnumCusBet::Pass, {});
    };
    // With nothing to beat the target the player is told so. If automatic passing is on, the turn
    // ends here without showing either button; otherwise the buttons appear as usual and the
    // player passes by hand.
    if (turnTarget && turnTarget->targetRank != Kind::None && !HasValidCombo(user->hand.cards, *turnTarget)) {
        SetHandRank(true, SingletonLanguange::Get("Generic029"));
        if (toggleAutoPass->IsOn()) {
            // `pass` is a parameter and not a capture: a coroutine keeps copies of its parameters,
            // while the captures of this temporary lambda would be gone after the first wait.
            autoPass = Start([](auto pass) -> Routine {
                co_await Seconds(AutoPassSeconds);
                pass();
            }(pass));
            return;
        }
    }
    buttonPass->onClick.Clear();
    buttonPass->SetActive(true);
    buttonPass->SetInteractable(canPass);
    buttonPass->onClick.Set(this, pass);

    buttonPlay->onClick.Clear();
    buttonPlay->SetActive(true);
    buttonPlay->SetInteractable(false);
    buttonPlay->onClick.Set(this, [this, firstRound, onTurn] {
        CusPlayer* now = player ? player() : nullptr;
        if (!now)
            return;
        // In the first round a hand that holds the three of diamonds must play it. Leaving it out
        // only shows the popup, and the turn goes on because HideTurn has not run. Hands without
        // that card are not restricted.
        if (firstRound && rules::Contains(now->hand.cards, rules::threeOfDiamonds) &&
            !rules::Contains(now->hand.selected, rules::threeOfDiamonds))
            return PopupManager::Get<PopupCus>().Show();
        std::vector<Cardrm*> cards;
        for (Cardrm* card : selectedCards)
            if (card)
                cards.push_back(card);
        HideTurn();
        onTurn(EnumCusBet::Play, std::move(cards));
    });
    // Cards raised before the turn are taken over and judged against the present target; without
    // them the play button stays disabled until something is chosen.
    CopySelection(*user);
    if (!selectedCards.empty())
        ValidateSelection();
}

void BetControllerCus::SortCard(rules::EnumCardSort targetSort) {
    CusPlayer* user = player ? player() : nullptr;
    if (!posTurn || !user)
        return;
    // Disabled until the fan has been rearranged, so a second tap cannot start another sort over
    // this one.
    buttonSort->SetInteractable(false);
    ClearSelection();
    sortedText->SetText(SortName(targetSort));
    const auto onSorted = Guard([this, targetSort] {
        cardSort = targetSort;
        posTurn->UpdateTouchSize();
        buttonSort->SetInteractable(true);
    });
    // Sorting by combination orders the player's values first and hands that order to the fan; the
    // other orders are passed on by name alone.
    if (targetSort == rules::EnumCardSort::ByCombo) {
        user->hand.cards = rules::CardUtilRm::Sort(user->hand.cards, targetSort);
        SortCusFan(*posTurn, targetSort, onSorted, user->hand.cards);
    } else {
        SortCusFan(*posTurn, targetSort, onSorted);
    }
}

} // namespace games::cus
