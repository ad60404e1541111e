#include "games/highlow/HighLowItem.h"

#include "app/util/Util.h"
#include "games/highlow/BetControllerHighLow.h"

namespace games {

namespace {

constexpr double Duration = 0.3;
// From the pivot, in world units: far enough that neighbouring small badges, 45 degrees apart, stay about
// four pixels apart at any turn, and near enough that a whole fan turns within the felt between the places.
constexpr double Reach = 0.76;
constexpr double SmallScale = 0.5;
constexpr double MediumScale = 0.8;
constexpr double BigScale = 0.95;

} // namespace

void HighLowItem::OnCreated() {
    // Its late frames follow what tweens move.
    KeepTheLoopAwake(false);
    SetActive(false);
}

void HighLowItem::SetOption(int option) {
    enumBet = option;
    betLabel->SetText(BetControllerHighLow::OptionName(option));
}

// Whatever the wheel's turn, the text stays level.
void HighLowItem::OnLateFrame() {
    node.SetEuler({});
}

void HighLowItem::Show() {
    SetActive(true);
    Animate().Scale(sizeScale, Duration).SetEase(Ease::OutBack);
}

void HighLowItem::Hide(bool animate, bool reset) {
    if (!Shown())
        return;
    node.KillTweens();
    if (!animate) {
        if (reset)
            ResetTransform();
        SetActive(false);
        return;
    }
    Animate().Scale(0, Duration).SetEase(Ease::InOutBack).OnComplete([this, reset] {
        if (reset)
            ResetTransform();
        SetActive(false);
    });
}

void HighLowItem::ResetTransform() {
    node.KillTweens();
    Pivot().SetLocalEuler(Vec(0, 0, defaultParentAngle));
    node.SetLocalPosition(Vec(0, Reach));
    SetItemSize(EnumSize::small, 0, false, false);
}

Tween HighLowItem::SetItemSize(EnumSize size, double stake, bool animate, bool allIn) {
    value = stake;
    betValue->SetText(allIn ? "ALLIN" : stake != 0 ? "$" + Util::FormatChip(stake) : QString());
    betValue->SetActive(size != EnumSize::small);
    sizeScale = size == EnumSize::big ? BigScale : size == EnumSize::medium ? MediumScale : SmallScale;
    if (!animate) {
        node.SetScale(sizeScale);
        return {};
    }
    return Animate().Scale(sizeScale, Duration).SetEase(Ease::OutBack);
}

} // namespace games
