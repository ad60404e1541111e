// How the server bench's bots play QiuQiu.

#include "TableBots.h"

namespace bench {
namespace {

using protocol::Message;

// It plays with the bot of the other server tests.
const AddsGameKind added{{.game = protocol::EnumGameType::QiuQiu,
                          .name = "qiuqiu",
                          .roomType = "4CardN",
                          .seats = {1, 2, 3, 4, 5, 6, 7},
                          .announced = [](const Message& message) -> std::optional<QString> {
                              static const QStringList announcements{"chk", "cal", "rai",
                                                                     "all", "fol", "rea"};
                              if (!announcements.contains(message.Type()))
                                  return std::nullopt;
                              return QString::number(At(message).Int(0));
                          }}};

} // namespace
} // namespace bench
