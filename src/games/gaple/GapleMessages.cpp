#include "games/gaple/GapleMessages.h"

#include "app/util/Sort.h"
#include "app/util/Util.h"
#include "protocol/tables/Gaple.h"
#include "rules/Tiles.h"

#include <cmath>

namespace games::gaple {

namespace {

int CheckedSeat(int sitNo) {
    if (!std::ranges::count(sitAvailable, sitNo))
        throw MalformedMessage(Format("no seat {0}", sitNo));
    return sitNo;
}

GapleCardData CheckedMove(GapleCardData tile) {
    CheckedSeat(tile.sitNo);
    tile.faceIdx = CheckedFace(tile.faceIdx);
    const bool onChain =
        tile.enumGapleCard > EnumGapleCard::IsUknown && tile.enumGapleCard < EnumGapleCard::IsSkipped;
    const bool onArm = onChain && tile.enumGapleCard != EnumGapleCard::IsCenter;
    if ((onChain && tile.faceIdx < 0) ||
        (onArm && (tile.tableIdx < 0 || tile.tableIdx >= rules::tileCount - 1)))
        throw MalformedMessage(Format("no tile {0} on slot {1}", tile.faceIdx, tile.tableIdx));
    return tile;
}

int ReadSeat(MessageReader& reader) {
    return CheckedSeat(reader.Int());
}

double ReadAmount(MessageReader& reader) {
    return CheckedAmount(reader.Double());
}

std::vector<GapleCardData> ParseMoves(const QString& text) {
    std::vector<GapleCardData> moves = Util::ParseToGapleCardData(text);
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
    static const SeatFields fields(State);
    static const int faces = State.layout.IndexOf("tiles");
    const auto readSeat = [&](int at) {
        const SeatRecord seat = fields.ReadSeat(seats, m, at);
        return SeatState{seat, ParseFaces(m.GetString(at + faces))};
    };
    TableState state{m.GetInt(0), m.GetInt(1)};
    state.members = Util::ParseToPlayerData(m.GetString(2));
    state.moves = ParseMoves(m.GetString(3));
    state.pot = CheckedAmount(m.GetDouble(4));
    state.seats = ReadRecords(m, State.layout.FormAt(0).record, readSeat, State.layout.FormAt(0).head);
    return state;
}

std::vector<GapleCardData> ReadTiles(const Message& message, int start) {
    std::vector<GapleCardData> tiles;
    for (MessageReader reader(message, start); !reader.AtEnd();)
        tiles.push_back({.sitNo = ReadSeat(reader), .faceIdx = CheckedFace(reader.Int())});
    return tiles;
}

Turn ReadTurn(const Message& message) {
    MessageReader reader(message);
    const int sitNo = ReadSeat(reader);
    reader.Skip();
    return {sitNo,        reader.String(), reader.Bool(),
            reader.Int(), reader.Int(),    reader.Int(),
            reader.Int(), reader.Bool(),   CheckedAmount(reader.Number())};
}

Move ReadMove(const Message& message) {
    MessageReader reader(message, 1);
    Move move{reader.String()};
    move.tile.sitNo = reader.Int();
    move.tile.faceIdx = reader.Int();
    move.tile.tableIdx = reader.Int();
    move.tile.enumGapleCard = EnumGapleCard(reader.Int(0, int(EnumGapleCard::IsSkipped)));
    move.tile = CheckedMove(move.tile);
    if (message.Type() == "pass" && !reader.AtEnd()) {
        PassPayment& payment = move.payment.emplace(
            PassPayment{CheckedAmount(std::max(reader.Double(), 0.0)), ReadAmount(reader)});
        // A pass that costs nothing has no receiver.
        if (payment.value > 0) {
            reader.Skip(2);
            payment.toSit = ReadSeat(reader);
            payment.toInHand = ReadAmount(reader);
        }
    }
    return move;
}

Pot ReadPot(const Message& message) {
    Pot pot;
    for (MessageReader reader(message); !reader.AtEnd();) {
        ChipData& payment = pot.payments.emplace_back();
        payment.sitNo = ReadSeat(reader);
        payment.tableId = reader.Int();
        payment.id = reader.String();
        payment.inHand = ReadAmount(reader);
        pot.afterFee += ReadAmount(reader);
        pot.paid += payment.endValue = ReadAmount(reader);
    }
    return pot;
}

Stop ReadStop(const Message& message) {
    constexpr int firstPair = 4;
    Stop stop{message.GetBool(0), Util::ParseToListInt(message.GetString(1), '~'),
              std::max(0, message.GetInt(2)), ReadTiles(message, firstPair)};
    std::ranges::for_each(stop.markedSits, CheckedSeat);
    if (stop.namedSit > 0)
        CheckedSeat(stop.namedSit);
    return stop;
}

std::vector<WinData> ReadWinPot(const Message& message) {
    std::vector<WinData> wins;
    for (MessageReader reader(message); !reader.AtEnd();) {
        WinData& win = wins.emplace_back();
        win.sit = ReadSeat(reader);
        reader.Skip();
        win.ih = ReadAmount(reader);
        win.val = ReadAmount(reader);
    }
    return wins;
}

Stakes ReadStakes(const Message& message) {
    MessageReader reader(message);
    Stakes stakes{ReadAmount(reader)};
    while (!reader.AtEnd()) {
        const GapleStakeData line{reader.Bool(), ReadSeat(reader),   reader.String(),    reader.Int(),
                                  reader.Int(),  ReadAmount(reader), ReadAmount(reader), ReadAmount(reader)};
        (line.isWinner ? stakes.winners : stakes.losers).push_back(line);
    }
    return stakes;
}

std::vector<std::vector<double>> StakeParts(const Stakes& stakes) {
    double lost = 0;
    for (const GapleStakeData& loser : stakes.losers)
        lost += loser.stakeValue;
    std::vector<std::vector<double>> parts;
    double paidSoFar = 0;
    std::vector<double> taken(stakes.winners.size(), 0);
    for (const GapleStakeData& loser : stakes.losers) {
        paidSoFar += loser.stakeValue;
        const bool last = &loser == &stakes.losers.back();
        std::vector<double>& row = parts.emplace_back();
        for (std::size_t j = 0; j < stakes.winners.size(); ++j) {
            // Whole chips at every step, and the last loser's part makes up the rest.
            const double won = stakes.winners[j].stakeValue;
            const double upToHere = last || lost <= 0 ? won : std::round(won * paidSoFar / lost);
            row.push_back(upToHere - taken[j]);
            taken[j] = upToHere;
        }
    }
    return parts;
}

QString WinnersText(const std::vector<int>& seatLabels) {
    QStringList labels;
    for (const int label : seatLabels)
        labels << QString::number(label);
    return "Player " + labels.join(" & ") + " win";
}

} // namespace games::gaple
