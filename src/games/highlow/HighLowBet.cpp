#include "games/highlow/HighLowBet.h"

#include <QtMath>

namespace games {

namespace {

// The angle at which each place's choice is shown, by place.
constexpr std::array TargetAngles{180, 135, 90, 45, 0, 315, 270, 225};
constexpr double FanDelay = 0.3;
constexpr double FanTurnSeconds = 30;
constexpr double TurnSeconds = 0.5;

} // namespace

void HighLowBet::OnCreated() {
    for (int option = 0; option < rules::highLowBetCount; ++option) {
        Ref<HighLowItem> item = Bind("item" + ToText(option));
        item->SetOption(option);
        item->defaultParentAngle = highlow::RestAngle(option);
        item->ResetTransform();
        items[std::size_t(option)] = item;
    }
}

int HighLowBet::TargetAngle(int sit) {
    return TargetAngles[std::size_t(std::clamp(sit, 0, int(TargetAngles.size()) - 1))];
}

std::vector<int> HighLowBet::ShownOptions() const {
    std::vector<int> options;
    for (const Ref<HighLowItem>& item : items)
        if (item->Shown())
            options.push_back(item->Option());
    return options;
}

void HighLowBet::ResetRotation(bool animate) {
    node.KillTweens();
    if (!animate) {
        node.SetLocalEuler({});
        return;
    }
    Audio::PlayOneShot(EnumSound::whoos);
    Animate().Rotate({}, TurnSeconds).SetEase(Ease::OutBack);
}

// The fan opens towards the seat that decides, and turns one way for odd seats and the other for even.
void HighLowBet::ShowBet(const PosSit* posSit, const std::vector<int>& bets, Vec3 centre) {
    if (shown)
        return;
    shown = true;
    ResetRotation(false);
    if (posSit)
        node.SetPosition(centre);
    for (const Ref<HighLowItem>& item : items) {
        item->ResetTransform();
        item->Hide(false, false);
    }
    const std::vector<int> angles = highlow::FanAngles(int(bets.size()));
    for (std::size_t i = 0; i < bets.size() && i < angles.size(); ++i) {
        HighLowItem& item = Item(bets[i]);
        item.Pivot().SetLocalEuler(Vec(0, 0, angles[i]));
        item.node.SetScale(0);
        item.Show();
    }
    if (!posSit)
        return;
    const Vec3 toSeat = posSit->Position() - node.Position();
    node.SetLocalEuler(Vec(0, 0, qRadiansToDegrees(std::atan2(-toSeat.x(), toSeat.y()))));
    const int sit = posSit->player ? posSit->player->Sit() : 0;
    // Its badges, a hundred pixels out, travel about twenty pixels a second: an ambient step moves them one.
    Animate()
        .Rotate(Vec(0, 0, sit % 2 == 1 ? 360 : -360), FanTurnSeconds, Turn::AddLocal)
        .SetDelay(FanDelay)
        .SetEase(Ease::Linear)
        .SetLoops(2, Loop::Yoyo)
        .SetSteps(AmbientSteps);
}

void HighLowBet::OnSelectBet(const highlow::HighLowData& hwdata, const OnSelectBetItem& onSelectBetItem) {
    node.KillTweens();
    for (const Ref<HighLowItem>& item : items) {
        if (item->Option() == hwdata.betSelected)
            onSelectBetItem(*item, TargetAngle(hwdata.sitNo) - item->defaultParentAngle);
        else
            item->Hide(true, false);
    }
}

// A chosen badge shows with no fan behind it, so every badge that shows goes.
void HighLowBet::HideBet(bool animate, bool reset) {
    shown = false;
    for (const Ref<HighLowItem>& item : items)
        item->Hide(animate, reset);
}

// The whole wheel in the middle of the table, in place of whatever fan or choice it showed.
void HighLowBet::RotateToTarget(int sit, int enumBet) {
    HideBet(false, true);
    node.SetLocalPosition({});
    ShowBet(nullptr, {0, 1, 2, 3, 5, 6, 7});
    Audio::PlayOneShot(EnumSound::whoos);
    Animate()
        .Rotate(Vec(0, 0, TargetAngle(sit) - highlow::RestAngle(enumBet)), TurnSeconds)
        .SetEase(Ease::OutBack);
}

} // namespace games
