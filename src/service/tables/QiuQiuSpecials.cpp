/*
 * Keeps the room's tally of special hands and marks them in a player's Performance. Showdown calls
 * Count for each live player with such a hand and publishes the listing it returns;
 * StatisticsMessage sends the same tallies to a member who asks.
 */
#include "service/tables/QiuQiuSpecials.h"

#include "protocol/tables/Common.h"
#include "service/players/Achievements.h"
#include "service/players/Leaderboards.h"
#include "service/tables/TableRoom.h"

namespace service {
namespace {

using rules::EnumQiuSpecial;

struct SpecialHand {
    QString name;
    QString achievement;
    QString leaderboard;
};

// The rows are found by the value of EnumQiuSpecial and must follow its order. None is the size of
// the array, so passing it makes at() throw; callers have to rule it out first.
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

} // namespace

QiuQiuSpecials::Listing QiuQiuSpecials::Count(Seat& seat, EnumQiuSpecial special) {
    const SpecialHand& hand = Describe(special);
    seat.performance.counters << hand.name;
    seat.performance.achievement = hand.achievement;
    seat.performance.leaderboard = hand.leaderboard;
    // The tally belongs to the seat's number, not to the player: seat 3 counts at index 2, whoever
    // sits there.
    ++bySeat[std::size_t(special)][seat.number - 1];
    return {hand.name, CountsOf(special)};
}

QString QiuQiuSpecials::CountsOf(EnumQiuSpecial special) const {
    QString text;
    // The mark follows every number, the last one too: counts of 0, 2 and 1 give "0~2~1~".
    for (const int count : bySeat[std::size_t(special)])
        text += QString::number(count) + '~';
    return text;
}

Message QiuQiuSpecials::StatisticsMessage(int players, int rounds, Chips highestPot) const {
    using enum EnumQiuSpecial;
    return Build<protocol::common::Statistics>(
        "players"_f = players, "rounds"_f = rounds, "highest pot"_f = double(highestPot),
        "doubles"_f = CountsOf(Double), "bigs"_f = CountsOf(Big), "smalls"_f = CountsOf(Small),
        "twins"_f = CountsOf(Twin), "sixes"_f = CountsOf(Six), "big 43s"_f = CountsOf(Big43),
        "small 5s"_f = CountsOf(Small5));
}

} // namespace service
