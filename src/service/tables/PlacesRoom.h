#pragma once

// A room at which the seats and those who watch all bet against the house, as at Baccarat and Bandar Dadu.
// Everyone who comes is given a place to watch and bet from, and keeps it while in the room; whoever stands
// up goes back to it. The seat messages are the same at every such table.

#include "protocol/tables/Common.h"
#include "protocol/tables/Places.h"
#include "service/tables/GameRoom.h"

namespace service {

template <Round R>
class PlacesRoom : public GameRoom<R> {
protected:
    using GameRoom<R>::GameRoom;

    Message JoinedMessage(const Seat& seat) const override {
        return Build<protocol::places::Sat>(
            true, "place left"_f = this->guestPlaces->PlaceOf(seat.connectId), "seat"_f = seat.number,
            "id"_f = seat.id, "conId"_f = seat.connectId, "name"_f = seat.firstname, "avatar"_f = seat.avatar,
            "VIP"_f = int(seat.vip), "level"_f = seat.level, "stack"_f = double(seat.stack),
            "balance"_f = this->context.accounts.Balance(seat.connectId, this->terms.currency));
    }

    // Whoever stands up stays to watch from their place, if they are still in the room.
    Message LeftMessage(const Seat& seat, double balance) const override {
        if (!this->FindMember(seat.connectId))
            return Build<protocol::places::Left>("place"_f = seat.number, "id"_f = seat.id,
                                                 "conId"_f = seat.connectId);
        return Build<protocol::places::Stood>(
            true, "seat"_f = seat.number, "place taken"_f = this->guestPlaces->PlaceOf(seat.connectId),
            "id"_f = seat.id, "conId"_f = seat.connectId, "avatar"_f = seat.avatar, "name"_f = seat.firstname,
            "balance"_f = balance);
    }

    // The board's buy asks for seat 0. Whoever watches sits down at the free seat that freeSeat gives; a
    // seated player brings more chips to their seat, between rounds or into the round until it is settled.
    void BuyFromBoard(Member& member, const protocol::Fields& message, int freeSeat) {
        if (message.Int("seat") != 0)
            return this->Buy(member, message);
        const Seat* seated = this->SeatOf(member.connectId);
        if (!seated) {
            const Message atFreeSeat =
                Build<protocol::common::Buy>("seat"_f = freeSeat, "amount"_f = message.Double("amount"));
            return this->Buy(member, protocol::Fields(protocol::common::Buy, atFreeSeat));
        }
        Seat& seat = this->seats.at(seated->number);
        const auto refuse = [&](const QString& reason) {
            this->SendTo(seat, Build<protocol::places::Sat>(false, "reason"_f = reason));
        };
        const auto topUp =
            this->cashier->TopUpOf(seat, message.Double("amount"), this->Balance(seat.connectId), true);
        if (!topUp.refusal.isEmpty())
            return refuse(topUp.refusal);
        const double amount = double(topUp.adds);
        if (!seat.inRound)
            return this->Rebuy(seat, Chips(amount));
        if (!this->round || !this->round->AddChips(seat.number, Chips(amount)))
            return refuse(AfterThisRound);
        const double balance =
            this->context.stakes.BuyIn(this->Id(), seat.connectId, this->terms.currency, amount);
        // The seat's stake as the round found it grows with the stake on disk: a leaver's cash-out restates
        // every stake from it, and would otherwise share this top-up out as chips left in play.
        seat.stack += Chips(amount);
        this->Broadcast(ReboughtMessage(seat, Chips(amount), balance));
    }

    Message KickedMessage(const Seat& seat, double balance) const override {
        return LeftMessage(seat, balance);
    }

    Message RebuyOfferMessage(const Seat&) const override {
        return Build<protocol::places::RebuyOffer>("seconds"_f = int(this->style.rebuySeconds));
    }

    Message ReboughtMessage(const Seat& seat, Chips, double) const override {
        return Build<protocol::places::Rebought>("seat"_f = seat.number, "conId"_f = seat.connectId,
                                                 "stack"_f = double(this->StackOf(seat)));
    }

    // A seat that is left says so itself; a place, here.
    void OnLeft(Member& member) override {
        const int place = this->SeatOf(member.connectId) ? 0 : this->guestPlaces->PlaceOf(member.connectId);
        const QString connectId = member.connectId;
        const int id = member.Id();
        GameRoom<R>::OnLeft(member);
        if (place > 0)
            this->Broadcast(
                Build<protocol::places::Left>("place"_f = place, "id"_f = id, "conId"_f = connectId));
    }
};

} // namespace service
