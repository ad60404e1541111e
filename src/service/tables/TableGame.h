#pragma once

// What a game gives the shared table room (TableRoom): the layout of its seat messages, and its rounds. The
// room calls these; a game's room derives from TableRoom through GameRoom and defines them.

#include "service/rooms/Member.h"
#include "service/tables/Seat.h"

namespace service {

// Why a seat or its chips were refused.
enum class BuyRefusal { SeatTaken, NotVip, BadAmount, NotEnough };

// The words of a refusal, for the games whose refusal gives one; the app shows them in the player's language
// (each is a key of the language files). Chips asked for while they must wait for the round's end are told
// one of the last two.
QString ReasonFor(BuyRefusal reason);
inline const QString BetweenRounds = QString("Chips can be added between rounds");
inline const QString AfterThisRound = QString("Chips can be added again once this round is paid");

// What a seat that leaves a running round takes along at once, and whether the round holds chips of its still
// (a bank, bets not yet decided): those are settled as if the seat had stayed, and go home when it is
// decided.
struct Departure {
    Chips taken = 0;
    bool held = false;
};

class TableGame {
protected:
    using BuyRefusal = service::BuyRefusal;

    ~TableGame() = default;

    // The game's messages.
    virtual void SendState(Member& member) = 0;
    virtual Message JoinedMessage(const Seat& seat) const = 0;
    virtual Message LeftMessage(const Seat& seat, double balance) const = 0;
    virtual Message KickedMessage(const Seat& seat, double balance) const = 0;
    virtual Message RefusedMessage(BuyRefusal reason, double balance) const = 0;
    virtual Message RebuyOfferMessage(const Seat& seat) const = 0;
    virtual Message ReboughtMessage(const Seat& seat, Chips amount, double balance) const = 0;
    virtual void AddExperienceRecord(Message& message, const Seat& seat) const = 0;
    // How a member's coming and going is told at this game's table, where that is not the lobby's message;
    // every table tells it in the lobby's message too.
    virtual std::optional<Message> PresenceOf(const Member& member, bool present) const;
    // After a member has left, their seat, if any, has been given up, and the others have been told.
    virtual void MemberLeft(const Member&) {}

    // The game's rounds. StartRound leads to DealIn, Conclude and EndRound; to EndRound alone if too few are
    // left.
    virtual void StartRound() = 0;
    virtual void CloseTable() = 0;
    virtual Chips SmallestStack() const = 0;
    virtual ProgressKeys Keys() const = 0;
    // For a seat that is in the round.
    virtual Chips StackInRound(int seat) const = 0;
    virtual Departure LeaveRound(int seat) = 0;
    // Those of the running round that are in no stack.
    virtual Chips ChipsInPlay() const = 0;
};

} // namespace service
