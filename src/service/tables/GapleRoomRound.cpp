// A Gaple round as the tables see it. Each pause is the length of the animation that its message starts.

#include "service/tables/GapleRoom.h"

namespace service {

namespace wire = protocol::gaple;
namespace {

using rules::GapleHand;

// The pauses must match the animations: if one is too short, the next message reaches players
// while the previous one is still being played out.
constexpr double ShuffleSeconds = 2.2;
constexpr double AnteSeconds = 3.6;
// Both for dealing a tile and for a player's picking it up at each turn.
constexpr double SecondsPerTile = 0.2;
constexpr double AfterDealSeconds = 0.6;
constexpr double TurnSeconds = 15;
// For a player to see that the room is about to move for them.
constexpr double NoticeSeconds = 1.2;
constexpr double ComputerLaySeconds = 0.6;
constexpr double PersonLaySeconds = 1.5;
constexpr double FreePassSeconds = 1.5;
constexpr double PaidPassSeconds = 5;
// The end of play clears the chain away, so the players get a look at it first.
constexpr double LastLookSeconds = 1.6;
constexpr double StopSeconds = 5;
constexpr double OpenSecondsPerSeat = 0.6;
constexpr double ReadTotalsSeconds = 1;
constexpr double PotSeconds = 4;
constexpr double StakeSecondsPerLoser = 2;
constexpr double LastStakeSeconds = 3.8;
constexpr double CountdownSeconds = 5;

// Both numbers are seat numbers. With seat 3 as owner, viewer 3 gets the tile itself and viewer 1
// gets the hidden one, so messages that carry unopened tiles have to be built once per viewer with
// SendViews and not broadcast.
int FaceFor(int viewer, int owner, int tile) {
    return viewer == owner ? tile : rules::hiddenTile;
}

} // namespace

// Starts a chain of steps that hand over through timers: TakeAntes, DealTiles, then Proceed once
// per turn until nobody is left to act, then Stop, OpenHands, PayPot, PayStakes and CountDown. A
// step that returns without arranging the next one would leave the table standing still.
void GapleRoom::StartRound() {
    Broadcast(Build<wire::NewRound>("new round"_f = true));
    After(ShuffleSeconds, [this] { TakeAntes(); });
}

void GapleRoom::TakeAntes() {
    const GapleStakes stakes = Stakes();
    // If no round could be made, there are no antes to show and `round` must not be read, so the
    // table goes straight to the countdown.
    if (!NewRound(stakes, rules::TileSet()))
        return CountDown();
    Message pot = Build<wire::Antes>();
    for (const GapleHand& hand : round->Hands()) {
        // No pause lies between NewRound and this loop, so the dealt seats are still occupied and
        // at() finds them.
        const Seat& seat = seats.at(hand.sitNo);
        AddRecord<wire::Antes>(pot, "seat"_f = seat.number, "id"_f = seat.id, "conId"_f = seat.connectId,
                               "stack"_f = double(StackOf(seat)),
                               "ante less the fee"_f = double(stakes.ante - stakes.dealerFee),
                               "ante"_f = double(stakes.ante));
    }
    Broadcast(pot);
    After(AnteSeconds, [this] { DealTiles(); });
}

void GapleRoom::DealTiles() {
    // Players may have stood up during the ante animation. With nobody left to act, no tiles are
    // dealt, and Stop sees from the unset flag that it can skip to the pot.
    if (round->ToAct().empty())
        return Stop();
    tilesOnTable = true;
    SendViews([&](int viewer) {
        Message deal = Build<wire::Deal>();
        // The tile index runs in the outer loop, so the records go round the table: everybody's
        // first tile, then everybody's second. Swapping the loops would deal one whole hand after
        // another.
        for (int tile = 0; tile < rules::gapleHandSize; ++tile)
            for (const GapleHand& hand : round->Hands())
                AddRecord<wire::Deal>(deal, "seat"_f = hand.sitNo,
                                      "tile"_f = FaceFor(viewer, hand.sitNo, hand.tiles[tile]));
        return deal;
    });
    // The pause grows with the number of tiles dealt. If four hands held seven tiles each, it
    // would be 0.2 * 28 + 0.6 = 6.2 seconds.
    ProceedAfter(SecondsPerTile * rules::gapleHandSize * double(round->Hands().size()) + AfterDealSeconds);
}

void GapleRoom::Proceed() {
    if (round->ToAct().empty())
        After(LastLookSeconds, [this] { Stop(); });
    else
        AskForTile();
}

void GapleRoom::AskForTile() {
    // Read afresh from the round at every turn, since a seat may have left during the pause before
    // it.
    Seat& seat = seats.at(round->ToAct().front());
    const rules::GapleChain& chain = round->Chain();
    Broadcast(Build<wire::Turn>("seat"_f = seat.number, "id"_f = seat.id, "conId"_f = seat.connectId,
                                "standing"_f = seat.standing, "top slot"_f = chain.topCount,
                                "top pips"_f = chain.topValue, "bottom slot"_f = chain.botCount,
                                "bottom pips"_f = chain.botValue, "first move"_f = chain.IsEmpty(),
                                "time"_f = Milliseconds(TurnSeconds)));
    AwaitTile(seat);
}

// A player with a tile to lay gets the 15 seconds of the turn plus the grace time. One who is
// standing up, or holds nothing that fits, is given just long enough to see the tiles picked up
// and the notice: with five tiles, 0.2 * 5 + 1.2 = 2.2 seconds.
void GapleRoom::AwaitTile(Seat& seat) {
    const std::vector<int>& tiles = round->HandOf(seat.number)->tiles;
    const bool hasChoice = !seat.standing && round->Chain().AcceptsAny(tiles);
    Await(seat,
          hasChoice ? TurnSeconds + GraceSeconds : SecondsPerTile * double(tiles.size()) + NoticeSeconds);
}

void GapleRoom::Lay(Seat& seat, const protocol::Fields& message) {
    // The tile is limited to the indexes of the full set. The end is optional: a message without
    // one submits GapleEnd::Any and leaves the choice of end out of the move.
    const int tile = message.Int("tile", 0, rules::tileCount - 1);
    Submit(seat,
           {tile, message.Has("end") ? rules::GapleEnd(message.Int("end", 0, 1)) : rules::GapleEnd::Any});
}

// Tells the table of the move just made and returns how long its animation lasts. It reads the
// round's last move and ignores the action, because the move also holds the place on the chain and
// who paid whom. The move must therefore be in the round before this is called.
double GapleRoom::Announce(Seat& seat, const Action&, Chips paid) {
    const GapleMove& move = round->Moves().back();
    if (!move.IsPass()) {
        Broadcast(Build<wire::Laid>("id"_f = seat.id, "conId"_f = seat.connectId, "seat"_f = seat.number,
                                    "tile"_f = move.tile, "slot"_f = move.place.tableIdx,
                                    "place"_f = move.place.place));
        return seat.computer ? ComputerLaySeconds : PersonLaySeconds;
    }
    // The two changes cancel out: a fee of 50 takes 50 from the passing seat and gives 50 to the
    // one that receives it. Without a fee there is nothing to commit.
    if (paid > 0)
        CommitStep({{move.paid.seat, -move.paid.amount}, {move.received.seat, move.received.amount}});
    // A pass that pays nobody is sent in the long form too, since only that one puts the spotlight out.
    const Seat& payee = paid > 0 ? seats.at(move.received.seat) : seat;
    // Sent per viewer because the message carries a tile of the passing hand, which the others
    // must not see.
    SendViews([&](int viewer) {
        return Build<wire::Passed>(
            "id"_f = seat.id, "conId"_f = seat.connectId, "seat"_f = seat.number,
            "tile"_f = FaceFor(viewer, seat.number, move.tile), "slot"_f = move.place.tableIdx,
            "place"_f = move.place.place, "fee"_f = double(paid), "stack"_f = double(StackOf(seat)),
            "payee's id"_f = payee.id, "payee's conId"_f = payee.connectId, "payee's seat"_f = payee.number,
            "payee's stack"_f = double(StackOf(payee)));
    });
    return paid > 0 ? PaidPassSeconds : FreePassSeconds;
}

void GapleRoom::Stop() {
    // Has to come first: the result is dereferenced on the next line without a check.
    round->Advance();
    const GapleResult& result = *round->Result();
    Chips pot = 0;
    // Pot shares and winners are matched by index, so both lists must keep the same order. A
    // winner with a pot share of 200 and 60 in stakes is credited with 260, as a win if there is
    // one share and as a split if there are more.
    for (std::size_t i = 0; i < result.potShares.size(); ++i) {
        const Payment& share = result.potShares[i];
        // Added up before the seat is looked up, so the share of a winner who has left still
        // counts towards the pot.
        pot += share.amount;
        if (Seat* seat = PlayerAt(share.seat))
            seat->performance = {result.potShares.size() == 1 ? Performance::Result::Win
                                                              : Performance::Result::Split,
                                 share.amount + result.winners[i].payment.amount};
    }
    Conclude(pot);
    // All but one left before the deal: there is nothing to clear away or to open.
    if (!std::exchange(tilesOnTable, false))
        return PayPot();

    // Each number is followed by a tilde, the last one too: seats 1 and 3 give "1~3~".
    QString players;
    for (const GapleHand& hand : result.hands)
        players += QString::number(hand.sitNo) + '~';
    // The hands are still closed at this point: each viewer sees their own remaining tiles, and
    // the others' stay hidden until OpenHands shows them.
    SendViews([&](int viewer) {
        Message stop = Build<wire::Stop>("dead end"_f = result.ending.deadEnd, "seats"_f = players,
                                         "finisher"_f = result.ending.finisher, QString());
        for (const GapleHand& hand : result.hands)
            for (const int tile : hand.tiles)
                AddRecord<wire::Stop>(stop, "seat"_f = hand.sitNo,
                                      "tile"_f = FaceFor(viewer, hand.sitNo, tile));
        return stop;
    });
    After(StopSeconds, [this] { OpenHands(); });
}

void GapleRoom::OpenHands() {
    const std::vector<GapleHand>& hands = round->Result()->hands;
    Message opening = Build<wire::Open>();
    for (const GapleHand& hand : hands) {
        // A copy, since the result must stay as it is. The skipped tiles come first, then those
        // still in the hand.
        std::vector<int> tiles = hand.skipped;
        tiles.insert(tiles.end(), hand.tiles.begin(), hand.tiles.end());
        // A hand with nothing to show still gets one record, with the hidden tile, so that its
        // seat is not missing from the message.
        if (tiles.empty())
            tiles.push_back(rules::hiddenTile);
        for (const int tile : tiles)
            AddRecord<wire::Open>(opening, "seat"_f = hand.sitNo, "tile"_f = tile);
    }
    Broadcast(opening);
    // With four hands this waits 0.6 * 4 + 1 = 3.4 seconds.
    After(OpenSecondsPerSeat * double(hands.size()) + ReadTotalsSeconds, [this] { PayPot(); });
}

// Here and below, whoever has left since the round was decided has been paid, or has paid, already.
void GapleRoom::PayPot() {
    // The stacks shown come from the result, not from the seats. The message goes out even if no
    // winner is still seated, and the chain of steps continues.
    Message message = Build<wire::PotWon>();
    for (const Payment& share : round->Result()->potShares)
        if (const Seat* seat = PlayerAt(share.seat))
            AddRecord<wire::PotWon>(message, "seat"_f = share.seat, "conId"_f = seat->connectId,
                                    "stack"_f = double(share.stackAfter), "amount"_f = double(share.amount));
    Broadcast(message);
    After(PotSeconds, [this] { PayStakes(); });
}

void GapleRoom::PayStakes() {
    const GapleResult& result = *round->Result();
    // Without losers no stakes change hands, so the message and its pause are left out.
    if (result.losers.empty())
        return CountDown();
    Message message = Build<wire::StakesPaid>("stake for a pip"_f = double(Stakes().pipStake));
    // The amount is positive for winners and losers alike, so the stack before is worked out in
    // opposite directions: a winner who ends at 560 after receiving 60 had 500, and a loser who
    // ends at 440 after paying 60 had 500 too.
    const auto add = [&](bool winner, const GapleResult::Stake& stake) {
        const auto& [number, amount, after] = stake.payment;
        if (const Seat* seat = PlayerAt(number))
            AddRecord<wire::StakesPaid>(message, "winner"_f = winner, "seat"_f = number,
                                        "conId"_f = seat->connectId, "pips"_f = stake.skipValue,
                                        "pips behind"_f = stake.multiplier, "amount"_f = double(amount),
                                        "stack before"_f = double(winner ? after - amount : after + amount),
                                        "stack after"_f = double(after));
    };
    for (const auto& stake : result.winners)
        add(true, stake);
    for (const auto& stake : result.losers)
        add(false, stake);
    Broadcast(message);
    // Three losers take 2 * 3 + 3.8 = 9.8 seconds.
    After(StakeSecondsPerLoser * double(result.losers.size()) + LastStakeSeconds, [this] { CountDown(); });
}

// Only this message gathers the tiles, so it comes before every new round.
void GapleRoom::CountDown() {
    Broadcast(Build<wire::Gathered>());
    EndRound(CountdownSeconds);
}

} // namespace service
