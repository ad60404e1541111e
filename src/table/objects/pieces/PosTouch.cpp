/*
 * Turns taps and drags on a hand into peeking, revealing, re-pairing and handing over. EnableDrag
 * arms the tiles and records their resting places, which FanOutTo and ResetDragPosition rely on;
 * ResetTurnPosition then lays the hand open and goes on to EnableTouch. A rearrangement first
 * reorders Cards(), then has MoveTiles send tile i to place i. The move handle acts as the lock:
 * while it is active, new rearrangements are refused and GetReadyCards waits for the landing.
 */
#include "table/objects/pieces/PosTouch.h"

#include "rules/Arrangements.h"
#include "table/base/TableHost.h"
#include "table/objects/pieces/HandOrder.h"
#include "table/objects/pieces/PosValue.h"

namespace table {

namespace {

using rules::CardUtil::GetPairValue;

constexpr double MixSeconds = 0.2;
constexpr double SwitchSeconds = 0.1;

} // namespace

void PosTouch::OnCreated() {
    // Its frames only answer taps.
    KeepTheLoopAwake(false);
    textInfo->SetActive(false);
}

void PosTouch::OnFrame() {
    constexpr double noticeSeconds = 2;
    if (!tapArea->Touchable() || !Input::Pressed() || !Input::HitTest(Input::PointerPosition()))
        return;
    if (hasFold) {
        posCard->posValue->ShowTouchInfo(noticeSeconds, Guard([this] { textInfo->SetActive(false); }));
        ShowTextInfo("Hand002");
    } else if (posCard->Count() <= QiuTiles) {
        MixCard();
    }
}

void PosTouch::HideValue() {
    // Values still on their way would otherwise come back, and bring the tap area with them.
    showingValues.Stop();
    posCard->HideValue();
}

void PosTouch::ShowTextInfo(const QString& key) {
    textInfo->SetText(SingletonLanguange::Get(key));
    textInfo->node.SetPosition(
        (currentLayout == EnumLayout::classic ? posTextClassic : posTextSimple)->Position());
    textInfo->SetActive(true);
}

// The tap area opens only from ShowValue's callback. ShowValue waits for the delay once, and a
// second time if a pair was open, so with 0.3 seconds such a hand takes taps after 0.6. Two tiles
// do not open it, as a mix needs a third.
void PosTouch::EnableTouch(double delay, bool isFold) {
    textInfo->SetActive(false);
    hasFold = isFold;
    if (peekOnly)
        return;
    if (!isFold)
        ShowMixSwitchButton();
    showingValues.Stop();
    showingValues =
        Start(posCard->posValue->ShowValue(delay, [this] { tapArea->SetTouchable(posCard->Count() > 2); }));
}

void PosTouch::DisableTouch() {
    textInfo->SetActive(false);
    tapArea->SetTouchable(false);
    // Clearing rearmAfterMove keeps a move still under way from calling EnableTouch when it lands.
    hasFold = rearmAfterMove = false;
    HideValue();
    TableHost::Get<HandArrangement>().ShowHideMixSwitch({}, {});
}

void PosTouch::ShowMixSwitchButton() {
    const int count = posCard->Count();
    const OnCallback onMix = Guard([this] { MixCard(); });
    const OnCallback onSwitch = Guard([this] { SwitchCard(true); });
    TableHost::Get<HandArrangement>().ShowHideMixSwitch(count == 3 || count == QiuTiles ? onMix : nullptr,
                                                        count == QiuTiles ? onSwitch : nullptr);
}

void PosTouch::EnableDrag(EnumCardMode cardMode, EnumLayout enumLayout) {
    currentLayout = enumLayout;
    currentCardMode = cardMode;
    tapArea->SetTouchable(false);
    basePositions.clear();
    cardsToDrag.clear();
    for (int i = 0; i < posCard->Count(); ++i) {
        Card& card = *Cards()[i];
        // Where the tile is heading: the last one dealt may still be on its way, and a drop would bring it
        // back to where it was in flight.
        basePositions.push_back(card.TargetTransform().Position());
        // Inserting at the front reverses the row: with Idx 0 to 3 the list becomes 2, 1, the
        // order in which FanOutTo walks away from the last tile.
        if (cardMode == EnumCardMode::HideAll && card.Idx > 0 && card.Idx < posCard->Count() - 1)
            cardsToDrag.emplace(cardsToDrag.begin(), card);
        ArmForPeeking(card, cardMode == EnumCardMode::HidePair ? i : card.Idx);
    }
    if (cardMode == EnumCardMode::HideLast) {
        showingValues.Stop();
        showingValues = Start(posCard->posValue->ShowValue(ValueDelay));
    }
    ShowTextInfo("Hand001");
}

// With four tiles, HideAll drags position 0 and hides 1 to 3; HidePair drags 0 and 2 and hides 1
// and 3; HideLast drags 2, hides 3 and gives 0 and 1 the double click. Under HidePair with three
// tiles, position 2 covers nothing yet and gets the double click.
void PosTouch::ArmForPeeking(Card& card, int position) {
    const EnumCardMode mode = currentCardMode;
    if (mode == EnumCardMode::OpenAll || position < 0 || position >= QiuTiles)
        return;
    const bool covered = mode == EnumCardMode::HideAll    ? position > 0
                         : mode == EnumCardMode::HidePair ? position % 2 == 1
                                                          : position == 3;
    const bool coversNothing =
        mode == EnumCardMode::HideLast ? position < 2 : position == 2 && posCard->Count() < QiuTiles;
    if (covered)
        card.SetHiding();
    else if (coversNothing)
        card.EnableDoubleClick();
    else
        card.EnableDrag(mode);
    // A mix before the last tile came may have left the orders of another mode, which would uncover it.
    card.SetSortingOrder(HandOrder(mode, position));
}

void PosTouch::DisableDrag(bool resetCard) {
    textInfo->SetActive(false);
    tapArea->SetTouchable(false);
    for (Card* card : Cards()) {
        if (resetCard)
            card->ResetCard(0, false);
        else
            card->DisableDrag();
    }
    HideValue();
}

// Needs a non-empty basePositions, because it calls back() on it. With two tiles in between, the
// last place at x 0 and the dragged tile at 3, the step is 1 and they go to 1 and 2.
void PosTouch::FanOutTo(Vec3 dragged) {
    const Vec3 step = (dragged - basePositions.back()) / static_cast<float>(cardsToDrag.size() + 1);
    Vec3 position = basePositions.back();
    for (Card* card : cardsToDrag) {
        card->StopGlide();
        card->node.SetPosition(position += step);
    }
}

void PosTouch::ResetDragPosition() {
    HideValue();
    FixValue();
    for (std::size_t i = 0; i < std::min(Cards().size(), basePositions.size()); ++i)
        Cards()[i]->TargetPosition(basePositions[i]);
}

void PosTouch::FixValue() {
    for (int i = 0; i < posCard->Count(); ++i) {
        Cards()[i]->Idx = i;
        if (i < QiuTiles)
            Cards()[i]->SetSortingOrder(HandOrder(currentCardMode, i));
    }
}

void PosTouch::ResetTurnPosition() {
    constexpr float gapShare = 0.015f;
    textInfo->SetActive(false);
    HideValue();
    posCard->SortByIdx();
    const int count = posCard->Count();
    for (int i = 0; i < count; ++i) {
        Card& card = *Cards()[i];
        card.ResetCard(FirstHandOrder, false);
        const float step = gapShare * card.spriteSizeX * node.Scale().x() + posCard->HalfStep(card, gapShare);
        Vec3 position = card.TargetTransform().Position();
        // Spreads the tiles evenly about the row's x: four go to -3, -1, 1 and 3 steps, three to
        // -2, 0 and 2. In a longer row they all go to the centre.
        position.setX(Position().x() + (count <= QiuTiles ? (2 * i + 1 - count) * step : 0));
        card.TargetPosition(position);
    }
    if (count > 1)
        EnableTouch();
}

std::vector<Placement> PosTouch::Places() {
    std::vector<Placement> places;
    for (Card* card : Cards())
        places.emplace_back(card->TargetTransform());
    return places;
}

// Sends the tiles, in the row's present order, to these places.
void PosTouch::MoveTiles(const std::vector<Placement>& places, double duration, bool rearm,
                         OnCallback onLanded) {
    HideValue();
    tapArea->SetTouchable(false);
    rearmAfterMove = rearm;
    const Sequence together = NewSequence();
    for (std::size_t i = 0; i < std::min(places.size(), Cards().size()); ++i)
        together.Join(Cards()[i]->SetDOTarget(places[i], duration));
    Audio::PlayOneShot(EnumSound::flip);
    move = together.OnComplete([this, onLanded] {
        // Cleared before the callbacks run: onLanded may be the second pass of GetReadyCards,
        // which would go back to waiting if it found the move active.
        move = {};
        if (rearmAfterMove)
            EnableTouch();
        Call(onLanded);
        // The request is taken out before the call, since GetReadyCards stores it again if
        // onLanded has begun another move.
        if (waitingForMove)
            GetReadyCards(std::exchange(waitingForMove, {}));
    });
}

void PosTouch::MixCard() {
    if (posCard->Count() <= 2 || move.IsActive())
        return;
    // Taken before the swap; afterwards each tile would only be sent where it is already heading.
    const std::vector<Placement> places = Places();
    // Alternating two swaps visits all three pairings. From a b c d, successive mixes give c b a
    // d, c a b d and b a c d, which pairs as at the start; six mixes restore the order itself.
    std::swap(Cards()[mixed ? 1 : 0], Cards()[2]);
    mixed = !mixed;
    FixValue();
    MoveTiles(places, MixSeconds, true);
}

void PosTouch::SwitchCard(bool canMix, OnCallback onCallback) {
    if (move.IsActive())
        return;
    if (posCard->Count() < QiuTiles) {
        Call(onCallback);
        return;
    }
    const std::vector<Placement> places = Places();
    std::swap_ranges(Cards().begin(), Cards().begin() + 2, Cards().begin() + 2);
    MoveTiles(places, SwitchSeconds, canMix, std::move(onCallback));
}

// Pairs worth 3 and 8 are switched first, and the landing calls this method again, which then
// finds 8 before 3 and answers. Equal pairs count as ordered, so that second pass does not switch
// back. During a move only the latest request is kept, and a hand of fewer than four tiles gets no
// answer.
void PosTouch::GetReadyCards(OnGetReadyCards onGetReadyCards) {
    if (move.IsActive()) {
        waitingForMove = std::move(onGetReadyCards);
        return;
    }
    HideValue();
    if (posCard->Count() < QiuTiles)
        return;
    const std::vector<int> faces = posCard->Faces();
    if (GetPairValue(faces[0], faces[1]) < GetPairValue(faces[2], faces[3]))
        SwitchCard(false, [this, onGetReadyCards] { GetReadyCards(onGetReadyCards); });
    else
        Call(onGetReadyCards, std::vector(Cards()));
}

void PosTouch::InitTouch(int bestComboIdx) {
    if (posCard->Count() < QiuTiles)
        return;
    currentComboIdx = bestComboIdx;
    comboSlots = Places();
    EnableTouch();
}

void PosTouch::CycleCombo() {
    ChangeCombo((currentComboIdx + 1) % rules::arrangementCount);
}

void PosTouch::ChangeCombo(int targetIdx) {
    constexpr int firstOrder = 100;
    const auto read = [](const Card* card) { return rules::SlotTile{card->Idx, card->faceIdx}; };
    if (targetIdx == currentComboIdx || move.IsActive() ||
        !rules::CardUtil::ArrangeCardByCombo(targetIdx, Cards(), read))
        return;
    // Has to precede MoveTiles: it clears rearmAfterMove, which MoveTiles sets again so that the
    // hand can be arranged after landing.
    DisableTouch();
    // The tiles beyond the four on show lie in the middle of the row, under them.
    for (int i = 0; i < posCard->Count(); ++i)
        Cards()[i]->SetSorting(EnumOrderLayer::Default, firstOrder + (i < QiuTiles ? i + 2 : i - QiuTiles));
    currentComboIdx = targetIdx;
    MoveTiles(comboSlots, MixSeconds, true);
}

} // namespace table
