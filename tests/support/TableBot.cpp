#include "support/TableBot.h"

#include "core/Clock.h"
#include "protocol/tables/BDadu.h"
#include "protocol/tables/Baccarat.h"
#include "protocol/tables/Banker.h"
#include "protocol/tables/Cus.h"
#include "protocol/tables/Gaple.h"
#include "protocol/tables/HighLow.h"
#include "protocol/tables/Holdem.h"
#include "protocol/tables/QiuQiu.h"
#include "rules/GapleMatching.h"
#include "service/players/Levels.h"

namespace support {
namespace {

using protocol::Message;

// A tenth of the smallest buy-in: the chips that bets against the house are made of.
const double Unit = service::BuyInBase(0) / 10;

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
    place->Send("stnd");
    seat = -1;
    core::Clock::Current().After(random.Real(0.5, 1), this, [this] { BuyIn(); });
}

void TableBot::BuyIn() {
    place->Send("buy", kind.seats[std::size_t(random.Int(0, int(kind.seats.size()) - 1))],
                2 * service::BuyInBase(0));
}

void TableBot::OnMessage(const Message& message) {
    place->messages.clear();
    heard.Emit(message);
    const QString& type = message.Type();
    const bool own = [&] {
        for (int at = 0; at < message.Count(); ++at)
            if (message.Holds<QString>(at) && message.GetString(at) == id)
                return true;
        return false;
    }();
    // A seat taken, or a refusal: a seat that someone else has, too few chips or the wrong amount.
    if (own && (type == "joi" || (type == "sit" && message.GetBool(0)))) {
        seat = message.GetInt(type == "joi" ? 0 : 2);
    } else if (seat < 0 && (type == "rej" || type == "nosit" || type == "tex" ||
                            (type == "sit" && !message.GetBool(0)))) {
        core::Clock::Current().After(random.Real(1, 2), this, [this] { BuyIn(); });
    } else if (type == "reb") {
        place->Send("reb", seat, true);
    } else if (type == "stnd" && (kind.roomType == "Gaple" || kind.roomType == "Cus")) {
        place->Send("play");
    }
    if (seat >= 0 || kind.roomType == "Baccarat" || kind.roomType == "BDadu")
        Answer(message);
}

// Each game's turns, answered with something that its rules allow.
void TableBot::Answer(const Message& message) {
    const QString& type = message.Type();
    const QString& game = kind.roomType;
    const auto ownAt = [&](int index) {
        return message.Holds<QString>(index) && message.GetString(index) == id;
    };

    if (game == "Gaple") {
        if (type == "res")
            tiles.clear();
        for (int at = 0; type == "add" && at + 1 < message.Count(); at += 2)
            if (message.GetInt(at) == seat)
                tiles.push_back(message.GetInt(at + 1));
        if (type == "draw" && ownAt(1))
            std::erase(tiles, message.GetInt(3));
        if (type == "turn" && ownAt(2))
            Later("turn", message.GetBool(8) ? rules::CardUtil::FindBiggestInList(tiles)
                                             : rules::CardUtil::FindBiggestInList(tiles, message.GetInt(5),
                                                                                  message.GetInt(7)));
    } else if (game == "Texas") {
        if (type != "bet" || !ownAt(2))
            return;
        const bool canCheck = message.GetBool(6), canCall = message.GetBool(7), canRaise = message.GetBool(8);
        if (random.Chance(0.1))
            Later("bet", 1);
        else if (canRaise && random.Chance(0.15))
            Later("bet", 4, message.GetDouble(5));
        else
            Later("bet", canCheck ? 2 : canCall ? 3 : 5);
    } else if (game == "Cus") {
        if (type == "res")
            cards.clear();
        if (type == "card" && ownAt(2))
            cards =
                rules::CardUtilRm::DecodeCard(message.GetString(3).toStdString()).value_or(rules::Cards{});
        if (type == "bet" && ownAt(2) && message.GetInt(3) == 2 && message.Count() > 4)
            for (const rules::RMCard& card :
                 rules::CardUtilRm::DecodeCard(message.GetString(4).toStdString()).value_or(rules::Cards{}))
                std::erase(cards, card);
        if (type == "turn" && ownAt(3) && !cards.empty()) {
            // The lowest card is always a lawful lead.
            const rules::RMCard lowest = std::ranges::min(cards, {}, &rules::RMCard::Value);
            if (message.GetBool(5))
                Later("bet", 2, QString::fromStdString(rules::CardUtilRm::EncodeCard(std::array{lowest})));
            else
                Later("bet", 1);
        }
    } else if (game == "BQiu" || game == "BCeme") {
        const bool ceme = game == "BCeme";
        if (type == "bcb") {
            tiles.clear();
            const int size = ceme ? 7 : 9;
            for (int at = 10; at + size <= message.Count(); at += size)
                if (ownAt(at + 2)) {
                    for (int tile = at + 6; tile < at + size; ++tile)
                        tiles.push_back(message.GetInt(tile));
                    if (message.GetInt(0) != seat)
                        Later("bet", random.Int(0, 4));
                }
        } else if (type == "crd" && ceme) {
            bool mine = ownAt(3);
            for (int at = 7; at + 6 <= message.Count(); at += 6)
                mine |= ownAt(at + 2);
            if (mine)
                Later("bopn");
        } else if (type == "crd") {
            for (int at = 1; at + 4 <= message.Count(); at += 4)
                if (ownAt(at + 2)) {
                    tiles.push_back(message.GetInt(at + 3));
                    tiles.resize(4, -1);
                    Later("bopn", tiles[0], tiles[1], tiles[2], tiles[3]);
                }
        }
    } else if (game == "Baccarat") {
        if (type == "turn")
            Later("bet", random.Int(1, 12), Unit * random.Int(1, 4));
    } else if (game == "BDadu") {
        if (type == "turn")
            Later("bet", random.Int(0, 50), Unit * random.Int(1, 4));
    } else if (game == "HighLow") {
        if (type != "turn" || !ownAt(2))
            return;
        const QStringList options = message.GetString(7).split('~', Qt::SkipEmptyParts);
        if (!options.isEmpty())
            Later("bet", options.at(random.Int(0, int(options.size()) - 1)).toInt());
    }
}

} // namespace support
