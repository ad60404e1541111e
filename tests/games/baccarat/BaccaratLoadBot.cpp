// How the server bench's bots play Baccarat.

#include "TableBots.h"
#include "protocol/tables/Baccarat.h"

namespace bench {
namespace {

namespace wire = protocol::baccarat;

// BetsOnTheBoard is called once, while this object is being built, and what it returns is kept as
// the answer. Its bounds are areas 1 to 12, as for the other Baccarat players.
const AddsGameKind added{{.game = protocol::EnumGameType::Baccarat,
                          .name = "baccarat",
                          .roomType = "Baccarat",
                          .seats = {1, 2, 3, 4, 5, 6, 7},
                          .buy = &wire::Buy,
                          .answers = {&wire::Sat},
                          .rebuyOffer = &wire::RebuyOffer,
                          .answer = BetsOnTheBoard<wire::PlaceBet, "area">(1, 12),
                          .announced = AcceptedBet(wire::Bet)}};

} // namespace
} // namespace bench
