// How the server bench's bots play Baccarat.

#include "TableBots.h"

namespace bench {
namespace {

using protocol::Message;

const AddsGameKind added{{.game = protocol::EnumGameType::Baccarat,
                          .name = "baccarat",
                          .roomType = "Baccarat",
                          .seats = {1, 2, 3, 4, 5, 6, 7},
                          .answer = BetsOnTheBoard(1, 12),
                          .announced = AcceptedBetBy(2)}};

} // namespace
} // namespace bench
