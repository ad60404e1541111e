/*
 * Turns the state of a QiuQiu round into the messages that the table is shown. The functions keep
 * nothing between calls: they read the round and the seats as they stand and build a fresh
 * message. Tiles and opened hands are listed only while the player is live in the round and
 * InRoundAt still finds the seat, so a player who has left drops out of later messages.
 */
#include "service/tables/QiuQiuViews.h"

#include "protocol/tables/QiuQiu.h"
#include "service/tables/GameRoom.h"

namespace service {
namespace {

namespace wire = protocol::qiuqiu;

using namespace rules::CardUtil;

// The tables store a state with each tile, and never look at it.
constexpr int TileState = 0;

} // namespace

Message PotMessage(const QiuQiuRound& round, int pot) {
    Message message = Build<wire::Pot>("pot"_f = pot);
    for (const SidePot& side : round.Pots()[pot])
        AddRecord<wire::Pot>(message, "amount"_f = double(side.amount));
    return message;
}

// Goes tile by tile around the players: with firstTile 1, three tiles dealt and two live players,
// it lists four records. The hiding happens here, so each viewer needs a message of their own; a
// viewer that matches no seat gets hiddenTile throughout.
Message DealMessage(const QiuQiuRound& round, const Seats& seats, int firstTile, int viewer) {
    Message deal = Build<wire::Deal>();
    for (int tile = firstTile; tile < round.TilesDealt(); ++tile)
        for (const auto& player : round.Players())
            if (const Seat* seat = InRoundAt(seats, player.seat); seat && player.live)
                AddRecord<wire::Deal>(
                    deal, "place in the hand"_f = tile, "conId"_f = seat->connectId, "seat"_f = player.seat,
                    "tile"_f = player.seat == viewer ? player.tiles[tile] : rules::hiddenTile,
                    "state"_f = TileState);
    return deal;
}

Message TurnMessage(const QiuQiuRound& round, const Seats& seats, double seconds) {
    if (round.CurrentPhase() == QiuQiuRound::Phase::Arranging) {
        Message countdown = Build<wire::ArrangeTime>();
        for (const int number : round.ToAct())
            AddRecord<wire::ArrangeTime>(countdown, "seat"_f = number, "time"_f = Milliseconds(seconds),
                                         "conId"_f = seats.at(number).connectId);
        return countdown;
    }
    // Outside the arranging phase the turn belongs to the first seat in ToAct, which must not be
    // empty here.
    const Seat& seat = seats.at(round.ToAct().front());
    const QiuQiuView view = round.ViewOf(seat.number);
    const BetOptions& options = view.options;
    return Build<wire::Turn>(
        "seat"_f = seat.number, "conId"_f = seat.connectId, "stack"_f = double(view.stack),
        "bet"_f = double(view.bet), "to call"_f = double(options.toCall),
        "smallest raise"_f = double(options.minRaise), "pot"_f = double(view.pot),
        "check"_f = options.canCheck, "call"_f = options.canCall, "raise"_f = options.canRaise,
        "all-in"_f = options.canAllIn, "time"_f = Milliseconds(seconds), "fold"_f = options.canFold);
}

Message OpenMessage(const QiuQiuRound& round, const Seats& seats) {
    Message message = Build<wire::Open>();
    for (const auto& player : round.Players()) {
        // The order of the tiles matters: the first two make one pair and the last two the other,
        // each with its own value.
        const auto [a, b, c, d] = player.tiles;
        if (const Seat* seat = InRoundAt(seats, player.seat); seat && player.live)
            AddRecord<wire::Open>(message, "seat"_f = seat->number, "tile"_f = a, "tile"_f = b, "tile"_f = c,
                                  "tile"_f = d, "special"_f = GetSpecialState(player.tiles),
                                  "pair value"_f = GetPairValue(a, b), "pair value"_f = GetPairValue(c, d),
                                  "conId"_f = seat->connectId, "name"_f = seat->firstname);
    }
    return message;
}

} // namespace service
