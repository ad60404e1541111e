// The computer players who keep people company at a table.

#include "service/tables/TableRoom.h"

namespace service {
namespace {

// The least that a computer player brings to the table, in buy-ins.
constexpr int FewestComputerBuyIns = 2;
// What the house gives a computer player who cannot afford the table, in buy-ins.
constexpr int ComputerAllowance = 20;

} // namespace

int TableRoom::CountComputers() const {
    return int(
        std::ranges::count_if(seats, [](const auto& entry) { return entry.second.computer.has_value(); }));
}

// Chooses a computer player's buy-in, and sees to it that the account covers it.
Chips TableRoom::FundComputer(const QString& player) {
    const Chips amount = terms.buyMin * context.random.Int(FewestComputerBuyIns, style.buyMaxFactor);
    if (Balance(player) < double(amount))
        context.accounts.Credit(player, terms.currency, double(amount * ComputerAllowance));
    return amount;
}

// Computer players come and go so that the table has its company, and a free seat while anybody is watching.
void TableRoom::ArrangeCompany() {
    const int people = int(seats.size()) - CountComputers();
    const int watchers = int(Members().size()) - people;
    const int wanted = std::min(style.company - std::max(people, 1),
                                int(style.seats.size()) - people - std::min(watchers, 1));

    for (auto number = style.seats.rbegin(); number != style.seats.rend() && CountComputers() > wanted;
         ++number)
        if (seats.contains(*number) && seats.at(*number).computer && !seats.at(*number).inRound)
            StandUp(seats.at(*number));

    while (CountComputers() < wanted) {
        QStringList taken;
        for (const auto& [number, seat] : seats)
            taken << seat.connectId;
        Identity computer = context.computers.Pick(terms.level, taken, context.random);
        // The dealer calls players by name, so a person's namesake is passed over.
        if (std::ranges::count(Members(), computer.firstname, &Member::firstname))
            computer = context.computers.Pick(terms.level, taken << computer.connectId, context.random);
        SitDown(FreeSeat(), computer, NextMemberId(), FundComputer(computer.connectId));
    }
}

} // namespace service
