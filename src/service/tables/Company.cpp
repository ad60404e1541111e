/*
 * Fills a table with computer players: works out how many are wanted, picks who comes next and
 * settles what they bring. Count and Wanted depend on the seat map, while Pick and Fund also draw
 * on the random source in the context. Context, style and terms are held by reference and must
 * outlive the object.
 */
#include "service/tables/Company.h"

#include <algorithm>

namespace service {
namespace {

// The least that a computer player brings to the table, in buy-ins.
constexpr int FewestComputerBuyIns = 2;
// What the house gives a computer player who cannot afford the table, in buy-ins.
constexpr int ComputerAllowance = 20;

} // namespace

Company::Company(const TableReach& context, const TableStyle& style, const TableTerms& terms)
    : context(context), style(style), terms(terms) {}

int Company::Count(const Seats& seats) {
    return int(
        std::ranges::count_if(seats, [](const auto& entry) { return entry.second.computer.has_value(); }));
}

// The result is a total, not a number to add, and is negative when people outnumber the style's
// company. With four seats, a company of 3, one person seated and one watching, it is min(3 - 1, 4
// - 1 - 1) = 2.
int Company::Wanted(const Seats& seats, int members) const {
    const int people = int(seats.size()) - Count(seats);
    const int watchers = members - people;
    return std::min(style.company - std::max(people, 1),
                    int(style.seats.size()) - people - std::min(watchers, 1));
}

Identity Company::Pick(const Seats& seats, const std::vector<Member*>& members) const {
    QStringList taken;
    for (const auto& [number, seat] : seats)
        taken << seat.connectId;
    Identity computer = context.computers.Pick(terms.level, taken, context.random);
    // A namesake's id joins the excluded ones for the second draw.
    if (std::ranges::count(members, computer.firstname, &Member::firstname))
        computer = context.computers.Pick(terms.level, taken << computer.connectId, context.random);
    return computer;
}

Chips Company::Fund(const QString& player) const {
    const Chips amount = terms.buyMin * context.random.Int(FewestComputerBuyIns, style.buyMaxFactor);
    // A minimum of 100 and a draw of 3 make 300; a balance below that is credited with 300 * 20 =
    // 6000.
    if (context.accounts.Balance(player, terms.currency) < double(amount))
        context.accounts.Credit(player, terms.currency, double(amount * ComputerAllowance));
    return amount;
}

} // namespace service
