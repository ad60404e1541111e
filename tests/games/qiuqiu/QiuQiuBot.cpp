// How the crash test's clients play QiuQiu.

#include "protocol/tables/QiuQiu.h"
#include "support/TableBot.h"

namespace support {
namespace {

using namespace protocol;

// It plays with a bot of its own.
const AddsTableKind added{{.game = EnumGameType::QiuQiu,
                           .name = "QiuQiu",
                           .roomId = "11001",
                           .roomType = "4CardN",
                           .seats = {1, 2, 3, 4, 5, 6, 7},
                           .state = &qiuqiu::State,
                           .seated = &qiuqiu::Joined,
                           .dealt = &qiuqiu::Blinds,
                           .decided = &qiuqiu::Win,
                           .zeroSum = true}};

} // namespace
} // namespace support
