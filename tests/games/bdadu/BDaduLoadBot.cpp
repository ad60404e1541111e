// How the server bench's bots play Bandar Dadu.

#include "TableBots.h"
#include "protocol/tables/BDadu.h"
#include "rules/DiceBets.h"

namespace bench {
namespace {

namespace wire = protocol::bdadu;

// The bets are built from the board's kinds Triple and Last as bounds, with the area sent under
// "kind", the field that PlaceBet reads.
const AddsGameKind added{
    {.game = protocol::EnumGameType::BDadu,
     .name = "bdadu",
     .roomType = "BDadu",
     .seats = {1, 2, 3, 4, 5, 6},
     .buy = &wire::Buy,
     .answers = {&wire::Sat},
     .rebuyOffer = &wire::RebuyOffer,
     .answer = BetsOnTheBoard<wire::PlaceBet, "kind">(rules::DiceBet::Triple, rules::DiceBet::Last),
     .announced = AcceptedBet(wire::Bet)}};

} // namespace
} // namespace bench
