#pragma once

// What the rooms of all games share: seats and spectators, buying in and leaving, computer players for
// company, the succession of rounds, and their record. A game supplies its rounds and the layout of its seat
// messages (TableGame).
//
// Besides turns in order among at least two players, the room knows the other shapes of round: one that a
// single player plays against the house (TableStyle::fewestPlayers), one whose bank a seat holds in turn with
// the others who ask for it (TableStyle::rotatingBank), and one in which guests bet too
// (TableStyle::guestPlaces, see GuestPlaces).
//
// The chips in a seat are a stake on disk, brought up to date when a round is decided, and at a round that
// settles in steps, as each step is shown. A round that a crash or a shutdown cuts short therefore counts as
// never played, but for what its leavers took or left and for the steps that the players have seen. A table
// that plays against a pot of its own keeps that pot on disk too, so that it outlasts a restart.

#include "service/games/Betting.h"
#include "service/tables/BankRotation.h"
#include "service/tables/Cashier.h"
#include "service/tables/Company.h"
#include "service/tables/SeatedRoom.h"

namespace service {

class MiniCemeDealer;

class TableRoom : public SeatedRoom {
public:
    ~TableRoom() override;

protected:
    TableRoom(RoomSetup setup, TableStyle style);

    // The handler of the buy-in, for a game whose buy-in does more than take a seat.
    void Buy(Member& member, const protocol::Fields& message);

    // The seats that can play, in order of play, which starts one further each round. Empty if they are too
    // few.
    std::vector<Entrant> DealIn();
    // For a round that settles in steps, as a step is shown: stores what it has won (above 0) or lost (below
    // 0) for each place still in the round, so that a round which a crash cuts short takes back only what
    // nobody has seen. At a table with a pot of its own, what the step takes off the stacks goes into that
    // pot in the same transaction.
    void CommitStep(const std::map<int, Chips>& changes);
    // The table's own pot as last stored, and storing it.
    Chips StoredPot();
    void StorePot(Chips amount);
    // Stores the stacks and each seat's performance, as soon as the round is decided.
    void Conclude(Chips pot);
    // After the last chip has been paid: announces the awards, offers rebuys, and goes on after the pause.
    void EndRound(double pauseSeconds);
    void StandUp(Seat& seat);
    // Brings more of the player's balance to their seat between rounds, and tells the table. An offer to
    // buy more that is still open is taken as answered once the seat can afford a round.
    void Rebuy(Seat& seat, Chips amount);

    // At a table whose style has a rotating bank, or seated top-ups and cash-outs.
    std::optional<BankRotation> bank;
    std::optional<Cashier> cashier;

    // Players who have left while the round still holds chips of theirs, as a banker's bank or bets not yet
    // decided: by place, with their stack as the round dealt it. Their stake stays on disk until the round is
    // decided, and then goes home.
    struct Held {
        QString player;
        Chips dealt = 0;
    };
    std::map<int, Held> held;

    int totalPlayers = 0;
    int totalRounds = 0;
    Chips highestPot = 0;

    // A game that tells of the guests who leave adds to this.
    void OnLeft(Member& member) override;
    // Whether a player who left in a round has chips in it still: they may neither sit nor bet until it ends.
    bool HasChipsHeld(const QString& player) const;

private:
    void OnJoined(Member& member) override;
    void PublishData();

    // TableRoomSeats.cpp
    void SitDown(int number, const Identity& identity, int id, Chips amount);
    void OfferRebuy(Seat& seat);
    void AnswerRebuy(Seat& seat, const protocol::Fields& message);
    void KickOut(Seat& seat);
    double CashOut(Seat& seat);
    void RestateStakes();
    void AddToPot(Chips change);
    void Vacate(Seat& seat, const Message& farewell);

    // TableRoomCompany.cpp
    void ArrangeCompany();

    // TableRoomRounds.cpp
    void WaitForPeople();
    void StartSoon(double seconds);
    void TryStart();
    void AnnounceAwards();
    void ReviewSeat(Seat& seat);

    const Company company{context, style, terms};
    std::unique_ptr<MiniCemeDealer> sideGame;
    // A round is running, or the pause before one.
    bool busy = false;
    // Rounds have been following each other.
    bool open = false;
    // The timer until which computer players do not play among themselves.
    std::optional<core::CallbackScope> patience;
    int firstToPlay = 0;
    // What the steps stored so far in this round have put in play, less what they have paid out of it.
    Chips storedInPlay = 0;
};

} // namespace service
