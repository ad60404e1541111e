#include "service/tables/HighLowRoom.h"

#include <ranges>

namespace service {

namespace wire = protocol::highlow;
namespace {

constexpr int BlindsPerBuyIn = 20;
constexpr int FirstGuestPlace = 8;
constexpr int GuestPlaceCount = 37;
constexpr int RebuySeconds = 10;

TableStyle HighLowStyle() {
    return {.game = EnumGameType::HighLow,
            .seats = {7, 1, 6, 2, 5, 3, 4},
            .fewestPlayers = 1,
            .guestPlaces = {FirstGuestPlace, FirstGuestPlace + GuestPlaceCount - 1},
            .buyMaxFactor = 10,
            .rebuySeconds = RebuySeconds,
            .cashier = true,
            .experience = &wire::Experience,
            .points = &wire::Points};
}

} // namespace

HighLowRoom::HighLowRoom(RoomSetup setup) : GameRoom(std::move(setup), HighLowStyle()) {
    OnSeated(wire::Choose, [this](Seat& seat, const Fields& message) { Choose(seat, message); });
    On(wire::AskState, [this](Member& member, const Fields&) { SendState(member); });
    On(wire::CashOut, [this](Member& member, const Fields& message) { CashOutPart(member, message); });
}

HighLowStakes HighLowRoom::Stakes() const {
    return {.blind = terms.buyMin / BlindsPerBuyIn, .pot = carriedPot};
}

Chips HighLowRoom::PotShown() const {
    return round && !round->Finished() ? round->Pot() : carriedPot;
}

// A newcomer is given a place to watch from, which the others learn of.
void HighLowRoom::SendState(Member& member) {
    const bool isNew = guestPlaces->PlaceOf(member.connectId) == 0;
    if (const Seat* guest = guestPlaces->For(member); guest && isNew) {
        watchers[member.connectId] = guest->number;
        Broadcast(Build(wire::Entered, 0, guest->number, member.Id(), member.connectId, member.firstname,
                        member.avatar, 0, 0),
                  &member);
    }

    Message state = Build(wire::State, ServerVersion, member.Id(),
                          context.accounts.Balance(member.connectId, terms.currency), double(PotShown()));
    for (const auto& [number, seat] : seats) {
        const auto stake = stakesShown.find(number);
        state.Add(number, seat.id, seat.avatar, seat.connectId, seat.firstname, seat.vip, seat.level,
                  double(StackOf(seat)), double(stake != stakesShown.end() ? stake->second : 0));
    }
    for (const auto& [number, guest] : guestPlaces->All())
        if (!SeatOf(guest.connectId))
            state.Add(number, guest.id, guest.avatar, guest.connectId, guest.firstname, false, guest.level,
                      0.0, 0.0);
    member.Send(state);
}

Message HighLowRoom::JoinedMessage(const Seat& seat) const {
    return Build(wire::Sat, true, guestPlaces->PlaceOf(seat.connectId), seat.number, seat.id, seat.connectId,
                 seat.firstname, seat.avatar, int(seat.vip), seat.level, double(seat.stack),
                 context.accounts.Balance(seat.connectId, terms.currency));
}

// Whoever stands up stays to watch, if they are still in the room.
Message HighLowRoom::LeftMessage(const Seat& seat, double balance) const {
    const int place = FindMember(seat.connectId) ? guestPlaces->PlaceOf(seat.connectId) : 0;
    return Build(wire::Stood, true, place, seat.number, seat.id, seat.connectId, seat.avatar, seat.firstname,
                 balance);
}

Message HighLowRoom::KickedMessage(const Seat& seat, double balance) const {
    return LeftMessage(seat, balance);
}

Message HighLowRoom::RefusedMessage(BuyRefusal reason, double) const {
    switch (reason) {
    case BuyRefusal::SeatTaken: return Build(wire::NoSeat);
    case BuyRefusal::NotVip: return Build(wire::NotVip);
    case BuyRefusal::NotEnough: return Build(wire::NoChips);
    default: return Build(wire::Sat, false, QString("That amount cannot be bought in here"));
    }
}

Message HighLowRoom::RebuyOfferMessage(const Seat&) const {
    return Build(wire::RebuyOffer, RebuySeconds);
}

Message HighLowRoom::ReboughtMessage(const Seat& seat, Chips, double balance) const {
    return Build(wire::Rebought, true, seat.number, seat.connectId, double(seat.stack), balance);
}

void HighLowRoom::AddExperienceRecord(Message& message, const Seat& seat) const {
    message.Add(seat.number, seat.connectId, seat.award.experience);
}

void HighLowRoom::MemberLeft(const Member& member) {
    const auto watcher = watchers.find(member.connectId);
    if (watcher == watchers.end())
        return;
    Broadcast(Build(wire::Left, watcher->second, member.Id(), member.connectId));
    watchers.erase(watcher);
}

// Only between games, and never the whole stack, which standing up takes.
void HighLowRoom::CashOutPart(Member& member, const protocol::Fields& message) {
    const Seat* found = SeatOf(member.connectId);
    if (!found)
        return;
    Seat& seat = seats.at(found->number);
    if (!cashier->CashOutSome(seat, message.Double("amount")))
        return member.Send(Build(wire::CashedOut, false, double(StackOf(seat)), seat.inRound, 0.0));
    Broadcast(Build(wire::CashedOut, true, seat.number, seat.connectId, double(seat.stack),
                    message.Double("amount"), context.accounts.Balance(seat.connectId, terms.currency)));
}

void RegisterHighLowRoom(Rooms& rooms) {
    rooms.Register<HighLowRoom>(HighLowRoom::TypeName);
}

} // namespace service
