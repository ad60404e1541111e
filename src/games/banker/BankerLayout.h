#pragma once

// The places of a banker scene that its tiles and its chips both go to: the house's and each seat's rows,
// the names that the dealer calls them by, the signs over them and the seats' timers.

#include "games/banker/BankerMessages.h"
#include "games/banker/BankerSeat.h"
#include "games/banker/BetControllerBanker.h"
#include "games/table/SeatRing.h"
#include "table/objects/scenery/Dealer.h"

namespace games {

class BankerLayout : public Component {
public:
    // The calls to bet, to arrange the tiles and of the shuffle stay up longer than the other announcements.
    static constexpr double CallSeconds = 5;

    using Component::Component;

    // Binds the rows of the game's places.
    void Build(banker::Game played);

    banker::Game GameOf() const { return game; }
    // The house at 0, then the seats.
    bool IsPlace(int place) const { return place >= banker::House && place <= banker::SeatCount(game); }
    // A place's rows, bet and marker rest: the house's at 0.
    BankerSeat& Rows(int place) const { return *rows.at(place); }
    // The chips on a place's bet stack.
    double StackAt(int place) const { return Rows(place).posChip->CurrentValue(); }
    std::vector<Ref<PosChip>> Stacks() const;
    // The seat at that place, when it holds a player.
    Player* OccupiedSeat(int place) const;
    Vec3 PlacePosition(int place) const;
    bool IsOwn(int sitNo, const QString& conId) const { return sitNo == PIO::userSitNo && IsUser(conId); }
    // At Bandar Ceme the own hand and its bets come up over the bottom seat: its profile button is out of
    // reach meanwhile, whoever sits there.
    void SetBottomProfile(bool enabled) const;

    QString NameAt(int place) const;
    void SetName(int place, const QString& name);
    // Every seat nameless, and the house the dealer.
    void ForgetNames();

    // A seat with its stack, or a guest's place.
    void AddPlayer(int sitNo, const Occupant& occupant);
    void RemovePlayer(int place);

    void StartSeatTimer(int sitNo, double milliseconds, bool own, OnCallback onStop = {});
    // Below 0, every seat's.
    void StopTimers(int sitNo);

    void ShowSign(int sitNo, const QString& text, bool reverse, EnumSound sound, double hideDelay);

    const Ref<Dealer> dealer = Bind("dealer");

private:
    Ref<SeatRing> seats = BindSelf();
    Ref<BetControllerBanker> betController = Bind("betController");
    banker::Game game = banker::Game::BQiu;
    std::array<Ref<BankerSeat>, 8> rows;
    std::array<QString, 8> playerNames;
};

} // namespace games
