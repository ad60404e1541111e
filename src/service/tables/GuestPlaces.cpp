/*
 * Gives members numbered places and carries their chips into a round and back. A place is looked
 * up by connect id, and a member without one gets the lowest free number. BringIn marks a guest as
 * in the round, and SendHome relies on that mark to decide whom to cash out.
 */
#include "service/tables/GuestPlaces.h"

#include <algorithm>

namespace service {
namespace {

// A template so that the const and the non-const Of can share it.
template <class Places>
auto* Find(Places& places, const QString& connectId) {
    const auto found =
        std::ranges::find(places, connectId, [](const auto& entry) { return entry.second.connectId; });
    return found != places.end() ? &found->second : nullptr;
}

} // namespace

GuestPlaces::GuestPlaces(const TableReach& context, const Room& table, const TableTerms& terms,
                         std::pair<int, int> range)
    : context(context), table(table), terms(terms), first(range.first), last(range.second) {}

Seat* GuestPlaces::At(int number) {
    const auto found = places.find(number);
    return found != places.end() ? &found->second : nullptr;
}

Seat* GuestPlaces::For(const Member& member) {
    if (Seat* guest = Of(member.connectId))
        return guest;
    for (int number = first; number <= last; ++number) {
        if (places.contains(number))
            continue;
        Seat& guest = places[number];
        // Copies just the Identity part of the member; the remaining fields are filled in one by
        // one below.
        static_cast<Identity&>(guest) = member;
        guest.number = number;
        guest.id = member.Id();
        guest.level = context.accounts.Level(member.connectId);
        guest.vip = context.accounts.IsVip(member.connectId);
        guest.guest = true;
        return &guest;
    }
    return nullptr;
}

Seat* GuestPlaces::Of(const QString& connectId) {
    return Find(places, connectId);
}

const Seat* GuestPlaces::Of(const QString& connectId) const {
    return Find(places, connectId);
}

// Callers take 0 to mean no place, so the range must start above it.
int GuestPlaces::PlaceOf(const QString& connectId) const {
    const Seat* guest = Of(connectId);
    return guest ? guest->number : 0;
}

// With a largest buy-in of 1000, a balance of 1500 gives 1000 and a balance of 300 gives 300.
Chips GuestPlaces::Stake(const Seat& guest) const {
    return std::min(Chips(context.accounts.Balance(guest.connectId, terms.currency)), terms.buyMax);
}

bool GuestPlaces::MayBet(Seat& guest) const {
    guest.vip = context.accounts.IsVip(guest.connectId);
    return guest.vip || !terms.NeedsVip();
}

void GuestPlaces::BringIn(Seat& guest, Chips stake) {
    context.stakes.BuyIn(table.Id(), guest.connectId, terms.currency, double(stake));
    guest.stack = stake;
    guest.inRound = true;
    guest.performance = {};
}

void GuestPlaces::SendHome() {
    // Both exchanges clear what they read, so a second call pays nobody twice.
    for (auto& [number, guest] : places)
        if (std::exchange(guest.inRound, false))
            context.stakes.CashOut(table.Id(), guest.connectId, double(std::exchange(guest.stack, 0)));
}

} // namespace service
