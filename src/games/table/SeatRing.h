#pragma once

// A table's places by number, with what is done to all seats alike: statuses, and turn timers with their
// spotlight and tick.

#include "app/audio/SoundSource.h"
#include "games/table/Games.h"
#include "table/objects/seats/PosSit.h"

#include <map>

namespace games {

class SeatRing : public Component {
public:
    // In place of a seat number: every seat.
    static constexpr int All = -1;

    // The spotlights follow seats that tweens move.
    explicit SeatRing(Node& node) : Component(node) { KeepTheLoopAwake(false); }

    // A place with a seat becomes one that takes players; its label is its number unless given.
    void Add(int number, PosSit& place, const QString& label = {});
    // The house's place, which takes no player but may be lit.
    void AddHouse(PosSit& place);
    // The scene's places with the ids posSit0, posSit1 and so on, which may have gaps.
    void AddFromScene(int highest, const std::function<QString(int number)>& labelOf = {});

    // Place 0 is the house's, where a table has one; places above the highest seat are guests', people in
    // the room who have no seat.
    static constexpr int House = 0;
    bool IsHouse(int number) const { return number == House && IsPlace(House); }
    bool IsGuest(int number) const { return number > highestSeat && IsPlace(number); }
    int highestSeat = 7;

    // The seats that take players, ascending.
    const std::vector<int>& Numbers() const { return sitAvailable; }
    bool IsSeat(int number) const { return std::ranges::binary_search(sitAvailable, number); }
    bool IsPlace(int number) const { return places.contains(number); }
    PosSit& Place(int number) const { return *places.at(number); }
    Player& Seat(int number) const { return *Place(number).player; }
    // These throw MalformedMessage when the value names no seat, or no place of any kind.
    int ReadSeat(const Fields& fields, std::string_view name = "seat") const;
    int ReadPlace(const Fields& fields, std::string_view name = "place") const;

    QStringList GetPlayerIds() const;
    void RemovePlayer(int number);
    // With `All`, the free seats get no status.
    void SetStat(int number, EnumStat stat);
    // Gained experience or points, over the place's seat or else its guest.
    void AddValue(int number, double value, const QString& valueType);

    // The spotlight stays on after the time has run out, until StopTimer. A seat with nobody on it starts no
    // timer, and so calls neither back.
    void StartTimer(int number, double milliseconds, OnCallback onTimerStop = {},
                    Image* betTimerFill = nullptr, OnCallback onTimerStart = {});
    void StopTimer(int number);
    // From the scene's `tableCenter` towards the seat.
    void SetSpotLight(int number, bool visible);
    bool SpotLightOn(int number) const {
        return spotlights.contains(number) && spotlights.at(number)->IsActive();
    }
    // Also when a timer still runs, once the player has switched the tick off.
    void StopTickSound();

    core::Signal<int> onSitTapped;
    core::Signal<int> onProfileTapped;
    // Also for a game's own countdowns.
    SoundSource audioSource;
    // What a turn timer ticks with.
    EnumTick tickClip = EnumTick::tick;

private:
    void OnLateFrame() override;
    std::vector<int> Chosen(int number) const { return number == All ? sitAvailable : std::vector{number}; }
    void Aim(int number);

    Ref<Node> tableCenter = BindOptional("tableCenter");
    std::map<int, Ref<PosSit>> places;
    std::map<int, Ref<Node>> spotlights;
    std::vector<int> sitAvailable;
};

} // namespace games
