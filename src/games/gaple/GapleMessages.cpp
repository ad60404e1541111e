/*
 * Turns the room's messages into plain records for the scene. The readers wrap a message in Fields
 * with its protocol layout and read values by name, and the checks throw for a bad seat or move.
 * Two lists are gentler: a tile record or a marked seat that the table does not have is left out.
 * StakeParts reads no message; it splits the losers' payments among the winners.
 */
#include "games/gaple/GapleMessages.h"

#include "app/util/Sort.h"
#include "app/util/Util.h"
#include "protocol/Fields.h"
#include "protocol/tables/Gaple.h"
#include "rules/Tiles.h"

#include <cmath>

namespace games::gaple {

namespace {

bool IsSeat(int sitNo) {
    return std::ranges::count(sitAvailable, sitNo) > 0;
}

int CheckedSeat(int sitNo) {
    if (!IsSeat(sitNo))
        throw MalformedMessage(Format("no seat {0}", sitNo));
    return sitNo;
}

// Works on a copy and returns it, so that ParseMoves can write the result back over the original.
// The comparisons rely on the order of the enum: the chain's places lie between IsUknown and
// IsSkipped. A tile on the chain must show its face, while a skipped or unknown one may stay
// hidden.
GapleCardData CheckedMove(GapleCardData tile) {
    CheckedSeat(tile.sitNo);
    tile.faceIdx = CheckedFace(tile.faceIdx);
    const bool onChain =
        tile.enumGapleCard > EnumGapleCard::IsUknown && tile.enumGapleCard < EnumGapleCard::IsSkipped;
    // The centre tile has no slot to check. With n tiles, one of them in the centre, an arm has
    // room for at most n - 1, hence slots 0 to n - 2.
    const bool onArm = onChain && tile.enumGapleCard != EnumGapleCard::IsCenter;
    if ((onChain && tile.faceIdx < 0) ||
        (onArm && (tile.tableIdx < 0 || tile.tableIdx >= rules::tileCount - 1)))
        throw MalformedMessage(Format("no tile {0} on slot {1}", tile.faceIdx, tile.tableIdx));
    return tile;
}

int ReadSeat(const Fields& f, std::string_view name = "seat") {
    return CheckedSeat(f.Int(name));
}

// A record for a seat that the table does not have is left out, and the others are read.
std::vector<GapleCardData> ReadTiles(const Fields& f) {
    std::vector<GapleCardData> tiles;
    for (int at = 0; at < f.Records(); ++at) {
        const Fields r = f.Record(at);
        if (const int sitNo = r.Int("seat"); !IsSeat(sitNo))
            core::LogError() << "Skipped" << f.Whole().Type() << "for seat" << sitNo;
        else
            tiles.push_back(GapleCardData{.sitNo = sitNo, .faceIdx = CheckedFace(r.Int("tile"))});
    }
    return tiles;
}

std::vector<GapleCardData> ParseMoves(const QString& text) {
    std::vector<GapleCardData> moves = Util::ParseToGapleCardData(text);
    // One bad move rejects the whole chain. The order comes from sortIdx, not from the place in
    // the text.
    std::ranges::transform(moves, moves.begin(), CheckedMove);
    SortBy(moves, &GapleCardData::sortIdx);
    return moves;
}

std::vector<int> ParseFaces(const QString& text) {
    std::vector<int> faces = Util::ParseToListInt(text, '~');
    std::ranges::transform(faces, faces.begin(), CheckedFace);
    return faces;
}

} // namespace

TableState ReadTableState(const SeatRing& seats, const Message& m) {
    using protocol::gaple::State;
    // Built on the first call and kept, since the layout is the same for every table state.
    static const SeatFields fields(State);
    const Fields f(State, m);
    TableState state{f.Int("version"), f.Int("own id")};
    state.members = Util::ParseToPlayerData(f.String("members"));
    state.moves = ParseMoves(f.String("chain"));
    state.pot = CheckedAmount(f.Double("pot"));
    for (int at = 0; at < f.Records(); ++at) {
        const Fields record = f.Record(at);
        SeatRecord seat = fields.ReadSeat(seats, record);
        state.seats.push_back({std::move(seat), ParseFaces(record.String("tiles"))});
    }
    return state;
}

std::vector<GapleCardData> ReadTiles(const Message& message) {
    // Both messages carry the same records, so only the layout is chosen here; a type other than
    // Deal is read as Open.
    return ReadTiles(
        Fields(message.Type() == protocol::gaple::Deal.Type() ? protocol::gaple::Deal : protocol::gaple::Open,
               message));
}

Turn ReadTurn(const Message& message) {
    const Fields f(protocol::gaple::Turn, message);
    // The values fill Turn by position, so their order must follow its members. Two swapped
    // numbers would still compile.
    return {ReadSeat(f),          f.String("conId"),    f.Bool("standing"),
            f.Int("top slot"),    f.Int("top pips"),    f.Int("bottom slot"),
            f.Int("bottom pips"), f.Bool("first move"), CheckedAmount(f.Float("time"))};
}

Move ReadMove(const Message& message) {
    const bool passed = message.Type() == protocol::gaple::Passed.Type();
    const Fields f(passed ? protocol::gaple::Passed : protocol::gaple::Laid, message);
    Move move{f.String("conId")};
    // Read unchecked at first: which seat, face and slot are allowed depends on the place, so
    // CheckedMove judges them together below.
    move.tile.sitNo = f.Int("seat");
    move.tile.faceIdx = f.Int("tile");
    move.tile.tableIdx = f.Int("slot");
    // A place that is none of the chain's lays nothing, but the seat's turn still ends and the tile still
    // leaves the hand with its face.
    const int place = f.Int("place");
    // The range is tested before the cast. A place of -1, for example, becomes IsUknown, which
    // CheckedMove accepts without looking at the slot.
    move.tile.enumGapleCard =
        place >= 0 && place <= int(EnumGapleCard::IsSkipped) ? EnumGapleCard(place) : EnumGapleCard::IsUknown;
    move.tile = CheckedMove(move.tile);
    // No fee field leaves the payment unset, which differs from a payment of 0. A negative fee
    // counts as 0, and toSit then stays 0.
    if (passed && f.Has("fee")) {
        PassPayment& payment = move.payment.emplace(
            PassPayment{CheckedAmount(std::max(f.Double("fee"), 0.0)), Amount(f, "stack")});
        // A pass that costs nothing has no receiver.
        if (payment.value > 0) {
            payment.toSit = ReadSeat(f, "payee's seat");
            payment.toInHand = Amount(f, "payee's stack");
        }
    }
    return move;
}

Pot ReadPot(const Message& message) {
    const Fields f(protocol::gaple::Antes, message);
    Pot pot;
    for (int at = 0; at < f.Records(); ++at) {
        const Fields r = f.Record(at);
        ChipData& payment = pot.payments.emplace_back();
        payment.sitNo = ReadSeat(r);
        payment.tableId = r.Int("id");
        payment.id = r.String("conId");
        payment.inHand = Amount(r, "stack");
        pot.afterFee += Amount(r, "ante less the fee");
        // The inner assignment runs first: the ante is stored as what this seat pays, then added
        // to the total.
        pot.paid += payment.endValue = Amount(r, "ante");
    }
    return pot;
}

Stop ReadStop(const Message& message) {
    const Fields f(protocol::gaple::Stop, message);
    // A finisher below 0 becomes 0, the value for nobody. The tiles left over are records of this
    // same message, so its Fields are passed on.
    Stop stop{f.Bool("dead end"), Util::ParseToListInt(f.String("seats"), '~'),
              std::max(0, f.Int("finisher")), ReadTiles(f)};
    // The sign names the seat by its label, whatever the number; it marks only the seats that there are.
    std::erase_if(stop.markedSits, [](int sitNo) { return !IsSeat(sitNo); });
    return stop;
}

std::vector<WinData> ReadWinPot(const Message& message) {
    // A bad seat here throws and the whole list is lost, unlike a bad record in ReadTiles.
    return Fields(protocol::gaple::PotWon, message).ReadRecords([](const Fields& r) {
        WinData win;
        win.sit = ReadSeat(r);
        win.ih = Amount(r, "stack");
        win.val = Amount(r, "amount");
        return win;
    });
}

Stakes ReadStakes(const Message& message) {
    const Fields f(protocol::gaple::StakesPaid, message);
    Stakes stakes{Amount(f, "stake for a pip")};
    for (int at = 0; at < f.Records(); ++at) {
        const Fields r = f.Record(at);
        const GapleStakeData line{
            r.Bool("winner"),     ReadSeat(r),         r.String("conId"),         r.Int("pips"),
            r.Int("pips behind"), Amount(r, "amount"), Amount(r, "stack before"), Amount(r, "stack after")};
        (line.isWinner ? stakes.winners : stakes.losers).push_back(line);
    }
    return stakes;
}

// Each part is the difference between two rounded running totals, so rounding errors do not pile
// up. Say losers pay 10 and 5, and winners get 8 and 7. After the first loser the totals are
// round(8 * 10 / 15) = 5 and round(7 * 10 / 15) = 5, giving the row 5, 5. The last row is 8 - 5 =
// 3 and 7 - 5 = 2. Without losers the result is empty.
std::vector<std::vector<double>> StakeParts(const Stakes& stakes) {
    double lost = 0;
    for (const GapleStakeData& loser : stakes.losers)
        lost += loser.stakeValue;
    std::vector<std::vector<double>> parts;
    double paidSoFar = 0;
    std::vector<double> taken(stakes.winners.size(), 0);
    for (const GapleStakeData& loser : stakes.losers) {
        paidSoFar += loser.stakeValue;
        // Compares addresses, so two losers with equal amounts are told apart; it needs the loop
        // variable to be a reference.
        const bool last = &loser == &stakes.losers.back();
        std::vector<double>& row = parts.emplace_back();
        for (std::size_t j = 0; j < stakes.winners.size(); ++j) {
            // Whole chips at every step, and the last loser's part makes up the rest.
            const double won = stakes.winners[j].stakeValue;
            // If the losers paid nothing in total, this avoids dividing by 0: the first row gets
            // the full amounts and later rows get 0.
            const double upToHere = last || lost <= 0 ? won : std::round(won * paidSoFar / lost);
            row.push_back(upToHere - taken[j]);
            taken[j] = upToHere;
        }
    }
    return parts;
}

} // namespace games::gaple
