// How the crash test's clients play the banker tables.

#include "protocol/tables/Banker.h"
#include "support/TableBot.h"

namespace support {
namespace {

using namespace protocol;

// A bet against the banker, and the hand as it lies.
class Answers final : public BotAnswers {
public:
    explicit Answers(bool ceme) : ceme(ceme) {}

private:
    void Answer(TableBot& bot, const Message& message) override {
        if (const auto blind = As(ceme ? banker::BlindCeme : banker::BlindQiu, message)) {
            // Dropped even when no record names this bot, so a hand from an earlier round cannot
            // leak into the ready answer.
            tiles.clear();
            for (int at = 0; at < blind->Records(); ++at)
                if (const Fields record = blind->Record(at); record.String("conId") == bot.Id()) {
                    tiles = record.Ints("tile");
                    // The banker has no one to bet against and stays silent; for the others 0
                    // checks and 1 to 4 pick an offered bet.
                    if (blind->Int("banker") != bot.Seat())
                        bot.Later<banker::PlaceBet>("choice"_f = bot.Random().Int(0, 4));
                }
        } else if (ceme && Is(banker::LastTileCeme, message)) {
            const Fields last(banker::LastTileCeme, message);
            // The banker is named in the message's head, so its own id is checked there as well as
            // in the records; one match is enough for a single ready.
            bool mine = last.String("banker's conId") == bot.Id();
            for (int at = 0; at < last.Records(); ++at)
                mine |= last.Record(at).String("conId") == bot.Id();
            if (mine)
                bot.Later<banker::ReadyCeme>();
        } else if (!ceme && Is(banker::LastTileQiu, message)) {
            const Fields last(banker::LastTileQiu, message);
            for (int at = 0; at < last.Records(); ++at)
                if (const Fields record = last.Record(at); record.String("conId") == bot.Id()) {
                    tiles.push_back(record.Int("tile"));
                    // The answer needs exactly four tiles. Three from the blind and this one fill
                    // it; a bot that missed the blind holds one, and -1 pads the other three, so
                    // the indexing below stays in range.
                    tiles.resize(4, -1);
                    bot.Later<banker::ReadyQiu>("tile"_f = tiles[0], "tile"_f = tiles[1], "tile"_f = tiles[2],
                                                "tile"_f = tiles[3]);
                }
        }
    }

    bool ceme;
    // Carried from the blind to the last tile; only the Bandar QiuQiu answer reads it back.
    std::vector<int> tiles;
};

// The two tables differ in their rooms and their hands alone.
TableKind Table(EnumGameType game, const char* name, QString roomId, std::vector<int> seats, bool ceme) {
    // The flag is captured by value because the lambda outlives this call, and each call of it
    // makes a new Answers, so no two share a hand.
    return {.game = game,
            .name = name,
            .roomId = std::move(roomId),
            .roomType = core::EnumName(game),
            .seats = std::move(seats),
            .state = &banker::State,
            .seated = &banker::Sat,
            .dealt = ceme ? &banker::BlindCeme : &banker::BlindQiu,
            .decided = ceme ? &banker::LastTileCeme : &banker::LastTileQiu,
            .taken = &banker::Sat,
            .rebuyOffer = &banker::RebuyOffer,
            .answers = [ceme] { return std::make_unique<Answers>(ceme); }};
}

const AddsTableKind qiu{Table(EnumGameType::BQiu, "BandarQiuQiu", "101051", {1, 2, 3, 4, 5, 6}, false)};
const AddsTableKind ceme{Table(EnumGameType::BCeme, "BandarCeme", "59001", {1, 2, 3, 4, 5, 6, 7}, true)};

} // namespace
} // namespace support
