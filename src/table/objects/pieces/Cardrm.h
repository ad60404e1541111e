#pragma once

// One playing card. A table makes its cards once and from then on only moves them between rows (PosCardRm).
//
// The operations that take a sequence put their tweens into it; given an empty one, `{}`, they play at once.

#include "rules/RMCard.h"
#include "table/objects/pieces/Piece.h"

namespace table {

class Cardrm;
class PosCardRm;

using OnTouchCallbackRm = std::function<void(Cardrm&)>;

// `seq`, or when that is empty a new sequence of `owner`.
inline Sequence OrNew(const Sequence& seq, Component& owner) {
    return seq.IsActive() ? seq : owner.NewSequence();
}

class Cardrm : public Piece {
public:
    static constexpr auto Template = "table/objects/pieces/PlayingCard.qml";

    using Piece::Piece;

    // Suit, rank and combination as a value of the rules, and the other way round.
    rules::RMCard Value() const;
    void SetValue(const rules::RMCard& card);
    // A card with no suit or rank always shows its back.
    void ShowFrontFace() override;
    // As drawn now, in world units.
    float SpriteSizeY() const { return sprite->Height() * sprite->WorldScale().y(); }
    void ResetCard(int order, bool resetFace, EnumOrderLayer layer);

    // With a delay the move is inserted at that time, else it joins the last one.
    void SetDOTarget(Sequence seq, const Placement& place, double duration, double delay = 0,
                     bool playSound = false, OnCallback tweenStart = {}, OnCallback tweenComplete = {});
    void SetDOFold(Sequence seq, const Placement& place, double duration);
    // Raises or lowers the card by `selected`, which the caller has set. An animated change takes over the
    // sequence's completion.
    void SetSelected(Sequence seq, bool animate, OnCallback callback = {});

    // White is set at once, and makes the card opaque.
    void SetColor(QColor color, double duration, Sequence seq = {});
    void SetCombo(int index, double duration, Sequence seq = {});
    void SetAlpha(Sequence seq, float alpha, double duration);
    void SetDisabled(Sequence seq, bool disabled, float alpha, double duration);

    // Reports one tap, and another after each animated selection. A card that is not `last` in its fan takes
    // taps on its left half only.
    void EnableTouch(OnTouchCallbackRm onTouch, bool last);
    void DisableTouch();
    void UpdateTouchSize(bool last);
    // Takes taps again, after one that was refused without an animation.
    void AcceptTaps() { touchCount = 0; }

    Ref<PosCardRm> ParentCardSlot;
    int sit = -1;
    int idx = 0;
    int comboIdx = 0;
    rules::EnumCardSuit suit = rules::EnumCardSuit::None;
    rules::EnumCardRank rank = rules::EnumCardRank::None;
    bool selected = false;
    QColor selectedColor = Qt::white;

private:
    void OnCreated() override;
    void OnFrame() override { Glide(); }

    void Tint(const Sequence& seq, QColor color, double duration);
    Tween TurnTo(Vec3 euler, double duration, Turn turn);

    Ref<SpriteNode> touchArea = Bind("touchArea");
    OnTouchCallbackRm onTouch;
    int touchCount = 0;
    Tween tint;
    Tween fade;
};

} // namespace table
