#include "table/objects/scenery/Carriers.h"

namespace table {

void AdminSign::SetTarget(Node& target, bool animate, OnCallback onCallback) {
    if (currentTarget == &target)
        return;
    currentTarget = target;
    MoveToTarget(animate, std::move(onCallback));
}

void AdminSign::MoveToTarget(bool animate, OnCallback onCallback) {
    if (!currentTarget)
        return;
    KillOwnTweens();
    // Under its target, it stays beside a seat that moves.
    node.SetParent(*currentTarget);
    SetActive(true);
    if (animate) {
        Audio::PlayOneShot(EnumSound::whoos);
        Animate().LocalMove({}, 1).SetEase(Ease::OutBack).OnComplete(std::move(onCallback));
    } else {
        node.SetLocalPosition({});
        Call(onCallback);
    }
}

void EnvelopeSign::MoveToTarget(Vec3 posStart, Vec3 posEnd, OnCallback onCallback) {
    constexpr double flightSeconds = 3;
    flight.Complete();
    node.SetEuler({});
    node.SetPosition(posStart);
    SetActive(true);
    Audio::PlayOneShot(EnumSound::blip);
    flight = NewSequence()
                 .Join(Animate().Rotate({0, 0, 360}, flightSeconds, Turn::Full))
                 .Join(Animate().Move(posEnd, flightSeconds).SetEase(Ease::OutBack))
                 .OnComplete([this, onCallback] {
                     SetActive(false);
                     Call(onCallback);
                 });
}

} // namespace table
