// How the server bench's bots play Gaple.

#include "TableBots.h"
#include "rules/GapleMatching.h"

namespace bench {
namespace {

using protocol::Message;

void PlayGaple(TableBot& bot, const Message& message) {
    const QString& type = message.Type();
    if (type == "ini" || type == "res") {
        bot.seat = 0;
        bot.tiles.clear();
    } else if (type == "pot") {
        for (int at = 0; at + 2 < message.Count(); at += 6)
            if (At(message).String(at + 2) == bot.Id())
                bot.seat = At(message).Int(at);
    } else if (type == "add") {
        for (int at = 0; at + 1 < message.Count(); at += 2)
            if (bot.seat != 0 && At(message).Int(at) == bot.seat)
                bot.tiles.push_back(At(message).Int(at + 1));
    } else if ((type == "draw" || type == "pass") && Own(bot, message, 1)) {
        std::erase(bot.tiles, At(message).Int(3));
    } else if (type == "stnd") {
        bot.Send(Message("play"));
    } else if (type == "turn" && Own(bot, message, 2)) {
        // With no tile that fits, the room passes for the player.
        const int tile =
            At(message).Bool(8)
                ? rules::CardUtil::FindBiggestInList(bot.tiles)
                : rules::CardUtil::FindBiggestInList(bot.tiles, At(message).Int(5), At(message).Int(7));
        if (tile >= 0)
            bot.Act(Message("turn", tile));
    }
}

const AddsGameKind added{{.game = protocol::EnumGameType::Gaple,
                          .name = "gaple",
                          .roomType = "Gaple",
                          .seats = {1, 3, 5, 7},
                          .answer = PlayGaple,
                          .announced = ActorAt({"draw", "pass"}, 1)}};

} // namespace
} // namespace bench
