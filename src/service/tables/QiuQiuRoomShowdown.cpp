// The end of a QiuQiu round: opening the hands, paying the pots, and counting the special hands.

#include "service/tables/QiuQiuRoom.h"

namespace service {

namespace wire = protocol::qiuqiu;
namespace {

using namespace rules::CardUtil;
using rules::EnumQiuSpecial;

// The players' own tiles return to the table first, and the hands need a moment to be compared.
constexpr double OpenSeconds = 2.8;
constexpr double OpenSecondsPerHand = 0.7;
constexpr double SpreadSeconds = 2;
constexpr double PaySeconds = 2.4;
// Chips for the same seats may set off while the earlier ones are still landing.
constexpr double PayAgainSeconds = 1.2;
// The last amount won has yet to sink into the winner's stack.
constexpr double LastAmountSeconds = 1.2;
constexpr double RestSeconds = 1.2;

bool SameSeats(const QiuQiuPayout& x, const QiuQiuPayout& y) {
    return std::ranges::equal(x.shares, y.shares, {}, &Payment::seat, &Payment::seat);
}

} // namespace

void QiuQiuRoom::Showdown() {
    const Chips pot = round->ChipsOffStacks();
    round->Advance();

    Broadcast(Build<wire::TimersStop>());
    // Whoever is left alone wins without showing anything.
    if (HandsAreOpen()) {
        Broadcast(OpenMessage(*round, seats));
        for (const auto& player : round->Players())
            if (const auto special = GetQiuSpecial(player.tiles);
                player.live && special != EnumQiuSpecial::None) {
                const QiuQiuSpecials::Listing listing = specials.Count(seats.at(player.seat), special);
                SetData(listing.name, listing.counts);
            }
    }
    NoteWinnings(seats, round->Payouts());
    Conclude(pot);
    After(HandsAreOpen() ? OpenSeconds + OpenSecondsPerHand * round->LiveCount() : 0,
          [this] { PayOut(0, -1); });
}

// `spreadPot` is the last pot that was spread out into its side pots.
void QiuQiuRoom::PayOut(std::size_t index, int spreadPot) {
    const auto& payouts = round->Payouts();
    if (index == payouts.size())
        return After(LastAmountSeconds, [this] { WindUp(); });
    const QiuQiuPayout& payout = payouts[index];
    firstUnpaidPot = payout.pot + 1;
    if (payout.pot != spreadPot && round->Pots()[payout.pot].size() > 1) {
        Broadcast(Build<wire::Spread>("pot"_f = payout.pot));
        return After(SpreadSeconds, [this, index, pot = payout.pot] { PayOut(index, pot); });
    }

    // A winner who has left in the meantime has taken the chips along, and the seat may be somebody else's.
    if (payout.shares.size() == 1) {
        if (const Payment& share = payout.shares.front(); PlayerAt(share.seat))
            Broadcast(Build<wire::Win>("pot"_f = payout.pot, "side pot"_f = payout.side,
                                       "amount"_f = share.amount, "seat"_f = share.seat,
                                       "stack"_f = share.stackAfter, "returned"_f = payout.returned));
    } else {
        Message split = Begin<wire::Split>();
        for (const Payment& share : payout.shares)
            if (PlayerAt(share.seat))
                AddRecord<wire::Split>(split, "pot"_f = payout.pot, "side pot"_f = payout.side,
                                       "amount"_f = double(share.amount), "seat"_f = share.seat,
                                       "stack"_f = double(share.stackAfter));
        if (split.Count() > 0)
            Broadcast(split);
    }
    const bool sameAgain = index + 1 < payouts.size() && SameSeats(payout, payouts[index + 1]);
    After(sameAgain ? PayAgainSeconds : PaySeconds,
          [this, index, spreadPot] { PayOut(index + 1, spreadPot); });
}

// The experience rises from the seats where a winner's ribbon would hide it.
void QiuQiuRoom::WindUp() {
    Message cleared = Begin<wire::Cleared>();
    for (const int number : style.seats)
        AddRecord<wire::Cleared>(cleared, "seat"_f = number);
    Broadcast(cleared);
    EndRound(RestSeconds);
}

} // namespace service
