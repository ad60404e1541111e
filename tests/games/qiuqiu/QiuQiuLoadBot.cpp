// How the server bench's bots play QiuQiu.

#include "TableBots.h"
#include "protocol/tables/QiuQiu.h"

namespace bench {
namespace {

using namespace protocol;
namespace wire = protocol::qiuqiu;

// The bot of the other server tests plays; the table announces each action by its seat.
std::optional<QString> Announced(const Message& message) {
    for (const MessageSpec* spec :
         {&wire::Checked, &wire::Called, &wire::Raised, &wire::WentAllIn, &wire::Folded, &wire::Arranged})
        if (support::Is(*spec, message))
            return QString::number(Fields(*spec, message).Int("seat"));
    return std::nullopt;
}

const AddsGameKind added{{.game = EnumGameType::QiuQiu,
                          .name = "qiuqiu",
                          .roomType = "4CardN",
                          .seats = {1, 2, 3, 4, 5, 6, 7},
                          .announced = Announced}};

} // namespace
} // namespace bench
