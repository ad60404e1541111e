#include "support/QiuQiuBot.h"

#include "core/Clock.h"
#include "service/players/Levels.h"

namespace support {
namespace {

using protocol::Message;

constexpr int SeatCount = 7;
constexpr double LongestThoughtSeconds = 0.5;
constexpr double RaiseChance = 0.15;

} // namespace

QiuQiuBot::QiuQiuBot(TestPlayer& player, const QString& roomId, core::Random& random, double foldChance)
    : id(player.id), random(random), foldChance(foldChance),
      place(player.Join(roomId, "4CardN", {{"Level", "0"}})) {
    place->connection->messageReceived.Add(this, [this](const Message& message) { OnMessage(message); });
    BuyIn();
}

void QiuQiuBot::OnMessage(const Message& message) {
    place->messages.clear();
    heard.Emit(message);
    const QString& type = message.Type();
    if (type == "rej" || ((type == "lef" || type == "kic") && message.GetString(1) == id)) {
        core::Clock::Current().After(random.Real(0, LongestThoughtSeconds), this, [this] { BuyIn(); });
    } else if (type == "reb") {
        place->Send("reb", message.GetInt(1), true);
    } else if (type == "bli") {
        tiles.clear();
    } else if (type == "add") {
        for (int at = 0; at < message.Count(); at += 5)
            if (message.GetString(at + 1) == id)
                tiles.push_back(message.GetInt(at + 3));
    } else if (type == "bet" && message.GetString(1) == id) {
        Act(message.GetInt(0), ChooseBet(message));
    } else if (type == "cnt") {
        for (int at = 0; at < message.Count(); at += 3)
            if (message.GetString(at + 2) == id)
                Act(message.GetInt(at), Message("bopn", tiles));
    }
}

void QiuQiuBot::BuyIn() {
    place->Send("buy", random.Int(1, SeatCount), 4 * service::BuyInBase(0));
}

Message QiuQiuBot::ChooseBet(const Message& turn) {
    const bool canCheck = turn.GetBool(7), canCall = turn.GetBool(8), canRaise = turn.GetBool(9);
    if (random.Chance(foldChance))
        return Message("bfol");
    if (canRaise && random.Chance(RaiseChance))
        return Message("brai", turn.GetDouble(5));
    return Message(canCheck ? "bchk" : canCall ? "bcal" : "ball");
}

void QiuQiuBot::Act(int seat, const Message& action) {
    core::Clock::Current().After(random.Real(0, LongestThoughtSeconds), this, [this, seat, action] {
        acting.Emit(seat);
        place->connection->Send(action);
    });
}

} // namespace support
