/*
 * Turns the room's messages into the records that the controller and its parts act on. Each reader
 * wraps a message in Fields with its spec and pulls values out by name, through shared helpers
 * that check seats, pots, tiles and amounts. Nothing here touches the table, so a reader that
 * throws leaves it as it was. Two readers are lenient: ReadRoundAdmin keeps what it could read,
 * and ReadShares skips shares for unknown seats.
 */
#include "games/qiuqiu/QiuQiuMessages.h"

#include "protocol/Fields.h"
#include "protocol/tables/QiuQiu.h"
#include "rules/Tiles.h"
#include "table/objects/pieces/PosCard.h"

namespace games::qiuqiu {

namespace {

namespace wire = protocol::qiuqiu;

// Tile faces count from 0, so the last is one less than their number.
constexpr int LastFace = rules::tileCount - 1;
constexpr int HighestPair = 9;
constexpr int HighestSpecial = 5;

// A side pot has no upper limit of its own, but a negative one is refused.
int ReadSide(const Fields& f) {
    return f.Int("side pot", 0, std::numeric_limits<int>::max());
}

CardData ReadTile(const Fields& f) {
    return CardData{
        .faceIdx = CheckedFace(f.Int("tile")), .sit = ReadSeat(f), .connectId = f.String("conId")};
}

} // namespace

// Seats count from 1, so 0 is refused here; the admin's seat, where 0 means none, is read without
// this helper.
int ReadSeat(const Fields& f, std::string_view name) {
    return f.Int(name, 1, SeatCount);
}

// Pots count from 0: with three pots, 0 to 2 pass and 3 throws.
int ReadPotIndex(const Fields& f) {
    return f.Int("pot", 0, PotCount - 1);
}

std::vector<SeatState> ReadTableState(const SeatRing& seats, const Message& m) {
    using protocol::qiuqiu::State;
    // Static, so the seat fields are looked up from the spec once and reused for every later
    // message.
    static const SeatFields fields(State);
    return Fields(State, m).ReadRecords([&](const Fields& r) {
        return SeatState{fields.ReadSeat(seats, r), Amount(r, "bet")};
    });
}

std::optional<RoundAdmin> ReadRoundAdmin(const Message& m) {
    const Fields f(wire::NewRound, m);
    // Without a rule there is nothing to name, and HandleReset then leaves the admin and rule as
    // they are.
    if (!f.Has("rule"))
        return {};
    // Read in order, and what was read before a value that is missing or out of range stays.
    std::optional<RoundAdmin> admin;
    try {
        const auto rule = EnumFromInt<EnumBetRule>(f.Int("rule"));
        if (!rule)
            throw MalformedMessage("a choice is out of range");
        // The record comes into being only once the rule is valid, so a bad rule yields nothing at
        // all. If the rule is good but the seat is 9, the result holds the rule, an empty sit and
        // named false.
        admin.emplace().rule = *rule;
        admin->sit = f.Int("admin's seat", 0, SeatCount);
        if (*admin->sit > 0) {
            // The id waits in a local until the name is read as well, so the record gets both or
            // neither.
            const QString connectId = f.String("conId");
            admin->name = f.String("name");
            admin->connectId = connectId;
        }
        // Reached also for seat 0: that there is no admin counts as fully read.
        admin->named = true;
    } catch (const MalformedMessage& fault) {
        // The fault is logged and goes no further, because a throw here would keep the round from
        // being reset.
        core::LogError() << "Unable to set room rule" << fault.what();
    }
    return admin;
}

bool IsNewRound(const Message& m) {
    const Fields f(wire::NewRound, m);
    // A message that lacks the field counts as a closing table.
    return f.Has("new round") && f.Bool("new round");
}

std::optional<RuleChange> ReadRuleChange(const Message& m) {
    const Fields f(wire::Rule, m);
    // Only form 0 is read for a rule. Its rule must be a known one, and here, unlike in a new
    // round, an unknown one throws.
    if (f.Form() != 0)
        return {};
    const auto rule = EnumFromInt<EnumBetRule>(f.Int("next rule"));
    if (!rule)
        throw MalformedMessage("a choice is out of range");
    return RuleChange{f.String("conId"), f.String("name"), *rule};
}

std::vector<ChipData> ReadBlinds(const Message& m) {
    return Fields(wire::Blinds, m).ReadRecords([](const Fields& r) {
        return ChipData{.sitNo = ReadSeat(r),
                        .id = r.String("conId"),
                        .inHand = Amount(r, "stack"),
                        .endValue = Amount(r, "blind")};
    });
}

std::vector<CardData> ReadDealt(const Message& m) {
    // The two messages share a record layout but not the rule on emptiness: no missed tiles is
    // normal, while a deal without tiles is malformed.
    if (m.Type() == wire::Missed.Type())
        return Fields(wire::Missed, m).ReadRecords(ReadTile);
    const Fields f(wire::Deal, m);
    if (f.Records() == 0)
        throw MalformedMessage("no tile is dealt");
    return f.ReadRecords(ReadTile);
}

SeatTurn ReadTurn(const Message& m) {
    const Fields f(wire::Turn, m);
    return {.sit = ReadSeat(f),
            .connectId = f.String("conId"),
            .offer = {.inHand = Amount(f, "stack"),
                      .callValue = Amount(f, "to call"),
                      .minRaise = Amount(f, "smallest raise"),
                      .canCheck = f.Bool("check"),
                      .canCall = f.Bool("call"),
                      .canRaise = f.Bool("raise"),
                      .canFold = !f.Has("fold") || f.Bool("fold"),
                      .canAllIn = f.Bool("all-in"),
                      .milliseconds = CheckedAmount(f.Float("time"))}};
}

Bet ReadBet(const Message& m, EnumStat stat) {
    // An all-in is read without a stack, so inHand keeps its default of 0.
    if (stat == EnumStat::ALLIN) {
        const Fields f(wire::WentAllIn, m);
        return {.stat = stat, .sit = ReadSeat(f), .name = f.String("name"), .amount = Amount(f, "amount")};
    }
    // Any stat other than CALL and ALLIN is read as a raise, so the caller must pass the stat that
    // fits the message.
    const Fields f(stat == EnumStat::CALL ? wire::Called : wire::Raised, m);
    return {stat, ReadSeat(f), f.String("name"), Amount(f, "amount"), Amount(f, "stack")};
}

Sign ReadSign(const protocol::MessageSpec& spec, const Message& m) {
    const Fields f(spec, m);
    return {ReadSeat(f), f.String("conId")};
}

std::vector<ArrangeTime> ReadArrangeTimes(const Message& m) {
    return Fields(wire::ArrangeTime, m).ReadRecords([](const Fields& r) {
        return ArrangeTime{ReadSeat(r), CheckedAmount(r.Float("time")), r.String("conId")};
    });
}

std::vector<CardData> ReadOpenHands(const Message& m) {
    return Fields(wire::Open, m).ReadRecords([](const Fields& r) {
        const std::vector<int> pairs = r.Ints("pair value");
        // All pair values are checked before any is used: 0 to 9 pass, 10 throws.
        for (const int pair : pairs)
            if (pair < 0 || pair > HighestPair)
                throw MalformedMessage(Format("no pair of value {0}", pair));
        CardData hand{.sit = ReadSeat(r),
                      .val1 = pairs[0],
                      .val2 = pairs[1],
                      .spcl = r.Int("special", -1, HighestSpecial)};
        // One unknown tile throws out of the whole message, so no hand is shown from a message
        // that is partly wrong.
        for (const int tile : r.Ints("tile"))
            hand.cards.push_back(
                tile < 0 || tile > LastFace ? throw MalformedMessage(Format("no tile {0}", tile)) : tile);
        return hand;
    });
}

Pot ReadPot(const Message& m) {
    const Fields f(wire::Pot, m);
    return {ReadPotIndex(f), f.ReadRecords([](const Fields& r) { return Amount(r, "amount"); })};
}

int ReadSpread(const Message& m) {
    return ReadPotIndex(Fields(wire::Spread, m));
}

WinData ReadWin(const Message& m) {
    const Fields f(wire::Win, m);
    // The amounts come as 64-bit integers and become doubles before their range is checked.
    return {ReadPotIndex(f), ReadSide(f), ReadSeat(f), CheckedAmount(double(f.Int64("amount"))),
            CheckedAmount(double(f.Int64("stack")))};
}

bool IsReturned(const Message& m) {
    return Fields(wire::Win, m).Bool("returned");
}

// A share for a seat that the table does not have is left out, and the others are paid.
std::vector<WinData> ReadShares(const Message& m) {
    const Fields f(wire::Split, m);
    std::vector<WinData> shares;
    for (int at = 0; at < f.Records(); ++at) {
        const Fields r = f.Record(at);
        // The seat is read without limits first, since ReadSeat would throw and lose the whole
        // payout. Shares for seats 3, 9 and 5 give records for 3 and 5; a bad pot or amount still
        // throws.
        if (const int sit = r.Int("seat"); sit < 1 || sit > SeatCount) {
            core::LogError() << "Skipped a share for seat" << sit;
            continue;
        }
        // Every share is of the first record's pot.
        shares.push_back({ReadPotIndex(f.Record(0)), ReadSide(f.Record(0)), ReadSeat(r), Amount(r, "amount"),
                          Amount(r, "stack")});
    }
    return shares;
}

} // namespace games::qiuqiu
