#pragma once

// The special hands that a QiuQiu table has seen opened, counted by seat for its statistics and the lobby's
// list, and noted in the performance of the seat that held one.

#include "protocol/Message.h"
#include "rules/QiuHand.h"
#include "service/games/QiuQiuRound.h"
#include "service/tables/Seat.h"

namespace service {

class QiuQiuSpecials {
public:
    // The name under which the table lists the counts of a special hand, and the counts as it lists them.
    struct Listing {
        QString name;
        QString counts;
    };

    Listing Count(Seat& seat, rules::EnumQiuSpecial special);
    protocol::Message StatisticsMessage(int players, int rounds, Chips highestPot) const;

private:
    static constexpr int SpecialCount = int(rules::EnumQiuSpecial::None);

    QString CountsOf(rules::EnumQiuSpecial special) const;

    std::array<std::array<int, QiuQiuRound::MaxPlayers>, SpecialCount> bySeat{};
};

} // namespace service
