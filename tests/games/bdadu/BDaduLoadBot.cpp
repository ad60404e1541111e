// How the server bench's bots play Bandar Dadu.

#include "TableBots.h"
#include "rules/DiceBets.h"

namespace bench {
namespace {

using protocol::Message;

const AddsGameKind added{{.game = protocol::EnumGameType::BDadu,
                          .name = "bdadu",
                          .roomType = "BDadu",
                          .seats = {1, 2, 3, 4, 5, 6},
                          .answer = BetsOnTheBoard(rules::DiceBet::Triple, rules::DiceBet::Last),
                          .announced = AcceptedBetBy(2)}};

} // namespace
} // namespace bench
