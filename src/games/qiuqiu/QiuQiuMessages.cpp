#include "games/qiuqiu/QiuQiuMessages.h"

#include "protocol/tables/QiuQiu.h"
#include "rules/Tiles.h"
#include "table/objects/pieces/PosCard.h"

namespace games::qiuqiu {

namespace {

constexpr int LastFace = rules::tileCount - 1;
constexpr int HighestPair = 9;
constexpr int HighestSpecial = 5;

double Amount(const Message& m, int index) {
    return CheckedAmount(m.GetNumber(index));
}

int ReadSide(const Message& m, int index) {
    return m.GetInt(index, 0, std::numeric_limits<int>::max());
}

} // namespace

int ReadSeat(const Message& m, int index) {
    return m.GetInt(index, 1, SeatCount);
}

int ReadPotIndex(const Message& m, int index) {
    return m.GetInt(index, 0, PotCount - 1);
}

std::vector<SeatState> ReadTableState(const SeatRing& seats, const Message& m) {
    using protocol::qiuqiu::State;
    static const SeatFields fields(State);
    static const int bet = State.layout.IndexOf("bet");
    return ReadRecords(m, State.layout.FormAt(0).record, [&](int at) {
        const SeatRecord seat = fields.ReadSeat(seats, m, at);
        return SeatState{seat, Amount(m, at + bet)};
    });
}

std::optional<RoundAdmin> ReadRoundAdmin(const Message& m) {
    if (m.Count() <= 2)
        return {};
    try {
        RoundAdmin admin{.rule = ReadEnum<EnumBetRule>(m, 2), .sit = m.GetInt(3, 0, SeatCount)};
        if (admin.sit > 0) {
            admin.connectId = m.GetString(4);
            admin.name = m.GetString(5);
        }
        return admin;
    } catch (const MalformedMessage& fault) {
        core::LogError() << "Unable to set room rule" << fault.what();
        return {};
    }
}

std::optional<RuleChange> ReadRuleChange(const Message& m) {
    if (!m.GetBool(0))
        return {};
    return RuleChange{m.GetString(1), m.GetString(2), ReadEnum<EnumBetRule>(m, 3)};
}

std::vector<ChipData> ReadBlinds(const Message& m) {
    return ReadRecords(m, 4, [&](int at) {
        return ChipData{.sitNo = ReadSeat(m, at),
                        .id = m.GetString(at + 1),
                        .inHand = Amount(m, at + 2),
                        .endValue = Amount(m, at + 3)};
    });
}

std::vector<CardData> ReadDealt(const Message& m) {
    if (m.Count() == 0)
        throw MalformedMessage("no tile is dealt");
    return ReadRecords(m, 5, [&](int at) {
        return CardData{.faceIdx = CheckedFace(m.GetInt(at + 3)),
                        .sit = ReadSeat(m, at + 2),
                        .connectId = m.GetString(at + 1)};
    });
}

SeatTurn ReadTurn(const Message& m) {
    return {.sit = ReadSeat(m, 0),
            .connectId = m.GetString(1),
            .offer = {.inHand = Amount(m, 2),
                      .callValue = Amount(m, 4),
                      .minRaise = Amount(m, 5),
                      .canCheck = m.GetBool(7),
                      .canCall = m.GetBool(8),
                      .canRaise = m.GetBool(9),
                      .canFold = m.Count() <= 12 || m.GetBool(12),
                      .canAllIn = m.GetBool(10),
                      .milliseconds = Amount(m, 11)}};
}

Bet ReadBet(const Message& m, EnumStat stat) {
    if (stat == EnumStat::ALLIN)
        return {.stat = stat, .sit = ReadSeat(m, 0), .name = m.GetString(2), .amount = Amount(m, 1)};
    return {stat, ReadSeat(m, 0), m.GetString(3), Amount(m, 2), Amount(m, 1)};
}

std::vector<ArrangeTime> ReadArrangeTimes(const Message& m) {
    return ReadRecords(m, 3, [&](int at) {
        return ArrangeTime{ReadSeat(m, at), Amount(m, at + 1), m.GetString(at + 2)};
    });
}

std::vector<CardData> ReadOpenHands(const Message& m) {
    return ReadRecords(m, 10, [&](int at) {
        CardData hand{.sit = ReadSeat(m, at),
                      .val1 = m.GetInt(at + 6, 0, HighestPair),
                      .val2 = m.GetInt(at + 7, 0, HighestPair),
                      .spcl = m.GetInt(at + 5, -1, HighestSpecial)};
        for (int tile = 1; tile <= QiuTiles; ++tile)
            hand.cards.push_back(m.GetInt(at + tile, 0, LastFace));
        return hand;
    });
}

Pot ReadPot(const Message& m) {
    const auto readValue = [&](int at) { return Amount(m, at); };
    return {ReadPotIndex(m, 0), ReadRecords(m, 1, readValue, 1)};
}

WinData ReadWin(const Message& m) {
    return {ReadPotIndex(m, 0), ReadSide(m, 1), ReadSeat(m, 3), Amount(m, 2), Amount(m, 4)};
}

// A share for a seat that the table does not have is left out, and the others are paid.
std::vector<WinData> ReadShares(const Message& m) {
    std::vector<WinData> shares;
    for (int at = 0; at < m.Count(); at += 5) {
        if (const int sit = m.GetInt(at + 3); sit < 1 || sit > SeatCount) {
            core::LogError() << "Skipped a share for seat" << sit;
            continue;
        }
        shares.push_back(
            {ReadPotIndex(m, 0), ReadSide(m, 1), ReadSeat(m, at + 3), Amount(m, at + 2), Amount(m, at + 4)});
    }
    return shares;
}

} // namespace games::qiuqiu
