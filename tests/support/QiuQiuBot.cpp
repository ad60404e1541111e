/*
 * Plays a seat purely by reacting: the constructor subscribes to the connection and asks to buy
 * in, and after that every incoming message sets off at most one kind of reply. Seat requests
 * after a loss, bets and arrangements wait on the current clock for a random moment, so that clock
 * has to move for the bot to play on. Between messages the bot remembers only its tiles, which a
 * deal adds to and the blinds empty.
 */
#include "support/QiuQiuBot.h"

#include "core/Clock.h"
#include "protocol/tables/Common.h"
#include "protocol/tables/QiuQiu.h"
#include "service/players/Levels.h"

using namespace protocol::literals;

namespace support {
namespace {

using protocol::Message;
namespace common = protocol::common;
namespace wire = protocol::qiuqiu;

constexpr int SeatCount = 7;
constexpr double LongestThoughtSeconds = 0.5;
constexpr double RaiseChance = 0.15;

} // namespace

QiuQiuBot::QiuQiuBot(TestPlayer& player, const QString& roomId, core::Random& random, double foldChance)
    : id(player.id), random(random), foldChance(foldChance),
      place(player.Join(roomId, "4CardN", {{"Level", "0"}})) {
    // Subscribed before the first request goes out, so that no answer to it can be missed.
    place->connection->messageReceived.Add(this, [this](const Message& message) { OnMessage(message); });
    BuyIn();
}

void QiuQiuBot::OnMessage(const Message& message) {
    // Replies are worked out from the message in hand alone, so what the seat has stored is
    // dropped each time and cannot pile up over a long game.
    place->messages.clear();
    heard.Emit(message);
    const auto ownSeatGone = [&](const protocol::MessageSpec& spec) {
        const auto gone = As(spec, message);
        return gone && gone->String("conId") == id;
    };
    const auto turn = As(wire::Turn, message);
    // BuyIn draws a new seat on each call, so a clash over one seat is settled by trying until a
    // free one comes up.
    if (Is(common::SeatTaken, message) || ownSeatGone(wire::Left) || ownSeatGone(wire::Kicked)) {
        core::Clock::Current().After(random.Real(0, LongestThoughtSeconds), this, [this] { BuyIn(); });
    } else if (const auto offer = As(wire::RebuyOffer, message)) {
        place->Send<common::Rebuy>("seat"_f = offer->Int("seat"), "largest buy-in"_f = true);
    } else if (Is(wire::Blinds, message)) {
        // Deals append to the tiles, so without this the last round's tiles would be sent along in
        // the next arrangement.
        tiles.clear();
    } else if (const auto deal = As(wire::Deal, message)) {
        for (int at = 0; at < deal->Records(); ++at)
            if (const protocol::Fields dealt = deal->Record(at); dealt.String("conId") == id)
                tiles.push_back(dealt.Int("tile"));
    } else if (turn && turn->String("conId") == id) {
        Act(turn->Int("seat"), ChooseBet(*turn));
    } else if (const auto arranging = As(wire::ArrangeTime, message)) {
        for (int at = 0; at < arranging->Records(); ++at)
            if (const protocol::Fields timer = arranging->Record(at); timer.String("conId") == id)
                // The tiles as they were dealt.
                Act(timer.Int("seat"), Message(wire::Arrange.Type(), tiles));
    }
}

void QiuQiuBot::StandUp() {
    place->Send<common::Stand>();
}

void QiuQiuBot::BuyIn() {
    place->Send<common::Buy>("seat"_f = random.Int(1, SeatCount), "amount"_f = 4 * service::BuyInBase(0));
}

// The chances apply in order, and folding comes first even where checking is free. With a fold
// chance of 0.2 and a raise allowed, 20% of turns fold, 0.8 * 0.15 = 12% raise, and the other 68%
// check, or else call, or else go all in.
Message QiuQiuBot::ChooseBet(const protocol::Fields& turn) {
    const bool canCheck = turn.Bool("check"), canCall = turn.Bool("call"), canRaise = turn.Bool("raise");
    if (random.Chance(foldChance))
        return protocol::Build<wire::Fold>();
    if (canRaise && random.Chance(RaiseChance))
        return protocol::Build<wire::Raise>("raise"_f = turn.Double("smallest raise"));
    return canCheck  ? protocol::Build<wire::Check>()
           : canCall ? protocol::Build<wire::Call>()
                     : protocol::Build<wire::AllIn>();
}

void QiuQiuBot::Act(int seat, const Message& action) {
    // The action is captured by value, because the caller's message is gone by the time the clock
    // runs this.
    core::Clock::Current().After(random.Real(0, LongestThoughtSeconds), this, [this, seat, action] {
        acting.Emit(seat);
        place->connection->Send(action);
    });
}

} // namespace support
