/*
 * Moves the option badges between a fan around the deciding seat, the slots of the player's panel
 * and the announced choice. ShowBet turns the badges' pivots into a fan and sets the wheel
 * turning, ShowTurn takes the badges off their pivots onto the panel, and OnSelectBet hands one to
 * its callback while the others shrink. HideBet, HideTurn and Clear bring the badges home. The
 * shown flag follows the fan alone, so a fan has to end through HideBet or Clear before ShowBet
 * draws another.
 */
#include "games/highlow/HighLowBet.h"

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
        // Set before ResetTransform, which turns the pivot to this angle.
        item->defaultParentAngle = highlow::RestAngle(option);
        item->ResetTransform();
        items[std::size_t(option)] = item;
    }
}

int HighLowBet::TargetAngle(int sit) {
    // A place beyond the table takes the nearest end of the list: 9 gives 225, the angle of place
    // 7, and -1 gives 180.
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

// The fan turns one way for odd seats and the other for even.
void HighLowBet::ShowBet(const PosSit* posSit, const std::vector<int>& bets) {
    if (shown)
        return;
    ResetRotation(false);
    if (posSit)
        node.SetPosition(posSit->Position());
    shown = true;
    for (const Ref<HighLowItem>& item : items) {
        // The parent comes first, because ResetTransform sets a local position, which has to be
        // measured from the pivot and not from the panel's holder.
        item->BackOntoPivot();
        item->ResetTransform();
        item->DisableTouch();
        item->SetActive(false);
    }
    const std::vector<int> angles = highlow::FanAngles(int(bets.size()));
    // Angles go by position in the list, not by option: bets 2 and 5 take the first and second
    // angle.
    for (std::size_t i = 0; i < bets.size() && i < angles.size(); ++i) {
        HighLowItem& item = Item(bets[i]);
        item.Pivot().SetLocalEuler(Vec(0, 0, angles[i]));
        item.Show();
    }
    if (!posSit)
        return;
    // An empty seat counts as 0 and turns by -360. Sit 3 turns by 360 in 30 seconds, and the
    // second loop takes it back.
    const int sit = posSit->player ? posSit->player->Sit() : 0;
    // Its badges travel about twenty pixels a second: an ambient step moves them one.
    Animate()
        .Rotate(Vec(0, 0, sit % 2 == 1 ? 360 : -360), FanTurnSeconds, Turn::AddLocal)
        .SetDelay(FanDelay)
        .SetEase(Ease::Linear)
        .SetLoops(2, Loop::Yoyo)
        .SetSteps(AmbientSteps);
}

void HighLowBet::ShowTurn(const std::vector<int>& availableBets, const std::vector<double>& values,
                          double inhand, Node& holder, OnSelectBetTurn onSelectBetTurn) {
    BetControllerHighLow* panel = BetControllerHighLow::Instance;
    if (!panel)
        return;
    // Has to precede the slot positions read below, since closing up the slots moves them.
    panel->SetItemVisible(availableBets);
    const Sequence sequence = NewSequence();
    for (const Ref<HighLowItem>& item : items) {
        const int option = item->Option();
        if (!std::ranges::count(availableBets, option)) {
            item->Hide(true, false);
            continue;
        }
        // Stakes are indexed by option, not by place in availableBets; an option past the end of
        // the list gets 0.
        const double value = option < int(values.size()) ? values[std::size_t(option)] : 0;
        const bool highOrLow =
            option == int(rules::EnumHighLowBet::betHigh) || option == int(rules::EnumHighLowBet::betLow);
        // A shrink left over from the fan would otherwise finish later and hide the badge on the
        // panel.
        item->node.KillTweens();
        item->OntoPanel(holder);
        item->node.SetPosition(panel->GetRectObject(option).Position());
        item->node.SetScale(0);
        item->SetActive(true);
        item->SetItemSize(highOrLow ? HighLowItem::EnumSize::big : HighLowItem::EnumSize::medium, value, true,
                          value >= inhand, sequence);
    }
    // Every badge locks at the first tap: one still shrinking away would otherwise send a second choice.
    const auto choose = [this, onSelectBetTurn](int betSelected) {
        for (const Ref<HighLowItem>& item : items) {
            item->DisableTouch();
            if (item->Option() == betSelected)
                onSelectBetTurn(*item, betSelected);
            else
                item->Hide(true, false);
        }
    };
    // Kept so that Clear can stop the rise before its completion makes the badges tappable.
    turnUp = sequence;
    sequence
        .OnStart([] {
            Audio::PlayOneShot(EnumSound::turn);
            Audio::PlayOneShot(EnumSound::whoosin);
        })
        .OnComplete([this, availableBets, choose] {
            // Item indexes its array unchecked, so an option outside the known range is skipped
            // here.
            for (const int option : availableBets)
                if (rules::IsHighLowBet(option))
                    Item(option).EnableTouch(choose);
        });
}

void HighLowBet::OnSelectBet(const highlow::HighLowData& hwdata, const OnSelectBetItem& onSelectBetItem) {
    node.KillTweens();
    for (const Ref<HighLowItem>& item : items) {
        // The callback gets the turn still needed from rest to the seat's angle: place 3 is at 45,
        // so a badge resting at 90 gets -45.
        if (item->Option() == hwdata.betSelected)
            onSelectBetItem(*item, TargetAngle(hwdata.sitNo) - item->defaultParentAngle);
        else
            item->Hide(true, false);
    }
}

void HighLowBet::HideBet(bool animate, bool reset) {
    if (!shown)
        return;
    shown = false;
    for (const Ref<HighLowItem>& item : items) {
        item->BackOntoPivot();
        item->Hide(animate, reset);
    }
}

void HighLowBet::HideTurn() {
    for (const Ref<HighLowItem>& item : items) {
        item->BackOntoPivot();
        item->DisableTouch();
        item->Hide(true, true);
    }
}

void HighLowBet::Clear() {
    turnUp.Kill();
    ResetRotation(false);
    shown = false;
    for (const Ref<HighLowItem>& item : items) {
        item->BackOntoPivot();
        item->DisableTouch();
        item->Hide(false, true);
    }
}

// The whole wheel in the middle of the table, in place of whatever fan or choice it showed, as the harness
// that turns it asks.
void HighLowBet::RotateToTarget(int sit, int enumBet) {
    // ShowBet does nothing while a fan is shown, so the old one goes first.
    HideBet(false, true);
    node.SetLocalPosition({});
    ShowBet(nullptr, {0, 1, 2, 3, 5, 6, 7});
    Audio::PlayOneShot(EnumSound::whoos);
    Animate()
        .Rotate(Vec(0, 0, TargetAngle(sit) - highlow::RestAngle(enumBet)), TurnSeconds)
        .SetEase(Ease::OutBack);
}

} // namespace games
