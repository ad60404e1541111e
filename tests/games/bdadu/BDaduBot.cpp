// How the crash test's clients play Bandar Dadu.

#include "protocol/tables/BDadu.h"
#include "protocol/tables/Places.h"
#include "support/TableBot.h"

namespace support {
namespace {

using namespace protocol;

// Nothing refers to this object by name: constructing it at start-up is its whole use. The same
// message, places::Sat, serves both as the player's own seating and as a seat being taken.
const AddsTableKind added{{.game = EnumGameType::BDadu,
                           .name = "BandarDadu",
                           .roomId = "bdadu",
                           .roomType = "BDadu",
                           .seats = {1, 2, 3, 4, 5, 6},
                           .state = &bdadu::State,
                           .seated = &places::Sat,
                           .dealt = &bdadu::Roll,
                           .decided = &bdadu::Win,
                           .taken = &places::Sat,
                           .rebuyOffer = &places::RebuyOffer,
                           .betsFromAPlace = true,
                           .answers = [] {
                               // Each call makes a new answering object, owned by whoever asked
                               // for it, so no two callers share one.
                               return std::make_unique<BetsOnAnArea<bdadu::Betting, bdadu::PlaceBet, "kind">>(
                                   0, 50);
                           }}};

} // namespace
} // namespace support
