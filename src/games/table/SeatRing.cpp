/*
 * Keeps the table's places by number and, apart from them, a sorted list of the seats that take
 * players. Calls that act on seats go through Chosen, which turns All into that list and any other
 * number into itself, unchecked. Starting a seat's timer lights its spotlight and starts the one
 * tick sound that all seats share; OnLateFrame then keeps the lit spotlights pointed at their
 * places.
 */
#include "games/table/SeatRing.h"

#include <QtMath>

namespace games {

void SeatRing::Add(int number, PosSit& place, const QString& label) {
    places[number] = place;
    // A place without a player is known to IsPlace but never joins the seats, so it gets no taps
    // and no spotlight here.
    if (!place.player)
        return;
    // Inserting at the upper bound keeps the list ascending, which the binary search in IsSeat
    // needs: adding 3 to 1, 2, 5 gives 1, 2, 3, 5. A number added twice would be listed twice.
    sitAvailable.insert(std::ranges::upper_bound(sitAvailable, number), number);
    place.player->InitSit(number, label);
    place.player->onSitTapped.Set(this, [this, number] { onSitTapped.Emit(number); });
    place.player->onProfileTapped.Set(this, [this, number] { onProfileTapped.Emit(number); });
    if (tableCenter)
        spotlights[number] = LoadTemplate("games/table/Spotlight.qml", node);
}

void SeatRing::AddHouse(PosSit& place) {
    places[House] = place;
    if (tableCenter)
        spotlights[House] = LoadTemplate("games/table/Spotlight.qml", node);
}

void SeatRing::AddFromScene(int highest, const std::function<QString(int)>& labelOf) {
    for (int number = 0; number <= highest; ++number)
        if (const Ref<PosSit> place = BindOptional("posSit" + ToText(number)))
            Add(number, *place, labelOf ? labelOf(number) : QString());
}

int SeatRing::ReadSeat(const Fields& fields, std::string_view name) const {
    const int number = fields.Int(name);
    if (!IsSeat(number))
        throw MalformedMessage("there is no seat " + ToText(number));
    return number;
}

int SeatRing::ReadPlace(const Fields& fields, std::string_view name) const {
    const int number = fields.Int(name);
    if (!IsPlace(number))
        throw MalformedMessage("there is no place " + ToText(number));
    return number;
}

QStringList SeatRing::GetPlayerIds() const {
    QStringList ids;
    for (const int number : sitAvailable)
        if (!Seat(number).ConId().isEmpty())
            ids << Seat(number).ConId();
    return ids;
}

void SeatRing::RemovePlayer(int number) {
    StopTimer(number);
    for (const int chosen : Chosen(number))
        Seat(chosen).OutPlayer();
}

void SeatRing::SetStat(int number, EnumStat stat) {
    // Only All looks at whether the seat is taken; a seat named by its number gets the status even
    // when it is free.
    for (const int chosen : Chosen(number))
        Seat(chosen).SetStat(number != All || Seat(chosen).HasPlayer() ? stat : EnumStat::NONE);
}

void SeatRing::AddValue(int number, double value, const QString& valueType) {
    if (const PosSit& place = Place(number); place.player)
        place.player->AddValue(value, valueType);
    else if (place.guest)
        place.guest->AddValue(value, valueType);
}

void SeatRing::StartTimer(int number, double milliseconds, OnCallback onTimerStop, Image* betTimerFill,
                          OnCallback onTimerStart) {
    for (const int chosen : Chosen(number)) {
        const auto onStart = [this, chosen, onTimerStart] {
            SetSpotLight(chosen, true);
            audioSource.PlayTick(tickClip);
            Call(onTimerStart);
        };
        const auto onStop = [this, onTimerStop] {
            StopTickSound();
            Call(onTimerStop);
        };
        Seat(chosen).StartTimer(milliseconds, {.onTimerStart = Guard(onStart),
                                               .onStopTimer = Guard(onStop),
                                               .betTimerFillImage = betTimerFill});
    }
}

void SeatRing::StopTimer(int number) {
    for (const int chosen : Chosen(number)) {
        SetSpotLight(chosen, false);
        Seat(chosen).StopTimer();
    }
    StopTickSound();
}

void SeatRing::StopTickSound() {
    // The tick belongs to all seats together, so ending one seat's timer must not silence it while
    // another seat is still being timed.
    const bool timing =
        std::ranges::any_of(sitAvailable, [this](int number) { return Seat(number).InTimer(); });
    if (!timing || !Audio::Enabled(SoundCategory::timer))
        audioSource.Stop();
}

void SeatRing::SetSpotLight(int number, bool visible) {
    // Tested first because operator[] would add an empty entry for a place that has no spotlight,
    // and OnLateFrame would then dereference it.
    if (spotlights.contains(number))
        spotlights[number]->SetActive(visible);
}

// Seats may move while they are lit.
void SeatRing::OnLateFrame() {
    for (const auto& [number, spotlight] : spotlights)
        if (spotlight->IsActive())
            Aim(number);
}

void SeatRing::Aim(int number) {
    // Spotlights are made only when the scene has a tableCenter, so a number with a spotlight may
    // rely on it below.
    Node& spotlight = *spotlights[number];
    const Vec3 reach = Place(number).Position() - tableCenter->Position();
    const Vec3 scale = Vec(1, reach.length(), 1);
    if (spotlight.Scale() == scale)
        return;
    spotlight.SetPosition(tableCenter->Position());
    // The angle is measured from the upward y axis: a reach of (0, 5) gives 0 degrees, (5, 0)
    // gives -90 and (-5, 0) gives 90.
    spotlight.SetEuler(Vec(0, 0, qRadiansToDegrees(std::atan2(-reach.x(), reach.y()))));
    spotlight.SetScale(scale);
}

} // namespace games
