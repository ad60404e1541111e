/*
 * Turns the state of a banker round into the messages that the tables draw, without changing the
 * round. The two dealing messages are built for one viewer at a time and pass their tiles through
 * FaceFor, which puts the hidden tile in place of what that viewer may not see; the opening
 * message has no viewer and shows the tiles face up. Tiles and stakes come from the round, ids and
 * names of connections from the seats, and InRound joins the two. OpenMessage and OpeningSeconds
 * read the settled hands, so the round must have been opened before they are called.
 */
#include "service/tables/BankerViews.h"

#include "protocol/tables/Banker.h"
#include "service/tables/GameRoom.h"

namespace service {
namespace {

namespace wire = protocol::banker;

using namespace rules::CardUtil;

constexpr double LongestOpening = 25;

// Null for the house and for a place whose dealt-in player has left, even when a newcomer sits
// there now.
const Seat* InRound(const BankerTable& view, int number) {
    return InRoundAt(view.seats, number);
}

// Only its own tiles, the banker's too when it banks, and at Bandar Ceme every first tile but the banker's.
int FaceFor(const BankerTable& view, int viewer, int seat, int tile) {
    // Being the viewer's own place is not enough: the house's tiles stay hidden even from a viewer
    // whose number equals HousePlace.
    const bool own = viewer == seat && seat != HousePlace;
    // At Bandar Ceme viewer 3 sees tile 0 of seat 5 but not its tile 1, and neither tile if seat 5
    // banks.
    const bool shown = view.game == BankerGame::BCeme && seat != view.round.Banker() && tile == 0;
    return own || shown ? view.round.TilesOf(seat)[tile] : rules::hiddenTile;
}

// A hand's record ends in its tiles, one to three of them, and the declarations have an alternative for each
// count.
void AddWithTiles(const protocol::MessageSpec& spec, Message& message, const std::vector<int>& faces,
                  const auto&... values) {
    // The fields of a record are fixed when the code is compiled, while the number of faces is
    // known only at run time, hence a call for each count.
    switch (faces.size()) {
    case 1: return AddRecord(spec, message, values..., "tile"_f = faces[0]);
    case 2: return AddRecord(spec, message, values..., "tile"_f = faces[0], "tile"_f = faces[1]);
    default:
        return AddRecord(spec, message, values..., "tile"_f = faces[0], "tile"_f = faces[1],
                         "tile"_f = faces.at(2));
    }
}

// Starts at tile `first`, so a later deal can send just what is new: with four tiles dealt, 3
// gives one face and 2 gives two.
std::vector<int> FacesFor(const BankerTable& view, int viewer, int seat, int first) {
    std::vector<int> faces;
    for (int tile = first; tile < view.round.TilesDealt(); ++tile)
        faces.push_back(FaceFor(view, viewer, seat, tile));
    return faces;
}

} // namespace

Message BlindMessage(const BankerTable& view, int viewer, double seconds, Chips buyDealer) {
    const BankerRound& round = view.round;
    const int banker = round.Banker();
    // Null where the house banks, which the message shows as id 0 and an empty connection id.
    const Seat* bank = InRound(view, banker);
    const auto bets = round.Bets();
    const protocol::MessageSpec& spec = view.game == BankerGame::BQiu ? wire::BlindQiu : wire::BlindCeme;
    Message message =
        Begin(spec, "banker"_f = banker, "banker's id"_f = bank ? bank->id : 0,
              "banker's conId"_f = bank ? bank->connectId : QString(), "time"_f = Milliseconds(seconds),
              "blind"_f = round.Stakes().blind, "bet"_f = bets[0], "bet"_f = bets[1], "bet"_f = bets[2],
              "bet"_f = bets[3], "buy dealer"_f = buyDealer);
    // Shared by the seats and the house, so that their records have the same shape. The banker is
    // never marked all-in, whatever CanAllIn says, as it does not bet against itself.
    const auto add = [&](int seat, int id, const QString& connectId, Chips stack, Chips blind) {
        AddWithTiles(spec, message, FacesFor(view, viewer, seat, 0), "seat"_f = seat, "id"_f = id,
                     "conId"_f = connectId, "stack"_f = stack, "blind paid"_f = blind,
                     "all-in"_f = round.CanAllIn(seat) && seat != banker);
    };
    for (const BankerRound::Player& player : round.Players())
        if (const Seat* seat = InRound(view, player.seat))
            add(player.seat, seat->id, seat->connectId, player.stack, player.stake);
    // The house is not among the players, so its hand is added here, without an id or chips.
    if (!bank)
        add(HousePlace, 0, QString(), 0, 0);
    return message;
}

Message LastTileMessage(const BankerTable& view, int viewer, double seconds) {
    const BankerRound& round = view.round;
    const int banker = round.Banker();
    if (view.game == BankerGame::BQiu) {
        Message message = Begin(wire::LastTileQiu, "time"_f = Milliseconds(seconds));
        // A hand ends with four tiles. VIP stakes have two of them dealt by now and the others
        // three, so this message carries two new tiles or one.
        const int first = round.Stakes().vip ? 2 : 3;
        const auto add = [&](int seat, int id, const QString& connectId) {
            AddWithTiles(wire::LastTileQiu, message, FacesFor(view, viewer, seat, first), "seat"_f = seat,
                         "id"_f = id, "conId"_f = connectId);
        };
        for (const BankerRound::Player& player : round.Players())
            if (const Seat* seat = InRound(view, player.seat))
                add(player.seat, seat->id, seat->connectId);
        if (banker == HousePlace)
            add(HousePlace, 0, QString());
        return message;
    }
    // The stakes list seat numbers, fixed at the deal; a change of mind during the round does not
    // show here.
    const auto readies = [&](int seat) { return std::ranges::count(round.Stakes().pirit, seat) > 0; };
    const Seat* bank = InRound(view, banker);
    // Unlike at Bandar QiuQiu, both tiles are sent again and not just the new one. The banker's go
    // in the head of the message, which is why the loop below passes over its seat.
    Message message = Begin<wire::LastTileCeme>(
        "time"_f = Milliseconds(seconds), "banker"_f = banker, "banker's id"_f = bank ? bank->id : 0,
        "banker's conId"_f = bank ? bank->connectId : QString(), "banker reveals"_f = readies(banker),
        "tile"_f = FaceFor(view, viewer, banker, 0), "tile"_f = FaceFor(view, viewer, banker, 1));
    for (const BankerRound::Player& player : round.Players())
        if (const Seat* seat = InRound(view, player.seat); seat && player.seat != banker)
            AddRecord<wire::LastTileCeme>(message, "seat"_f = player.seat, "id"_f = seat->id,
                                          "conId"_f = seat->connectId, "reveals"_f = readies(player.seat),
                                          "tile"_f = FaceFor(view, viewer, player.seat, 0),
                                          "tile"_f = FaceFor(view, viewer, player.seat, 1));
    return message;
}

Message OpenMessage(const BankerTable& view, Chips bankBefore) {
    const BankerRound& round = view.round;
    const int banker = round.Banker();
    const Seat* bank = InRound(view, banker);
    // Both are seen from the bank: `won` adds up the stakes of the losing hands, `paid` what the
    // other hands won. Leavers count too, since their chips also moved.
    Chips won = 0, paid = 0;
    for (const BankerHand& hand : round.Hands())
        if (hand.seat != banker) {
            won += hand.result.outcome == rules::BankerResult::Lose ? hand.stake : 0;
            paid += hand.won;
        }
    // A banker who has left still banks this round.
    const bool seatBanks = banker != HousePlace;
    // Asked of the round by seat number, so it holds for a banker who has left. The house is shown
    // with 0.
    const Chips bankAfter = seatBanks ? round.Stack(banker) : 0;
    const protocol::MessageSpec& spec = view.game == BankerGame::BQiu ? wire::OpenQiu : wire::OpenCeme;
    Message message =
        Begin(spec, "banker"_f = banker, "banker's id"_f = bank ? bank->id : 0,
              "banker's conId"_f = bank ? bank->connectId : QString(), "banker before"_f = bankBefore,
              "banker after"_f = bankAfter, "won"_f = won, "paid"_f = paid);
    // What the banker holds once each hand before it has been paid.
    Chips bankSoFar = bankBefore;
    for (const BankerHand& hand : round.Hands()) {
        const bool isBank = hand.seat == banker;
        const Seat* seat = InRound(view, hand.seat);
        // From a bank of 1000, a hand that loses its stake of 200 makes 1200, and a next one that
        // wins 300 makes 900. This has to come before leavers are skipped, or the figures of the
        // hands after them would be off by the leavers' chips.
        if (!isBank && seatBanks)
            bankSoFar += hand.result.outcome == rules::BankerResult::Lose ? hand.stake : -hand.won;
        // A leaver's place may have a newcomer by now, who must not be shown the leaver's chips.
        if (!seat && !isBank)
            continue;
        const auto& [a, b, c, d] = hand.tiles;
        const bool wins = hand.result.outcome == rules::BankerResult::Win;
        // A banker who has left may have a newcomer in its seat by now, whose own chips stay shown there.
        const auto holder = view.seats.find(hand.seat);
        const bool newcomer = isBank && !bank && holder != view.seats.end();
        // The order of the tests matters: a newcomer in the banker's seat is also `isBank` here
        // and would otherwise be shown the leaver's bank as its own stack.
        const double inHand = double(newcomer ? holder->second.stack : isBank ? bankAfter : hand.stackAfter);
        // The banker's own record shows the final bank wherever it falls in the order; the others
        // show the bank just after their hand was settled.
        const double dealerInHand = double(isBank ? bankAfter : bankSoFar);
        const int id = seat ? seat->id : 0;
        const QString connectId = seat ? seat->connectId : QString();
        if (view.game == BankerGame::BQiu) {
            // The first two tiles are one pair of the split and the last two the other, so the
            // order within `hand.tiles` carries meaning and must be kept.
            AddRecord<wire::OpenQiu>(
                message, "seat"_f = hand.seat, "id"_f = id, "conId"_f = connectId, "tile"_f = a, "tile"_f = b,
                "tile"_f = c, "tile"_f = d, "pair"_f = GetPairValue(a, b), "pair"_f = GetPairValue(c, d),
                "value"_f = GetComValue(hand.tiles), "special"_f = int(GetQiuSpecial(hand.tiles)),
                "draw"_f = hand.result.outcome == rules::BankerResult::Draw,
                "multiple"_f = hand.result.multiple, "stake"_f = double(hand.stake),
                "won"_f = double(wins ? hand.won : 0), "returned"_f = double(hand.returned),
                "stack"_f = inHand, "banker's stack"_f = dealerInHand);
        } else {
            // Two tiles make a hand here, so `c` and `d` go unused. The rank supplies the marks
            // for a six and a twin, while the value is worked out from the pair itself.
            const rules::CemeHand ceme = rules::CemeHandOf(a, b);
            AddRecord<wire::OpenCeme>(
                message, "seat"_f = hand.seat, "id"_f = id, "conId"_f = connectId, "tile"_f = a, "tile"_f = b,
                "value"_f = GetPairValue(a, b), "six"_f = ceme.rank == rules::CemeRank::Six,
                "twin"_f = ceme.rank == rules::CemeRank::Twin, "multiple"_f = hand.result.multiple,
                "stake"_f = double(hand.stake), "won"_f = double(wins ? hand.won : 0),
                "returned"_f = double(hand.returned), "stack"_f = inHand, "banker's stack"_f = dealerInHand);
        }
    }
    return message;
}

// The banker has no outcome of its own to play out, so it is left out of the three counts, yet its
// hand is still turned over and counts in the size below.
double OpeningSeconds(const BankerRound& round) {
    int losers = 0, draws = 0, winners = 0;
    for (const BankerHand& hand : round.Hands()) {
        if (hand.seat == round.Banker())
            continue;
        losers += hand.result.outcome == rules::BankerResult::Lose ? 1 : 0;
        draws += hand.result.outcome == rules::BankerResult::Draw ? 1 : 0;
        winners += hand.result.outcome == rules::BankerResult::Win ? 1 : 0;
    }
    double seconds = 3 + 0.8 * double(round.Hands().size());
    // A part of the show without hands takes no time: the fixed 2.5, 2 and 7 seconds are added
    // only if someone lost, drew or won.
    seconds += losers > 0 ? 2.5 + 0.5 * losers : 0;
    seconds += draws > 0 ? 2 : 0;
    seconds += winners > 0 ? 7 + winners : 0;
    // Eight hands with one loser, one draw and five winners come to 9.4 + 3 + 2 + 12 = 26.4
    // seconds, cut to 25.
    return std::min(seconds, LongestOpening);
}

} // namespace service
