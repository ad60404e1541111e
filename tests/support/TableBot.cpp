/*
 * Keeps a bot playing at one table: the constructor joins the room and asks for a seat, and from
 * then on each step answers a message or a timer. `seat` is -1 while the bot stands, and that
 * decides whether a refusal leads to another try. A kind without `answers` is left entirely to a
 * QiuQiuBot, so `place` and `answers` stay null for it and only `heard` is passed on.
 */
#include "support/TableBot.h"

#include "core/Clock.h"
#include "protocol/tables/Common.h"
#include "service/players/Levels.h"

using namespace protocol::literals;

namespace support {

using protocol::Message;
using protocol::MessageSpec;
namespace common = protocol::common;

TableBot::TableBot(TestPlayer& player, const TableKind& kind, core::Random& random)
    : kind(kind), id(player.id), random(random) {
    if (!kind.answers) {
        qiuqiu.emplace_back(player, kind.roomId, random, 0.6).heard.Add(this, [this](const Message& message) {
            heard.Emit(message);
        });
        return;
    }
    answers = kind.answers();
    place = player.Join(kind.roomId, kind.roomType, {{"Level", "0"}});
    place->connection->messageReceived.Add(this, [this](const Message& message) { OnMessage(message); });
    BuyIn();
}

double TableBot::Unit() {
    return service::BuyInBase(0) / 10;
}

std::optional<protocol::Fields> TableBot::Own(const MessageSpec& spec, const Message& message,
                                              std::string_view name) const {
    auto fields = As(spec, message);
    if (fields && fields->String(name) != id)
        fields.reset();
    return fields;
}

void TableBot::StandUp() {
    // Must come first: with a bot of its own, `place` is null.
    if (!qiuqiu.empty())
        return qiuqiu.front().StandUp();
    place->Send<common::Stand>();
    seat = -1;
    core::Clock::Current().After(random.Real(0.5, 1), this, [this] { BuyIn(); });
}

void TableBot::BuyIn() {
    place->Send<common::Buy>("seat"_f = kind.seats[std::size_t(random.Int(0, int(kind.seats.size()) - 1))],
                             "amount"_f = 2 * service::BuyInBase(0));
}

void TableBot::OnMessage(const Message& message) {
    // The seat stores each message it gets, and the bot never reads them back, so the list is
    // emptied to keep it from growing. TestSeat::Next counts from the start of that list and so
    // cannot be used on this seat.
    place->messages.clear();
    heard.Emit(message);
    const auto sat = As(*kind.taken, message);
    const bool refused =
        Is(common::SeatTaken, message) || Is(common::WrongAmount, message) || (sat && sat->Form() != 0) ||
        std::ranges::any_of(kind.refusals, [&](const MessageSpec* refusal) { return Is(*refusal, message); });
    // A seat taken, or a refusal: a seat that someone else has, too few chips or the wrong amount.
    if (sat && sat->Form() == 0 && sat->String("conId") == id) {
        seat = sat->Int("seat");
    } else if (seat < 0 && refused) {
        core::Clock::Current().After(random.Real(1, 2), this, [this] { BuyIn(); });
    } else if (Is(*kind.rebuyOffer, message)) {
        place->Send<common::Rebuy>("seat"_f = seat, "largest buy-in"_f = true);
    } else if (kind.standing && Is(*kind.standing, message)) {
        place->connection->Send(protocol::Build(*kind.playOn));
    }
    // Comes after `seat` is updated, so the message that seats the bot already reaches the answers
    // with the new number.
    if (seat >= 0 || kind.betsFromAPlace)
        answers->Answer(*this, message);
}

} // namespace support
