/*
 * Sets up a table room and handles members as they come and go. The constructor creates the
 * optional parts that the style asks for and registers the handlers shared by all games; after
 * that, messages drive the room. Joining and leaving both end in PublishData, which restates the
 * room's public figures from the seats, the members and the running totals.
 */
#include "service/tables/TableRoom.h"

#include "service/Context.h"
#include "service/Text.h"
#include "service/rooms/Chat.h"
#include "service/tables/MiniCemeDealer.h"
#include "service/tables/TableTalk.h"

#include "protocol/tables/Common.h"

#include <stdexcept>

namespace service {
namespace {

namespace wire = protocol::common;

} // namespace

// Only references are copied, so the context's services must outlive every room that holds a
// reach.
TableReach::TableReach(Context& context)
    : database(context.database), random(context.random), records(context.records),
      accounts(context.accounts), stakes(context.stakes), achievements(context.achievements),
      leaderboards(context.leaderboards), friends(context.friends), computers(context.computers),
      rooms(context.rooms) {}

// These handlers are registered before a derived game's constructor body runs, so a game can
// replace one, such as the buy-in, by registering its own for the same type.
TableRoom::TableRoom(RoomSetup setup, TableStyle tableStyle)
    : SeatedRoom(std::move(setup), std::move(tableStyle)) {
    // Every round ends by announcing experience and points in the game's own declarations.
    if (!style.experience || !style.points)
        throw std::logic_error("a table style names no declaration of its experience or points");
    if (style.rotatingBank)
        bank.emplace();
    if (style.cashier)
        cashier.emplace(context, *this, terms, style.topUpLimit);

    for (const auto& [spec, talk] : TalkHandlers())
        On(*spec, [this, talk](Member& member, const protocol::Fields& message) {
            talk({context, *this, member, message});
        });
    On(wire::Buy, [this](Member& member, const protocol::Fields& message) { Buy(member, message); });
    OnSeated(wire::Rebuy,
             [this](Seat& seat, const protocol::Fields& message) { AnswerRebuy(seat, message); });
    OnSeated(wire::Stand, [this](Seat& seat, const protocol::Fields&) { StandUp(seat); });
    if (style.sideGame) {
        sideGame = std::make_unique<MiniCemeDealer>(context, *this, terms);
        On(wire::AskMiniGame, [this](Member& member, const protocol::Fields&) { sideGame->Deal(member); });
        On(wire::PlayMiniGame,
           [this](Member& member, const protocol::Fields& message) { sideGame->Play(member, message); });
    }
    // Starts the patience timer, until whose end TryStart begins no round with computer players
    // alone.
    WaitForPeople();
}

// The seats belong to the base class, so they still exist here. Each seated computer player is
// reported as gone, since the room that they sat in ends.
TableRoom::~TableRoom() {
    for (const auto& [number, seat] : seats)
        if (seat.computer)
            context.computers.Left(seat.connectId);
}

QString ReasonFor(BuyRefusal reason) {
    switch (reason) {
    case BuyRefusal::SeatTaken: return QString("That seat has just been taken");
    case BuyRefusal::NotVip: return QString("This table is for VIP members");
    case BuyRefusal::NotEnough: return QString("You do not have enough chips");
    // Leaves the switch for the general answer below, which also serves any value outside the
    // enumeration.
    case BuyRefusal::BadAmount: break;
    }
    return QString("That amount cannot be bought in here");
}

std::optional<Message> TableGame::PresenceOf(const Member&, bool) const {
    return {};
}

void TableRoom::OnJoined(Member& member) {
    SendState(member);
    if (const auto event = RunningEventMessage(context, *style.runningEvent))
        member.Send(*event);
    // As the lobby does, so that every table's list of those present follows one message.
    TellPresence(member, true, PresenceOf(member, true));
    ArrangeCompany();
    PublishData();
}

// Giving up the place comes before the others are told and before MemberLeft, which may count on
// it. The figures are published last, so that they reflect the departure.
void TableRoom::OnLeft(Member& member) {
    if (const Seat* seat = SeatOf(member.connectId))
        StandUp(seats.at(seat->number));
    // A guest's chips go home, at once or, with bets still to be decided, once the round is; till then the
    // place is nobody else's.
    if (Seat* guest = guestPlaces ? guestPlaces->Of(member.connectId) : nullptr) {
        if (guest->inRound)
            CashOut(*guest);
        if (!held.contains(guest->number))
            guestPlaces->Remove(guest->number);
    }
    TellPresence(member, false, PresenceOf(member, false));
    MemberLeft(member);
    PublishData();
}

void TableRoom::PublishData() {
    QString users;
    for (const auto& [number, seat] : seats)
        users += seat.connectId + '~';
    // Computer players are told apart because they sit without being members. With six seats all
    // taken, one of them by a computer player, Online is 5; with six people it is 6.
    const int computers = Company::Count(seats);
    // A table where a computer player would make room must not look full to those who seek a seat.
    const auto online = std::min(seats.size(), style.seats.size() - (computers > 0 ? 1 : 0));

    SetData("Users", users);
    SetData("Online", QString::number(online));
    // Members without a seat: with 10 members and 6 taken seats, 2 of them held by computer
    // players, 10 - (6 - 2) gives 6.
    SetData("Guest", QString::number(std::ssize(Members()) - (std::ssize(seats) - computers)));
    SetData("TotalPlayer", QString::number(totalPlayers));
    SetData("TotalRound", QString::number(totalRounds));
    SetData("HighPot", AmountText(double(highestPot)));
}

} // namespace service
