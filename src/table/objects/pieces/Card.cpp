/*
 * Runs a tile's picture, tweened moves, dimming and pointer input. Taps and the double-click watch
 * start from the sprite's press and release, while dragging is polled each frame. The turning
 * tweens call ShowFrontFace as they run, so the picture changes when the tile turns over. Code
 * that changes what the tile listens to ends in UpdateHitArea, which keeps touch area and glow in
 * step.
 */
#include "table/objects/pieces/Card.h"

#include "table/objects/pieces/CardPooler.h"
#include "table/objects/pieces/PosTouch.h"

namespace table {

namespace {

constexpr int DraggedOrder = 107;
constexpr double DoubleClickTimeout = 0.3;
constexpr double DoubleClickLock = 0.4;

} // namespace

void Card::OnCreated() {
    sprite->onPress.Set(this, [this] { ReportTap(); });
    // The first release opens the watch for a second press; releases while it runs do not start
    // another.
    sprite->onRelease.Set(this, [this] {
        if (doubleClickEnable && !isHiding && !doubleClickWatch.IsRunning())
            doubleClickWatch = Start(TrapDoubleClicks());
    });
}

void Card::OnFrame() {
    // A drag begins on a fresh press but goes on while the pointer is held, and the first frame
    // without it drops the tile.
    if (enableDrag && (draggingItem ? Input::Held() : Input::Pressed()))
        DragOrPickUp();
    else if (draggingItem)
        DropItem();
    Glide();
}

void Card::ShowFrontFace() {
    if (!rules::IsTile(faceIdx))
        return;
    if (!IsTurnedUp())
        SetSprite(CardPooler::CardBack);
    else
        SetSprite(isBalakGaple ? CardPooler::GetBalakSprite(faceIdx) : CardPooler::GetCardSprite(faceIdx));
}

void Card::ResetCard(int order, bool resetSortingLayer) {
    isHiding = isFold = false;
    // Comes before the sorting order is set, because ending a drag writes back the order from
    // before it.
    DisableDrag();
    DisableTouch();
    RestoreAlpha();
    if (resetSortingLayer)
        SetSortingLayer(EnumOrderLayer::CardTable);
    SetSortingOrder(order);
}

Sequence Card::SetDOTarget(const Placement& place, double duration) {
    AimTween(place);
    ShowFrontFace();
    // Angles within one turn name an orientation, which is reached the short way.
    const auto spins = [&](int axis) { return std::abs(place.euler[axis]) >= 360; };
    // An angle of 180 takes the shortest way, while 540 is turned in full.
    const Turn turn = spins(0) || spins(1) || spins(2) ? Turn::Full : Turn::Shortest;
    return NewSequence()
        .Join(Animate().Rotate(place.euler, duration, turn).OnUpdate([this] { ShowFrontFace(); }))
        .Join(Animate().Scale(place.scale, duration))
        .Join(Animate().Move(place.position, duration));
}

Sequence Card::SetDOTarget(Node& parent, Placement place, int sortingOrder, float zAngle) {
    constexpr double height = 0.4;
    constexpr double duration = 0.5;
    if (rules::IsTile(faceIdx))
        SetSprite(CardPooler::GetCardSprite(faceIdx));
    SetSortingOrder(sortingOrder);
    // Added before the target is recorded, so that the tile's target and the tween end at the same
    // angle.
    place.euler += Vec(0, 0, zAngle);
    SetTargetTransform(parent, place);
    StopGlide();
    return NewSequence()
        .Join(Animate().Rotate(place.euler, duration, Turn::Full))
        .Join(Animate().Scale(place.scale, duration))
        .Join(Animate().Jump(place.position, height, 1, duration));
}

Sequence Card::JumpTo(const Placement& place, Vec3 spin, double height, double duration) {
    // The target angles come from the present rotation followed by the spin, so place.euler plays
    // no part.
    AimTween({place.position, ToEuler(node.Rotation() * FromEuler(spin)), place.scale});
    return NewSequence()
        .Join(Animate().Jump(place.position, height, 1, duration))
        .Join(Animate().Rotate(spin, duration, Turn::AddLocal))
        .Join(Animate().Scale(place.scale, duration));
}

// A request for the state already recorded leaves the running fade to finish: stopped, the tile would stay
// half faded for good while it counts as fully dimmed or fully lit.
void Card::FadeInOut(bool opaque, double duration, float maxFade) {
    // An inactive tile returns before the exchange, so its recorded state does not change.
    if (!IsActive() || std::exchange(curAlpha, opaque) == opaque)
        return;
    fade.Kill();
    fade = Animate().Fade(opaque ? 1 : maxFade, duration).SetEase(Ease::Linear);
}

void Card::RestoreAlpha() {
    fade.Kill();
    node.SetAlpha(1);
    curAlpha = true;
}

void Card::SetEnabled(bool enabled) {
    constexpr double duration = 0.5;
    // Lighting up is immediate, while dimming takes half a second.
    if (enabled)
        RestoreAlpha();
    else
        FadeInOut(false, duration, DimAlpha);
}

void Card::UpdateHitArea() {
    sprite->SetTouchable(TouchEnabled() || doubleClickEnable);
    glow->SetActive(TouchEnabled());
}

void Card::EnableTouch(OnTouchCallback callback) {
    onTouch = std::move(callback);
    UpdateHitArea();
}

void Card::DisableTouch() {
    EnableTouch({});
}

// The callback is copied and touch switched off before the call, so each enabling gives one tap,
// and a callback that enables touch again is not undone afterwards.
void Card::ReportTap() {
    const OnTouchCallback callback = onTouch;
    DisableTouch();
    Call(callback, *this);
}

void Card::EnableDrag(EnumCardMode cardMode) {
    // Must come first, as it looks up the row's PosTouch; a row without one allows no dragging.
    EnableDoubleClick();
    enableDrag = posTouch != nullptr;
    ShowHandPoint(cardMode);
}

void Card::EnableDoubleClick() {
    posTouch = ParentCardSlot ? ParentCardSlot->node.Get<PosTouch>() : nullptr;
    doubleClickEnable = true;
    UpdateHitArea();
}

void Card::DisableDrag() {
    HideHandPoint();
    enableDrag = doubleClickEnable = false;
    // A tile still in the hand gets its old order back and is sent to its recorded target.
    if (std::exchange(draggingItem, false)) {
        SetSortingOrder(orderBeforeDrag);
        SetTarget(TargetTransform());
    }
    UpdateHitArea();
}

void Card::SetHiding() {
    isHiding = true;
    DisableDrag();
}

void Card::DragOrPickUp() {
    const Vec3 pointer = Input::PointerPosition();
    if (draggingItem) {
        // The offset taken at pick-up keeps the grabbed point under the pointer, so the tile does
        // not jump to centre itself there.
        node.SetPosition(pointer + touchOffset);
        posTouch->FanOutTo(Position());
    } else if (Input::HitTest(pointer) == sprite) {
        draggingItem = true;
        StopGlide();
        HideHandPoint();
        orderBeforeDrag = SortingOrder();
        SetSortingOrder(DraggedOrder);
        touchOffset = Position() - pointer;
    }
}

void Card::DropItem() {
    draggingItem = false;
    posTouch->ResetDragPosition();
    SetSortingOrder(orderBeforeDrag);
}

Routine Card::TrapDoubleClicks() {
    for (const double end = Time::Now() + DoubleClickTimeout; Time::Now() < end;) {
        if (Input::Pressed() && doubleClickEnable && posTouch) {
            posTouch->ResetTurnPosition();
            // The pause outlasts the 0.3 s window, so one watch acts on one double click at most.
            co_await Seconds(DoubleClickLock);
        }
        co_await NextFrame();
    }
}

void Card::ShowHandPoint(EnumCardMode cardMode) {
    constexpr double startOffset = 0.2;
    constexpr double swingSeconds = 1;
    constexpr int swings = 20;
    HideHandPoint();
    // The anchors turn with the tile, so on a face-up tile the "right" one lies to the left.
    const bool right = cardMode == EnumCardMode::HideAll || (cardMode == EnumCardMode::HidePair && Idx == 0);
    handPoint->SetPosition(posHandCenter->Position() + Vec(right ? startOffset : -startOffset, 0));
    handPoint->SetEuler(right ? FaceUp : Vec3());
    handPoint->SetActive(true);
    // Twenty one-second passes make ten trips there and back, after which the hand hides itself.
    tweenHandPoint = Animate(handPoint)
                         .MoveX((right ? posHandRight : posHandLeft)->Position().x(), swingSeconds)
                         .SetLoops(swings, Loop::Yoyo)
                         .OnComplete([this] { HideHandPoint(); });
}

void Card::HideHandPoint() {
    tweenHandPoint.Kill();
    handPoint->SetActive(false);
}

} // namespace table
