/*
 * Draws one option's badge and takes its single tap. Off the panel, the badge hangs from a pivot
 * at a fixed distance, so turning the pivot or the wheel carries it round a circle while
 * OnLateFrame keeps it level. Show and Hide scale it, and SetItemSize changes its look and stake
 * text. The object's active state doubles as the answer to Shown, so a badge still shrinking
 * counts as shown.
 */
#include "games/highlow/HighLowItem.h"

#include "app/util/Util.h"
#include "core/Log.h"
#include "games/highlow/BetControllerHighLow.h"

namespace games {

namespace {

constexpr double Duration = 0.3;
// From the pivot, in world units: the fan stands about the deciding place's portrait, clear of it.
constexpr double Reach = 0.88;
// The badge's looks, in pixels: a unit of the wheel's own sizes is 54 pixels, so that a big badge fills a
// slot of the panel.
constexpr double Unit = 54;
struct Look {
    double width, height;
    int nameSize;
    double stakeAlpha;
};
// The small look has a stake opacity of 0, so a stake set at this size stays invisible. A big
// badge is 2.24 * 54, about 121 pixels wide.
constexpr Look Small{1 * Unit, 0.7 * Unit, 18, 0};
constexpr Look Medium{1.65 * Unit, 0.9 * Unit, 20, 1};
constexpr Look Big{2.24 * Unit, 0.9 * Unit, 20, 1};
// Over the panel's slots, under the windows.
constexpr int PanelOrder = 10;
constexpr int PivotOrder = -1;

// The ranges in green, the pairs in violet, the rest in blue.
QString FaceOf(int option) {
    using enum rules::EnumHighLowBet;
    switch (rules::EnumHighLowBet(option)) {
    case betHigh:
    case betLow: return "ui/button_green";
    case betTwin:
    case betSix: return "ui/button_violet";
    default: return "ui/button_blue";
    }
}

const Look& LookOf(HighLowItem::EnumSize size) {
    using enum HighLowItem::EnumSize;
    return size == big ? Big : size == medium ? Medium : Small;
}

} // namespace

void HighLowItem::OnCreated() {
    // Remembered now, because OntoPanel changes the parent and BackOntoPivot needs the first one.
    pivot = node.Parent();
    // Its late frames follow what tweens move.
    KeepTheLoopAwake(false);
    tap->onClick.Set(this, [this] { Tapped(); });
    DisableTouch();
    SetActive(false);
}

void HighLowItem::SetOption(int option) {
    enumBet = option;
    betLabel->SetText(BetControllerHighLow::OptionName(option));
    optionFace->SetProperty("source", FaceOf(option));
}

// Whatever the wheel's turn, the text stays level.
void HighLowItem::OnLateFrame() {
    node.SetEuler({});
}

void HighLowItem::BackOntoPivot() {
    if (node.Parent() != pivot.Get())
        node.SetParent(*pivot);
    badge->SetSortingLayer(EnumOrderLayer::Players);
    badge->SetSortingOrder(PivotOrder);
}

void HighLowItem::OntoPanel(Node& holder) {
    node.SetParent(holder);
    badge->SetSortingLayer(EnumOrderLayer::Default);
    badge->SetSortingOrder(PanelOrder);
}

void HighLowItem::Show() {
    SetActive(true);
    Animate().Scale(1, Duration).SetEase(Ease::OutBack);
}

void HighLowItem::Hide(bool animate, bool reset) {
    // An inactive badge returns here, so reset has no effect on it.
    if (!Shown())
        return;
    node.KillTweens();
    if (!animate) {
        if (reset)
            ResetTransform();
        SetActive(false);
        return;
    }
    // The badge stays active for these 0.3 seconds, so hiding does not stop taps: callers use
    // DisableTouch for that.
    Animate().Scale(0, Duration).SetEase(Ease::InOutBack).OnComplete([this, reset] {
        if (reset)
            ResetTransform();
        SetActive(false);
    });
}

void HighLowItem::ResetTransform() {
    Pivot().SetLocalEuler(Vec(0, 0, defaultParentAngle));
    // Measured from the parent, so the badge has to be back under its pivot first.
    node.SetLocalPosition(Vec(0, Reach));
    SetItemSize(EnumSize::small, 0, false, false);
}

void HighLowItem::SetItemSize(EnumSize size, double stake, bool animate, bool allIn, Sequence sequence) {
    value = stake;
    // The all-in text wins over the amount, and a stake of 0 leaves the label empty.
    betValue->SetText(allIn ? "ALLIN" : stake != 0 ? "$" + Util::FormatChip(stake) : QString());
    const Look& look = LookOf(size);
    if (!animate) {
        // The animated branch runs a tween on each of these four; one left running would overwrite
        // the values set below.
        for (Node* part : {&node, static_cast<Node*>(badge.Get()), &betLabel->node, &betValue->node})
            part->KillTweens();
        node.SetScale(1);
        badge->SetWidth(look.width);
        badge->SetHeight(look.height);
        betLabel->SetProperty("size", look.nameSize);
        betValue->node.SetAlpha(float(look.stakeAlpha));
        return;
    }
    // ShowTurn passes one sequence for all badges, so that a single completion tells when they are
    // all up.
    if (!sequence.IsActive())
        sequence = NewSequence();
    sequence.Join(Animate().Scale(1, Duration).SetEase(Ease::OutBack))
        .Join(Animate(badge).Property("width", look.width, Duration))
        .Join(Animate(badge).Property("height", look.height, Duration))
        .Join(Animate(betLabel).Property("size", look.nameSize, Duration))
        .Join(Animate(betValue).Fade(look.stakeAlpha, Duration));
}

void HighLowItem::EnableTouch(OnBet onBet) {
    onBetHighLow = std::move(onBet);
    touchCount = 0;
    touchEnabled = true;
    tap->SetInteractable(true);
}

void HighLowItem::DisableTouch() {
    tap->SetInteractable(false);
    onBetHighLow = {};
    touchEnabled = false;
}

void HighLowItem::Tapped() {
    if (!touchEnabled || touchCount != 0)
        return;
    core::Log() << BetControllerHighLow::OptionName(enumBet);
    ++touchCount;
    // Copied because DisableTouch clears the member. The callback may also disable this same badge
    // again, which must not destroy the function while it runs.
    const OnBet onBet = onBetHighLow;
    DisableTouch();
    if (onBet)
        onBet(enumBet);
}

} // namespace games
