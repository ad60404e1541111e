/*
 * Runs a playing card's face, tweened moves, selection, tint, fade and touch. The animations are
 * added to a sequence handed in by the caller, so that several cards can move as one. Tint and
 * fade each have one handle, and a new one ends the old. White is special: SetColor applies it at
 * once and restores full opacity, which ResetCard relies on through SetCombo.
 */
#include "table/objects/pieces/Cardrm.h"

#include "app/util/ColorUtil.h"

namespace table {

void Cardrm::OnCreated() {
    touchArea->onPress.Set(this, [this] {
        // Only the first press counts until touchCount is zeroed again. The callback is copied for
        // the call, since it may call DisableTouch, which empties onTouch.
        if (touchCount++ == 0)
            Call(OnTouchCallbackRm(onTouch), *this);
    });
}

rules::RMCard Cardrm::Value() const {
    rules::RMCard card(suit, rank);
    card.comboIdx = comboIdx;
    return card;
}

// Takes suit and rank only; comboIdx stays as it was.
void Cardrm::SetValue(const rules::RMCard& card) {
    suit = card.suit;
    rank = card.rank;
}

void Cardrm::ShowFrontFace() {
    const bool shows = IsTurnedUp() && Value().IsValid();
    sprite->SetSprite("cards/" +
                      QString::fromStdString(shows ? rules::CardUtilRm::GetCardName(Value()) : "back"));
}

void Cardrm::ResetCard(int order, bool resetFace, EnumOrderLayer layer) {
    sit = -1;
    selected = false;
    SetSorting(layer, order);
    SetCombo(0, 0);
    if (resetFace) {
        SetValue({});
        ShowFrontFace();
    }
}

Tween Cardrm::TurnTo(Vec3 euler, double duration, Turn turn) {
    return Animate().Rotate(euler, duration, turn).OnUpdate([this] { ShowFrontFace(); });
}

void Cardrm::SetDOTarget(Sequence seq, const Placement& place, double duration, double delay, bool playSound,
                         OnCallback tweenStart, OnCallback tweenComplete) {
    AimTween(place);
    seq = OrNew(seq, *this);
    // With a delay the move is inserted at that time in the sequence, otherwise it joins what is
    // there. Turn and scale join the move, so they wait with it, and so do the sound and
    // tweenStart.
    const Tween move = Animate()
                           .Move(place.position, duration)
                           .SetEase(Ease::OutBack)
                           .OnStart([playSound, tweenStart] {
                               if (playSound)
                                   Audio::PlayOneShot(EnumSound::card);
                               Call(tweenStart);
                           })
                           .OnComplete(std::move(tweenComplete));
    (delay > 0 ? seq.Insert(delay, move) : seq.Join(move))
        .Join(TurnTo(place.euler, duration, Turn::Shortest))
        .Join(Animate().Scale(place.scale, duration).SetEase(Ease::OutBack));
}

void Cardrm::SetDOFold(Sequence seq, const Placement& place, double duration) {
    constexpr double height = 0.5;
    AimTween(place);
    OrNew(seq, *this)
        .Join(Animate().Jump(place.position, height, 1, duration))
        .Join(TurnTo(place.euler, duration, Turn::Full))
        .Join(Animate().Scale(place.scale, duration).SetEase(Ease::OutBack));
}

void Cardrm::SetSelected(Sequence seq, bool animate, OnCallback callback) {
    constexpr double duration = 0.1;
    constexpr float riseShare = 0.1f;
    StopGlide();
    // The caller sets selected beforehand. The step is relative to where the card is: a card 1.5
    // high rises or sinks by 0.15, and a repeated call with the same state moves it again.
    const Vec3 end = Position() + Vec(0, SpriteSizeY() * (selected ? riseShare : -riseShare));
    const QColor color = selected ? selectedColor : Qt::white;
    if (!animate) {
        node.SetPosition(end);
        // A tint still running would overwrite the colour set next.
        tint.Kill();
        sprite->SetColor(color);
        Call(callback);
        return;
    }
    seq = OrNew(seq, *this).Join(Animate().MoveY(end.y(), duration));
    // Selecting blends the colour in over the move, while deselecting turns the card white at
    // once.
    SetColor(color, duration, seq);
    seq.OnComplete(Guard([this, callback] {
        // Presses during the move are ignored, and the card answers again from here.
        touchCount = 0;
        Call(callback);
    }));
}

// A new tint replaces the running one rather than adding to it: at a split pot each winner greys the shared
// cards that it does not use, and a card that neither uses would otherwise end darker than the rest.
void Cardrm::Tint(const Sequence& seq, QColor color, double duration) {
    tint.Kill();
    tint = Animate().Color(color, duration);
    OrNew(seq, *this).Join(tint);
}

// White also ends a tint or a fade still running: left to run, the greying of the last hand would carry on
// over a card that has just been reset for the next.
void Cardrm::SetColor(QColor color, double duration, Sequence seq) {
    if (color != Qt::white)
        return Tint(seq, color, duration);
    tint.Kill();
    fade.Kill();
    sprite->SetColor(color);
    node.SetAlpha(1);
}

void Cardrm::SetCombo(int index, double duration, Sequence seq) {
    comboIdx = index;
    // Index 0 stands for no combo, so the duration has no effect there.
    SetColor(index == 0 ? Qt::white : ColorUtil::GetCardComboColor(index), duration, seq);
}

void Cardrm::SetAlpha(Sequence seq, float alpha, double duration) {
    fade.Kill();
    fade = Animate().Fade(alpha, duration);
    OrNew(seq, *this).Join(fade);
}

void Cardrm::SetDisabled(Sequence seq, bool disabled, float alpha, double duration) {
    SetAlpha(seq, alpha, duration);
    // Calls Tint directly, because SetColor with white would kill the fade just started and make
    // the card opaque.
    Tint(seq, disabled ? ColorUtil::cardDisableColor : Qt::white, duration);
}

void Cardrm::EnableTouch(OnTouchCallbackRm callback, bool last) {
    touchCount = 0;
    onTouch = std::move(callback);
    touchArea->SetTouchable(true);
    UpdateTouchSize(last);
}

void Cardrm::DisableTouch() {
    touchArea->SetTouchable(false);
    onTouch = nullptr;
    // Drops the mark only; the card keeps its height and colour.
    selected = false;
}

void Cardrm::UpdateTouchSize(bool last) {
    // A card that is not the last takes touches on one half: at width 2 the area is 1 wide and
    // centred at 0.5, covering 0 to 1 on the card's own x axis.
    touchArea->SetWidth(sprite->Width() * (last ? 0.85f : 0.5f));
    touchArea->SetHeight(sprite->Height() * 0.95f);
    // A face-up card's own x axis points to the left.
    touchArea->SetLocalPosition(Vec(last ? 0 : sprite->Width() / 4, 0));
}

} // namespace table
