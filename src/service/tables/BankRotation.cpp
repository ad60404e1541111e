#include "service/tables/BankRotation.h"

#include <ranges>

namespace service {
namespace {

// Players who must be seated before a seat may hold the bank.
constexpr std::size_t FewestForPlayerBank = 2;

} // namespace

int BankRotation::Choose(const Seats& seats, const std::function<bool(const Seat&)>& eligible) {
    if (seats.size() < FewestForPlayerBank)
        return HousePlace;
    const auto next = seats.upper_bound(lastBanker);
    for (const auto& part :
         {std::ranges::subrange(next, seats.end()), std::ranges::subrange(seats.begin(), next)})
        for (const auto& [number, seat] : part)
            if (seat.asksForBank && !seat.standing && eligible(seat))
                return lastBanker = number;
    return HousePlace;
}

} // namespace service
