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

struct SpecialHand {
    QString name;
    QString achievement;
    QString leaderboard;
};

const SpecialHand& Describe(EnumQiuSpecial special) {
    static const std::array<SpecialHand, int(EnumQiuSpecial::None)> hands{{
        {"Six", achievement::SixDevil, leaderboard::SixDevil},
        {"Twin", achievement::Twin, leaderboard::Twin},
        {"Small5", achievement::Small5, leaderboard::Small5},
        {"Small", achievement::Small, leaderboard::Small},
        {"Big43", achievement::Big43, leaderboard::Big43},
        {"Big", achievement::Big, leaderboard::Big},
        {"Double", achievement::DoubleNine, leaderboard::DoubleNine},
    }};
    return hands.at(std::size_t(special));
}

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
        Broadcast(OpenMessage());
        for (const auto& player : round->Players())
            if (const auto special = GetQiuSpecial(player.tiles);
                player.live && special != EnumQiuSpecial::None)
                CountSpecial(seats.at(player.seat), special);
    }
    NoteWinnings(seats, round->Payouts());
    Conclude(pot);
    After(HandsAreOpen() ? OpenSeconds + OpenSecondsPerHand * round->LiveCount() : 0,
          [this] { PayOut(0, -1); });
}

Message QiuQiuRoom::OpenMessage() {
    Message message = Build<wire::Open>();
    for (const auto& player : round->Players()) {
        const auto [a, b, c, d] = player.tiles;
        if (const Seat* seat = PlayerAt(player.seat); seat && player.live)
            AddRecord<wire::Open>(message, "seat"_f = seat->number, "tile"_f = a, "tile"_f = b, "tile"_f = c,
                                  "tile"_f = d, "special"_f = GetSpecialState(player.tiles),
                                  "pair value"_f = GetPairValue(a, b), "pair value"_f = GetPairValue(c, d),
                                  "conId"_f = seat->connectId, "name"_f = seat->firstname);
    }
    return message;
}

void QiuQiuRoom::CountSpecial(Seat& seat, EnumQiuSpecial special) {
    const SpecialHand& hand = Describe(special);
    seat.performance.counters << hand.name;
    seat.performance.achievement = hand.achievement;
    seat.performance.leaderboard = hand.leaderboard;
    ++specialsBySeat[std::size_t(special)][seat.number - 1];
    SetData(hand.name, SpecialCounts(special));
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

QString QiuQiuRoom::SpecialCounts(EnumQiuSpecial special) const {
    QString text;
    for (const int count : specialsBySeat[std::size_t(special)])
        text += QString::number(count) + '~';
    return text;
}

Message QiuQiuRoom::StatisticsMessage() const {
    using enum EnumQiuSpecial;
    return Build<protocol::common::Statistics>(
        "players"_f = totalPlayers, "rounds"_f = totalRounds, "highest pot"_f = double(highestPot),
        "doubles"_f = SpecialCounts(Double), "bigs"_f = SpecialCounts(Big), "smalls"_f = SpecialCounts(Small),
        "twins"_f = SpecialCounts(Twin), "sixes"_f = SpecialCounts(Six), "big 43s"_f = SpecialCounts(Big43),
        "small 5s"_f = SpecialCounts(Small5));
}

} // namespace service
