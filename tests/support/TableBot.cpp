#include "support/TableBot.h"

#include "core/Clock.h"
#include "protocol/tables/BDadu.h"
#include "protocol/tables/Baccarat.h"
#include "protocol/tables/Banker.h"
#include "protocol/tables/Common.h"
#include "protocol/tables/Cus.h"
#include "protocol/tables/Gaple.h"
#include "protocol/tables/HighLow.h"
#include "protocol/tables/Holdem.h"
#include "protocol/tables/QiuQiu.h"
#include "rules/GapleMatching.h"
#include "service/players/Levels.h"

using namespace protocol::literals;

namespace support {
namespace {

using protocol::Fields;
using protocol::Message;
using protocol::MessageSpec;
namespace common = protocol::common;

// A tenth of the smallest buy-in: the chips that bets against the house are made of.
const double Unit = service::BuyInBase(0) / 10;

// The game's message that tells of a seat taken, whose first alternative names the seat and its player,
// those of its own that refuse one, and its offer of more chips.
struct SeatMessages {
    const MessageSpec& taken;
    std::vector<const MessageSpec*> refusals;
    const MessageSpec& rebuyOffer;
};

SeatMessages SeatMessagesOf(const QString& game) {
    using namespace protocol;
    if (game == "Gaple")
        return {gaple::Joined, {&gaple::Refused}, gaple::RebuyOffer};
    if (game == "Texas")
        return {holdem::Seated, {&holdem::SeatTaken}, holdem::RebuyOffer};
    if (game == "Cus")
        return {cus::Joined, {&cus::NoSeat}, cus::RebuyOffer};
    if (game == "BQiu" || game == "BCeme")
        return {banker::Sat, {}, banker::RebuyOffer};
    if (game == "HighLow")
        return {highlow::Sat, {&highlow::NoSeat}, highlow::RebuyOffer};
    return {places::Sat, {}, places::RebuyOffer};
}

} // namespace

const std::vector<TableKind>& TableKinds() {
    using namespace protocol;
    // clang-format off
    static const std::vector<TableKind> kinds{
        {"QiuQiu", "11001", "4CardN", {1, 2, 3, 4, 5, 6, 7}, qiuqiu::State, "joi", "bli", "win", true},
        {"Gaple", "13051", "Gaple", {1, 3, 5, 7}, gaple::State, "joi", "add", "draw", false},
        {"Holdem", "texas", "Texas", {1, 2, 3, 4, 5, 6, 7, 8, 9}, holdem::State, "sit", "bac", "crd", true},
        {"Cus", "227051", "Cus", {1, 2, 3, 4}, cus::State, "sit", "card", "tgt", true},
        {"BandarQiuQiu", "101051", "BQiu", {1, 2, 3, 4, 5, 6}, banker::State, "sit", "bcb", "crd", false},
        {"BandarCeme", "59001", "BCeme", {1, 2, 3, 4, 5, 6, 7}, banker::State, "sit", "bcb", "crd", false},
        {"Baccarat", "baccarat", "Baccarat", {1, 2, 3, 4, 5, 6, 7}, baccarat::State, "sit", "crd", "open", false},
        {"HighLow", "highlow", "HighLow", {1, 2, 3, 4, 5, 6, 7}, highlow::State, "sit", "turn", "pas", false},
        {"BandarDadu", "bdadu", "BDadu", {1, 2, 3, 4, 5, 6}, bdadu::State, "sit", "roll", "win", false},
    };
    // clang-format on
    return kinds;
}

TableBot::TableBot(TestPlayer& player, const TableKind& kind, core::Random& random)
    : kind(kind), id(player.id), random(random) {
    if (kind.roomType == "4CardN") {
        qiuqiu.emplace_back(player, kind.roomId, random, 0.6).heard.Add(this, [this](const Message& message) {
            heard.Emit(message);
        });
        return;
    }
    place = player.Join(kind.roomId, kind.roomType, {{"Level", "0"}});
    place->connection->messageReceived.Add(this, [this](const Message& message) { OnMessage(message); });
    BuyIn();
}

void TableBot::StandUp() {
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
    place->messages.clear();
    heard.Emit(message);
    const QString& game = kind.roomType;
    const SeatMessages seats = SeatMessagesOf(game);
    const auto sat = As(seats.taken, message);
    const bool refused =
        Is(common::SeatTaken, message) || Is(common::WrongAmount, message) || (sat && sat->Form() != 0) ||
        std::ranges::any_of(seats.refusals,
                            [&](const MessageSpec* refusal) { return Is(*refusal, message); });
    // A seat taken, or a refusal: a seat that someone else has, too few chips or the wrong amount.
    if (sat && sat->Form() == 0 && sat->String("conId") == id) {
        seat = sat->Int("seat");
    } else if (seat < 0 && refused) {
        core::Clock::Current().After(random.Real(1, 2), this, [this] { BuyIn(); });
    } else if (Is(seats.rebuyOffer, message)) {
        place->Send<common::Rebuy>("seat"_f = seat, "largest buy-in"_f = true);
    } else if (game == "Gaple" && Is(protocol::gaple::Standing, message)) {
        place->Send<protocol::gaple::KeepPlaying>();
    } else if (game == "Cus" && Is(protocol::cus::Standing, message)) {
        place->Send<protocol::cus::KeepPlaying>();
    }
    if (seat >= 0 || kind.roomType == "Baccarat" || kind.roomType == "BDadu")
        Answer(message);
}

// Each game's turns, answered with something that its rules allow.
void TableBot::Answer(const Message& message) {
    using namespace protocol;
    const QString& game = kind.roomType;
    // The message of that declaration, when it names this player under that name.
    const auto own = [&](const MessageSpec& spec, std::string_view name = "conId") {
        auto fields = As(spec, message);
        if (fields && fields->String(name) != id)
            fields.reset();
        return fields;
    };

    if (game == "Gaple") {
        if (Is(gaple::NewRound, message))
            tiles.clear();
        if (const auto deal = As(gaple::Deal, message))
            for (int at = 0; at < deal->Records(); ++at)
                if (deal->Record(at).Int("seat") == seat)
                    tiles.push_back(deal->Record(at).Int("tile"));
        if (const auto laid = own(gaple::Laid))
            std::erase(tiles, laid->Int("tile"));
        if (const auto turn = own(gaple::Turn))
            Later<gaple::Lay>("tile"_f = turn->Bool("first move")
                                             ? rules::CardUtil::FindBiggestInList(tiles)
                                             : rules::CardUtil::FindBiggestInList(
                                                   tiles, turn->Int("top pips"), turn->Int("bottom pips")));
    } else if (game == "Texas") {
        const auto turn = own(holdem::Turn);
        if (!turn)
            return;
        const bool canCheck = turn->Bool("check"), canCall = turn->Bool("call"),
                   canRaise = turn->Bool("raise");
        if (random.Chance(0.1))
            Later<holdem::Bet>("action"_f = 1);
        else if (canRaise && random.Chance(0.15))
            Later<holdem::Bet>("action"_f = 4, "raise"_f = turn->Double("smallest raise"));
        else
            Later<holdem::Bet>("action"_f = canCheck ? 2 : canCall ? 3 : 5);
    } else if (game == "Cus") {
        const auto decode = [](const Fields& fields) {
            return rules::CardUtilRm::DecodeCard(fields.String("cards").toStdString())
                .value_or(rules::Cards{});
        };
        if (Is(cus::NewRound, message))
            cards.clear();
        if (const auto dealt = own(cus::Hand))
            cards = decode(*dealt);
        if (const auto move = own(cus::Move); move && move->Int("move") == 2 && move->Has("cards"))
            for (const rules::RMCard& card : decode(*move))
                std::erase(cards, card);
        if (const auto turn = own(cus::Turn); turn && !cards.empty()) {
            // The lowest card is always a lawful lead.
            const rules::RMCard lowest = std::ranges::min(cards, {}, &rules::RMCard::Value);
            if (turn->Bool("leads"))
                Later<cus::Play>("move"_f = 2, "cards"_f = QString::fromStdString(
                                                   rules::CardUtilRm::EncodeCard(std::array{lowest})));
            else
                Later<cus::Play>("move"_f = 1);
        }
    } else if (game == "BQiu" || game == "BCeme") {
        const bool ceme = game == "BCeme";
        if (const auto blind = As(ceme ? banker::BlindCeme : banker::BlindQiu, message)) {
            tiles.clear();
            for (int at = 0; at < blind->Records(); ++at)
                if (const Fields record = blind->Record(at); record.String("conId") == id) {
                    tiles = record.Ints("tile");
                    if (blind->Int("banker") != seat)
                        Later<banker::PlaceBet>("choice"_f = random.Int(0, 4));
                }
        } else if (ceme && Is(banker::LastTileCeme, message)) {
            const Fields last(banker::LastTileCeme, message);
            bool mine = last.String("banker's conId") == id;
            for (int at = 0; at < last.Records(); ++at)
                mine |= last.Record(at).String("conId") == id;
            if (mine)
                Later<banker::ReadyCeme>();
        } else if (!ceme && Is(banker::LastTileQiu, message)) {
            const Fields last(banker::LastTileQiu, message);
            for (int at = 0; at < last.Records(); ++at)
                if (const Fields record = last.Record(at); record.String("conId") == id) {
                    tiles.push_back(record.Int("tile"));
                    tiles.resize(4, -1);
                    Later<banker::ReadyQiu>("tile"_f = tiles[0], "tile"_f = tiles[1], "tile"_f = tiles[2],
                                            "tile"_f = tiles[3]);
                }
        }
    } else if (game == "Baccarat") {
        if (Is(baccarat::Betting, message))
            Later<baccarat::PlaceBet>("area"_f = random.Int(1, 12), "stake"_f = Unit * random.Int(1, 4));
    } else if (game == "BDadu") {
        if (Is(bdadu::Betting, message))
            Later<bdadu::PlaceBet>("kind"_f = random.Int(0, 50), "stake"_f = Unit * random.Int(1, 4));
    } else if (game == "HighLow") {
        const auto turn = own(highlow::Turn);
        if (!turn)
            return;
        const QStringList options = turn->String("options").split('~', Qt::SkipEmptyParts);
        if (!options.isEmpty())
            Later<highlow::Choose>("option"_f = options.at(random.Int(0, int(options.size()) - 1)).toInt());
    }
}

} // namespace support
