/*
 * Spins an envelope across the table from one point to another, then hides it and reports the
 * arrival.
 */
#include "table/objects/scenery/Carriers.h"

namespace table {

void EnvelopeSign::MoveToTarget(Vec3 posStart, Vec3 posEnd, OnCallback onCallback) {
    constexpr double flightSeconds = 3;
    // Has to come before the resets below, because the old flight's completion hides the node.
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
