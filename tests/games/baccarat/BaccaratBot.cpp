// How the crash test's clients play Baccarat.

#include "protocol/tables/Baccarat.h"
#include "protocol/tables/Places.h"
#include "support/TableBot.h"

namespace support {
namespace {

using namespace protocol;

// Sitting down and taking a place are both told by the same message, places::Sat.
const AddsTableKind added{
    {.game = EnumGameType::Baccarat,
     .name = "Baccarat",
     .roomId = "baccarat",
     .roomType = "Baccarat",
     .seats = {1, 2, 3, 4, 5, 6, 7},
     .state = &baccarat::State,
     .seated = &places::Sat,
     .dealt = &baccarat::FirstTiles,
     .decided = &baccarat::Open,
     .taken = &places::Sat,
     .rebuyOffer = &places::RebuyOffer,
     .betsFromAPlace = true,
     .answers = [] {
         // Each call makes a new object that the caller owns, so clients share no betting state
         // through it. The bounds are areas 1 to 12.
         return std::make_unique<BetsOnAnArea<baccarat::Betting, baccarat::PlaceBet, "area">>(1, 12);
     }}};

} // namespace
} // namespace support
