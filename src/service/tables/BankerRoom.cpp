/*
 * Handles what players do around the rounds of two related games, chosen by a BankerGame value:
 * watching, sitting, topping up, cashing out, asking for the bank and standing up. The constructor
 * binds each message to a handler, and the message builders give the base class this table's
 * wording for its events. A watcher's place is kept by connection while they sit, so that they can
 * return to it. Chips on the table are not added or cashed out here while their seat is in a
 * round, and a request to stand is then only noted. Asking for the bank sets a flag on the seat,
 * and the conditions are tested again in MayBank.
 */
#include "service/tables/BankerRoom.h"

#include "protocol/tables/Banker.h"
#include "rules/TopUp.h"

#include <cmath>

namespace service {
namespace {

namespace wire = protocol::banker;

// The bet equals the smallest buy-in, so the blind is a tenth of it.
constexpr int BlindsPerBet = 10;
// The least that a seat must hold to take the bank, in bets.
constexpr int BetsToBank = 20;

// The refusals of a cash-out, as the tables number them.
enum class CashRefusal { Unknown = 0, InTurn = 5, IsDealer = 6, InvalidValue = 7 };

// One seat list serves both games. BCeme gets a seventh seat inserted at index 2, which makes the
// order 4, 2, 7, 6, 1, 5, 3, while BQiu keeps its six.
TableStyle BankerStyle(BankerGame game) {
    std::vector<int> seats{4, 2, 6, 1, 5, 3};
    if (game == BankerGame::BCeme)
        seats.insert(seats.begin() + 2, 7);
    return {.game = game == BankerGame::BQiu ? EnumGameType::BQiu : EnumGameType::BCeme,
            .seats = std::move(seats),
            .company = 3,
            .rotatingBank = true,
            .cashier = true,
            .topUpLimit = rules::BankerTopUpBuyIns,
            .experience = &wire::Experience,
            .points = &wire::Points};
}

} // namespace

// With a smallest buy-in of 1,000 the bet is 1,000 and the blind 100.
BankerStakes BankerStakesOf(BankerGame game, const TableTerms& terms) {
    return {.game = game,
            .blind = terms.buyMin / BlindsPerBet,
            .bet = terms.buyMin,
            .vip = terms.status == EnumRoomStatus::VIP};
}

// A smallest buy-in of 1,000 asks for 20,000 on the table. AskForBank and MayBank both test
// against this sum, and the tables are sent it as "buy dealer".
Chips BuyDealer(const TableTerms& terms) {
    return terms.buyMin * BetsToBank;
}

// 0 means that the connection has no place; SendState and LeftMessage rely on that.
int WatcherPlaces::Of(const QString& connectId) const {
    const auto found = places.find(connectId);
    return found != places.end() ? found->second : 0;
}

// The lowest place that nobody stands at.
int WatcherPlaces::Give(const QString& connectId) {
    // Asking again returns the same place, so a repeated state request does not move anybody.
    if (const auto found = places.find(connectId); found != places.end())
        return found->second;
    std::set<int> taken;
    for (const auto& [player, place] : places)
        taken.insert(place);
    // Gaps are filled before the row grows: if first and first + 2 are taken, the newcomer gets
    // first + 1. No upper limit is applied.
    int place = first;
    while (taken.contains(place))
        ++place;
    return places[connectId] = place;
}

// Buying, asking for the state and resuming are open to any member, since they can come from
// somebody without a seat; the handlers bound with OnSeated receive a seat.
BankerRoom::BankerRoom(RoomSetup setup, BankerGame game)
    : GameRoom(std::move(setup), BankerStyle(game)), game(game) {
    On(wire::AskState, [this](Member& member, const Fields&) { SendState(member); });
    On(protocol::common::Buy, [this](Member& member, const Fields& message) { Buy(member, message); });
    OnSeated(protocol::common::Stand, [this](Seat& seat, const Fields&) { Stand(seat); });
    On(wire::KeepPlaying, [this](Member& member, const Fields&) { Resume(member); });
    OnSeated(wire::AskBank, [this](Seat& seat, const Fields& message) { AskForBank(seat, message); });
    OnSeated(wire::CashOut,
             [this](Seat& seat, const Fields& message) { CashOut(seat, message.Double("amount")); });
    // Only BCeme listens for the slow reveal, and each game has its own message for being ready.
    if (game == BankerGame::BCeme)
        OnSeated(wire::SlowReveal,
                 [this](Seat& seat, const Fields& message) { SetPirit(seat, message.Bool("on")); });
    OnAction(
        wire::PlaceBet, [this](Seat& seat, const Fields& message) { Bet(seat, message.Int("choice")); },
        [this](Seat& seat, const Fields&) { RefuseBet(seat); });
    OnAction(game == BankerGame::BQiu ? wire::ReadyQiu : wire::ReadyCeme,
             [this](Seat& seat, const Fields& message) { Ready(seat, message); });
}

// A single blind, which is also what CashOut insists on leaving behind.
Chips BankerRoom::SmallestStack() const {
    return BankerStakesOf(game, terms).blind;
}

ProgressKeys BankerRoom::Keys() const {
    return {};
}

// A newcomer always stands, and sees the next deal: the table tells no round's state.
void BankerRoom::SendState(Member& member) {
    // The place is given first, because the list of watchers below leaves out anybody whose place
    // is still 0.
    places.Give(member.connectId);
    // Between rounds, or once a round has finished, the house is named as the banker, whoever held
    // the bank last.
    const int banker = round && !round->Finished() ? round->Banker() : BankerRound::House;
    Message state = Begin<wire::State>("version"_f = ServerVersion, "own id"_f = member.Id(),
                                       "balance"_f = Balance(member.connectId), "banker"_f = banker);
    for (const auto& [number, seat] : seats) {
        // The round is looked into only for seats that take part in it, so there must be one
        // whenever inRound is set. Somebody who sat down during the round is listed with a bet of
        // 0.
        const BankerRound::Player* player = seat.inRound ? round->Find(number) : nullptr;
        AddRecord<wire::State>(state, "place"_f = number, "id"_f = seat.id, "avatar"_f = seat.avatar,
                               "conId"_f = seat.connectId, "name"_f = seat.firstname, "VIP"_f = seat.vip,
                               "level"_f = seat.level, "stack"_f = double(StackOf(seat)),
                               "computer"_f = seat.computer.has_value(),
                               "bet"_f = double(player ? player->stake : 0));
    }
    // Seated players keep their watcher's place, so they are skipped here or they would be listed
    // twice.
    for (const Member* present : Members())
        if (const int place = places.Of(present->connectId); place > 0 && !SeatOf(present->connectId))
            AddRecord<wire::State>(state, "place"_f = place, "id"_f = present->Id(),
                                   "avatar"_f = present->avatar, "conId"_f = present->connectId,
                                   "name"_f = present->firstname,
                                   "VIP"_f = context.accounts.IsVip(present->connectId),
                                   "level"_f = context.accounts.Level(present->connectId), "stack"_f = 0.0,
                                   "computer"_f = false, "bet"_f = 0.0);
    member.Send(state);
}

// Both messages read the place from the table of places, so a departure has to be described before
// MemberLeft removes the entry; afterwards the place would be 0.
std::optional<Message> BankerRoom::PresenceOf(const Member& member, bool present) const {
    const int place = places.Of(member.connectId);
    if (present)
        return Build<wire::Entered>("place left"_f = 0, "place"_f = place, "id"_f = member.Id(),
                                    "conId"_f = member.connectId, "name"_f = member.firstname,
                                    "avatar"_f = member.avatar, 0, 0);
    return Build<wire::Left>("place"_f = place, "id"_f = member.Id(), "conId"_f = member.connectId,
                             "buy dealer"_f = double(BuyDealer(terms)));
}

// The place left is the one the player watched from. It stays reserved for them while they sit,
// and is 0 if they had none.
Message BankerRoom::JoinedMessage(const Seat& seat) const {
    return Build<wire::Sat>(true, "place left"_f = places.Of(seat.connectId), "seat"_f = seat.number, 0,
                            "conId"_f = seat.connectId, "name"_f = seat.firstname, "avatar"_f = seat.avatar,
                            "VIP"_f = int(seat.vip), "level"_f = seat.level, "stack"_f = double(seat.stack),
                            "balance"_f = Balance(seat.connectId), "buy dealer"_f = double(BuyDealer(terms)));
}

// Somebody who is still in the room goes back to a place of their own.
Message BankerRoom::LeftMessage(const Seat& seat, double balance) const {
    // A player goes back to watching only if they are still in the room and have a place.
    // Otherwise the seat is reported as left for good.
    const int place = places.Of(seat.connectId);
    if (!FindMember(seat.connectId) || place == 0)
        return Build<wire::Left>("place"_f = seat.number, "id"_f = seat.id, "conId"_f = seat.connectId,
                                 "buy dealer"_f = double(BuyDealer(terms)));
    return Build<wire::Stood>(true, "place taken"_f = place, "seat"_f = seat.number, "id"_f = seat.id,
                              "conId"_f = seat.connectId, "avatar"_f = seat.avatar, "balance"_f = balance,
                              "buy dealer"_f = double(BuyDealer(terms)));
}

Message BankerRoom::KickedMessage(const Seat& seat, double balance) const {
    return LeftMessage(seat, balance);
}

// Removing the place lets Give hand its number to the next newcomer, and the wish for a slow
// reveal does not outlast the visit.
void BankerRoom::MemberLeft(const Member& member) {
    places.Remove(member.connectId);
    pirit.erase(member.connectId);
}

// Lacking VIP status or chips has a message of its own that carries no reason; reasons without a
// case here are sent as a failed purchase.
Message BankerRoom::RefusedMessage(BuyRefusal reason, double) const {
    switch (reason) {
    case BuyRefusal::SeatTaken: return Build<wire::Sat>(false, "reason"_f = ReasonFor(reason));
    case BuyRefusal::NotVip: return Build<wire::NotVip>();
    case BuyRefusal::NotEnough: return Build<wire::NotEnough>();
    default: return Build<wire::Bought>(false, "reason"_f = ReasonFor(reason));
    }
}

Message BankerRoom::RebuyOfferMessage(const Seat& seat) const {
    return Build<wire::RebuyOffer>("seconds"_f = int(style.rebuySeconds), "seat"_f = seat.number);
}

Message BankerRoom::ReboughtMessage(const Seat& seat, Chips, double balance) const {
    return Build<wire::Bought>(true, "seat"_f = seat.number, "conId"_f = seat.connectId,
                               "stack"_f = double(seat.stack), "balance"_f = balance);
}

void BankerRoom::AddExperienceRecord(Message& message, const Seat& seat) const {
    AddRecord<wire::Experience>(message, "seat"_f = seat.number, "conId"_f = seat.connectId,
                                "experience"_f = seat.award.experience);
}

void BankerRoom::CloseTable() {
    Broadcast(Build<wire::Closed>());
}

// Seat -1, or the seat that the member holds, tops up the chips on the table.
void BankerRoom::Buy(Member& member, const protocol::Fields& message) {
    const Seat* seated = SeatOf(member.connectId);
    // Without a seat this is an ordinary purchase, left to the base class. The name is qualified
    // because a plain call would come back to this method.
    if (!seated)
        return TableRoom::Buy(member, message);
    Seat& seat = seats.at(seated->number);
    const auto refuse = [&](const QString& reason) {
        SendTo(seat, Build<wire::Bought>(false, "reason"_f = reason));
    };
    if (seat.inRound)
        return refuse(BetweenRounds);
    // The cashier answers with either a refusal or the chips to add. Rebuy is given that sum and
    // not the amount in the request.
    const auto topUp = cashier->TopUpOf(seat, message.Double("amount"), Balance(seat.connectId), false);
    if (!topUp.refusal.isEmpty())
        return refuse(topUp.refusal);
    Rebuy(seat, topUp.adds);
}

// The service's own records decide, whatever the app has checked. Every request is answered, or the app's
// switch stays locked.
void BankerRoom::AskForBank(Seat& seat, const protocol::Fields& message) {
    // A refusal repeats the seat's present setting, so that the switch can go back to what the
    // service holds.
    const auto refuse = [&](const QString& reason) {
        SendTo(seat, Build<wire::Bank>(false, "asks"_f = seat.asksForBank, "reason"_f = reason));
    };
    // Giving up the bank is handled before the checks, so it works during a round and for somebody
    // whose VIP status has ended.
    if (message.Form() == wire::AskBankNo) {
        seat.asksForBank = false;
        return SendTo(seat, Build<wire::Bank>(true, false));
    }
    if (seat.computer || !context.accounts.IsVip(seat.connectId))
        return refuse("Only VIP members can hold the bank");
    // The panel asks with none, and the dealer buy-in with the chips to add.
    if (message.Form() == wire::AskBankAdding && message.Double("chips added") != 0) {
        // Only adding chips has to wait for the end of the round; a request without any goes on to
        // the checks below.
        if (seat.inRound)
            return refuse(BetweenRounds);
        const auto topUp =
            cashier->TopUpOf(seat, message.Double("chips added"), Balance(seat.connectId), false);
        if (!topUp.refusal.isEmpty())
            return refuse(topUp.refusal);
        Rebuy(seat, topUp.adds);
    }
    // The stack is measured after the top-up, so the added chips count: where 20,000 is needed,
    // 15,000 on the table and 5,000 added are enough.
    if (StackOf(seat) < BuyDealer(terms))
        return refuse("The bank needs more chips on the table");
    seat.asksForBank = true;
    SendTo(seat, Build<wire::Bank>(true, true, "stack"_f = double(StackOf(seat)), "seat"_f = seat.number,
                                   "balance"_f = Balance(seat.connectId)));
}

// A seat that no longer meets the terms leaves the rotation, and is told so.
bool BankerRoom::MayBank(const Seat& seat) {
    // The conditions are tested again because the stack may have shrunk, or the VIP status ended,
    // since the seat asked.
    if (seat.stack >= BuyDealer(terms) && context.accounts.IsVip(seat.connectId))
        return true;
    // This question has a side effect: a seat that fails loses its request and must ask again,
    // even if it later has enough chips. The read-only seat is fetched again by number to change
    // it.
    Seat& asking = seats.at(seat.number);
    asking.asksForBank = false;
    SendTo(asking, Build<wire::Bank>(true, false));
    return false;
}

// VIP status is needed only to switch this on; switching off is always accepted. The wish is
// stored by connection and not by seat, so it holds through a change of seat until the member
// leaves the room.
void BankerRoom::SetPirit(Seat& seat, bool wanted) {
    if (wanted && !context.accounts.IsVip(seat.connectId))
        return SendTo(seat, Build<wire::RevealSet>("accepted"_f = false, "on"_f = false));
    if (wanted)
        pirit.insert(seat.connectId);
    else
        pirit.erase(seat.connectId);
    SendTo(seat, Build<wire::RevealSet>("accepted"_f = true, "on"_f = wanted));
}

// Part of the chips on the table go back to the account; enough stays for the blind.
void BankerRoom::CashOut(Seat& seat, double amount) {
    const auto refuse = [&](CashRefusal code) {
        SendTo(seat, Build<wire::CashedOut>(false, "stack"_f = double(StackOf(seat)), "error"_f = int(code)));
    };
    // The banker is told of their role by a code of their own, and other players in the round get
    // the general one.
    if (seat.inRound)
        return refuse(round->Banker() == seat.number ? CashRefusal::IsDealer : CashRefusal::InTurn);
    // The amount must be whole before it is converted, and a blind has to remain: from a stack of
    // 5,000 with a blind of 100, at most 4,900 can go.
    if (!IsWholeChips(amount) || Chips(amount) > seat.stack - SmallestStack())
        return refuse(CashRefusal::InvalidValue);
    // The recorded stake and the account's credit change in one transaction, so the database does
    // not keep one without the other. The stack is lowered first because Settle is given what
    // remains.
    context.database.Transaction([&] {
        seat.stack -= Chips(amount);
        context.stakes.Settle(Id(), {{seat.connectId, double(seat.stack)}});
        context.accounts.Credit(seat.connectId, terms.currency, amount);
    });
    Broadcast(Build<wire::CashedOut>(true, "seat"_f = seat.number, "conId"_f = seat.connectId,
                                     "stack"_f = double(seat.stack), "amount"_f = amount,
                                     "balance"_f = Balance(seat.connectId)));
}

// In a round the room plays on for the seat, and frees it at the end, unless the player stays after all.
void BankerRoom::Stand(Seat& seat) {
    if (!seat.inRound)
        return StandUp(seat);
    seat.standing = true;
    // Withdrawing the request keeps a departing player out of the rotation for the bank.
    seat.asksForBank = false;
    // If the round is waiting for this seat, its default action is submitted now, so the others
    // need not wait for the time to run out.
    if (IsAwaited(seat))
        Submit(seat, round->DefaultAction(seat.number));
}

// This undoes a stand that is still pending. The request for the bank that Stand withdrew is not
// restored, so the player must ask again. A member without a seat is answered too, with false.
void BankerRoom::Resume(Member& member) {
    const Seat* seat = SeatOf(member.connectId);
    if (seat)
        seats.at(seat->number).standing = false;
    member.Send(Build<wire::Playing>("seated"_f = seat != nullptr));
}

// Both games share one class and are registered under separate names, each passing its own
// BankerGame value.
void RegisterBankerRoom(Rooms& rooms) {
    rooms.Register("BQiu", [](RoomSetup setup) {
        return std::make_unique<BankerRoom>(std::move(setup), BankerGame::BQiu);
    });
    rooms.Register("BCeme", [](RoomSetup setup) {
        return std::make_unique<BankerRoom>(std::move(setup), BankerGame::BCeme);
    });
}

} // namespace service
