/*
 * Throws pooled chips or VIP cards out in a burst, draws them to the target and gives each back to
 * its pool as it lands. Chips and cards run in two separate sequences, so one of each can be under
 * way together. A new flight first completes the running one of its kind, so that its pieces land
 * and its callback runs before the handle is replaced. The chip labels are counted by the
 * callbacks of the single chips, the source as a chip leaves and the target as it lands.
 */
#include "table/objects/chips/ChipVipDrawer.h"

#include "app/model/User.h"
#include "core/Random.h"
#include "table/base/AppLinks.h"
#include "table/base/TableScene.h"

#include <QScopedValueRollback>

#include <cmath>

namespace table {

namespace {

constexpr double DrawDelay = 0.1;
constexpr double DrawDuration = 0.5;
constexpr double StackDuration = 1.5;
constexpr int FlightOrder = 1000;
constexpr int MostVipCards = 30;
constexpr double MenuChipScale = 1.6;
constexpr double LandedCardScale = 0.3;
// The cards burst about the prize and stay on the screen, which is under six units high: a wider burst
// throws some past its top and bottom edges.
constexpr double VipBurst = 1.5;
constexpr double VipBurstHeight = 0.8;

// The first chip writes the start value, the last the exact end value, and the others step between them.
void Count(const ChipVipDrawer::End& end, int index, int count, double step) {
    if (!end.text)
        return;
    // The last chip is tested for first, because a single chip is both first and last and must
    // leave the end value on the label.
    if (index == count - 1)
        end.text->SetValue(end.endValue);
    else if (index == 0)
        end.text->SetValue(end.startValue);
    else
        end.text->StepValue(step);
}

} // namespace

void ChipVipDrawer::PlayUnlessFinishing(EnumSound sound) const {
    if (!finishing)
        Audio::PlayOneShot(sound);
}

void ChipVipDrawer::FinishChips() {
    // The chips of a finished flight land together, so their sounds are muted; the flag falls back
    // by itself when the method returns.
    const QScopedValueRollback quiet(finishing, true);
    chipFlight.Complete();
}

void ChipVipDrawer::DrawChipFromToObject(EnumRoomStatus status, double value, int chipCount,
                                         const End& source, const End& target, OnCallback onCompleted) {
    FinishChips();
    // Rounded to whole amounts, with the last chip making up the difference: 1000 over 3 chips
    // steps by 333, so the source reads 1000, 667, 0 and the target 0, 333, 1000.
    const double step = std::nearbyint(value / chipCount);
    const double targetStep = target.startValue > target.endValue ? -step : step;
    // Both places are read once, so the flight does not follow an end that moves later.
    const Vec3 from = source.object->Position();
    const Vec3 to = target.object->Position();
    const double scale = TableScene::Named(SceneManager().ActiveName()) ? 1 : MenuChipScale;
    core::Random& random = core::Random::Shared();

    chipFlight = NewSequence();
    for (int index = 0; index < chipCount; ++index) {
        Chip& chip = ChipPooler::Get().GetPooledChip(status);
        chip.inRewardFlight = true;
        // Over the popups and the side game, whose panel some of these flights leave from.
        chip.SetSortingLayer(EnumOrderLayer::Default);
        chip.SetSortingOrder(FlightOrder + index);
        chip.node.SetPosition(from);
        chip.node.SetScale(scale);

        // Copies the ends, since the references passed in may be gone by the time the tween runs.
        const auto leave = [=, &chip] {
            chip.SetActive(true);
            Count(source, index, chipCount, -step);
        };
        const auto land = [=, this, &chip] {
            ChipPooler::Get().ResetChip(chip);
            PlayUnlessFinishing(EnumSound::blind);
            Count(target, index, chipCount, targetStep);
        };
        // Drawn in its own statement, since C++ leaves the order in which arguments are evaluated
        // open.
        const double sideways = random.Real(-1, 1);
        const Vec3 burst = from + Vec(sideways, random.Real(-1, 0.1));
        // Chip 3 leaves at 0.3 s, ends its burst at 0.8 s and lands at 2.3 s.
        const double start = DrawDelay * index;
        chipFlight.Insert(start, Animate(chip).Jump(burst, 0.5, 1, DrawDuration).OnStart(leave))
            .Join(Animate(chip).Rotate(RandomTurn(), DrawDuration))
            .Insert(start + DrawDuration, Animate(chip).Rotate({}, StackDuration, Turn::Full))
            .Join(Animate(chip).Move(to, StackDuration).SetEase(Ease::InOutBack).OnComplete(land));
    }
    chipFlight.InsertCallback(DrawDuration, [this] { PlayUnlessFinishing(EnumSound::collect2); });
    chipFlight.OnComplete([this, onCompleted] {
        // Cleared before the callback, which may start the next flight; clearing afterwards would
        // drop the handle of that one.
        chipFlight = {};
        Call(onCompleted);
    });
    Audio::PlayOneShot(EnumSound::win);
}

void ChipVipDrawer::DrawProfileVip(int days, NodeRef startObject, NodeRef endObject, OnCallback onCompleted) {
    vipFlight.Complete();
    const QDateTime now = core::UtcNow();
    // Days are added to whichever is later, now or the current end: 7 days give 7 from now if the
    // period has run out, and 12 if 5 were left.
    const QDateTime endValue = (User::Instance ? std::max(now, User::Instance->vipDate) : now).addDays(days);
    const Vec3 from = startObject->Position();
    const Vec3 to = endObject->Position();

    vipFlight = NewSequence();
    // Only the cards are capped: 90 days fly 30 cards, yet the end date moves by all 90.
    for (int index = 0; index < std::min(days, MostVipCards); ++index) {
        VipCard& card = VipPooler::Get().GetPooledItem();
        card.SetSortingOrder(FlightOrder + index);
        card.node.SetPosition(from);

        const auto show = [&card] { card.SetActive(true); };
        const auto land = [&card] {
            VipPooler::Get().ResetItem(card);
            Audio::PlayOneShot(EnumSound::blind);
        };
        const double start = DrawDelay * index;
        vipFlight
            .Insert(
                start,
                Animate(card).Jump(from + Scatter(VipBurst), VipBurstHeight, 1, DrawDuration).OnStart(show))
            .Insert(start + DrawDuration, Animate(card).Scale(LandedCardScale, StackDuration))
            .Join(Animate(card).Move(to, StackDuration).SetEase(Ease::InOutBack).OnComplete(land));
    }
    // The countdown stops as the first card ends its burst, and starts again with the new end once
    // the flight is complete.
    vipFlight.InsertCallback(DrawDuration, [] {
        Audio::PlayOneShot(EnumSound::collect2);
        Call(AppLinks::Get().StopVipCountDown);
    });
    vipFlight.OnComplete([this, endValue, onCompleted] {
        vipFlight = {};
        Call(AppLinks::Get().StartVipCountDown, endValue);
        Call(onCompleted);
    });
    Audio::PlayOneShot(EnumSound::win);
}

} // namespace table
