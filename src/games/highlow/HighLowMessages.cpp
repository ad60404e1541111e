/*
 * Turns the table's round messages into records that the drawing code can use. A reader pairs the
 * message with its wire spec in a Fields, pulls the values out by name and sends seats, tiles,
 * options and places through the Checked helpers. These return their argument, so a check sits
 * right in the record's initializer, and a throw there means that the caller gets a whole record
 * or none. The two angle functions at the end stand apart from the readers and draw on the one
 * layout table.
 */
#include "games/highlow/HighLowMessages.h"

#include "app/util/Util.h"
#include "protocol/tables/HighLow.h"

#include <array>

namespace games::highlow {
namespace {

namespace wire = protocol::highlow;

// Entry n lays out a fan of n options; entry 7 also gives every option its place at rest.
constexpr std::array<std::array<int, rules::highLowBetCount>, rules::highLowBetCount> FanLayouts{{
    {0},
    {315, 90},
    {315, 0, 45},
    {270, 315, 0, 45},
    {270, 315, 0, 45, 90},
    {225, 270, 315, 0, 45, 90},
    {180, 225, 270, 315, 0, 45, 90},
    {0, 315, 270, 225, 180, 135, 90, 45},
}};

// Takes 1 to 7 and refuses the house's 0, so a field in which 0 has a meaning must be sorted out
// before it comes here, as ReadPass does.
int CheckedSeat(int sitNo) {
    if (!IsSeat(sitNo))
        throw MalformedMessage(Format("no seat {0}", sitNo));
    return sitNo;
}

int CheckedTile(int faceIdx) {
    if (!rules::IsTile(faceIdx))
        throw MalformedMessage(Format("no tile {0}", faceIdx));
    return faceIdx;
}

// RestAngle indexes the last layout with the result, so whatever the rule accepts must stay within
// that row.
int CheckedOption(int option) {
    if (!rules::IsHighLowBet(option))
        throw MalformedMessage(Format("no option {0}", option));
    return option;
}

// Only the lower bound is tested, since the upper one depends on the scene. The house's 0 passes
// here and is refused by HighLowController::CheckedPlace.
int CheckedPlace(int place) {
    if (place < 0)
        throw MalformedMessage(Format("no place {0}", place));
    return place;
}

} // namespace

TableState ReadTableState(const Message& m) {
    const Fields f(wire::State, m);
    TableState state{.dllVersion = f.Int("version"),
                     .tableId = f.Int("own id"),
                     .chips = Amount(f, "balance"),
                     .pot = Amount(f, "pot")};
    state.present = f.ReadRecords([](const Fields& r) {
        const Occupant occupant = ReadOccupant(r);
        return Present{.place = CheckedPlace(r.Int("place")),
                       .tableId = r.Int("id"),
                       .occupant = occupant,
                       .stake = Amount(r, "stake")};
    });
    return state;
}

Blinds ReadBlinds(const Message& m) {
    const Fields f(wire::Blinds, m);
    Blinds blinds{.totalBefore = Amount(f, "pot before"), .totalAfter = Amount(f, "pot after")};
    // Without records the payments stay empty while both pot amounts still stand; DrawBlind then
    // goes straight to gathering.
    for (int at = 0; at < f.Records(); ++at) {
        const Fields r = f.Record(at);
        // The blind travels in `endValue`, which DrawBlind sums over the payments for what the pot
        // gains: two blinds of 50 add 100.
        ChipData payment{.sitNo = CheckedSeat(r.Int("seat")),
                         .id = r.String("conId"),
                         .tableId = r.Int("id"),
                         .inHand = Amount(r, "stack"),
                         .endValue = Amount(r, "blind")};
        blinds.payments.push_back(payment);
    }
    return blinds;
}

// The options index the values, so every option offered must be one, and have one.
Turn ReadTurn(const Message& m) {
    const Fields f(wire::Turn, m);
    Turn turn{.sitNo = CheckedSeat(f.Int("seat")),
              .conId = f.String("conId"),
              .inHand = Amount(f, "stack"),
              .milliseconds = CheckedAmount(f.Float("time")),
              .faceIdx = CheckedTile(f.Int("tile")),
              .tileValue = f.Int("pips"),
              .bets = Util::ParseToListInt(f.String("options"), '~'),
              .values = Util::ParseToListDouble(f.String("stakes"), '~')};
    // FanAngles gives at most this many angles, so a longer list would leave options without one.
    if (turn.bets.size() > std::size_t(rules::highLowBetCount))
        throw MalformedMessage("more options than there are");
    // The option itself is compared with the number of values, not its position in the list: with
    // three values option 2 passes and option 5 throws, even if only those two are offered.
    for (const int option : turn.bets)
        if (CheckedOption(option) >= int(turn.values.size()))
            throw MalformedMessage(Format("no value for option {0}", option));
    // Run for the throw alone. It covers the values of options that are not offered too.
    std::ranges::for_each(turn.values, CheckedAmount);
    return turn;
}

HighLowData ReadBet(const Message& m) {
    const Fields f(wire::Chosen, m);
    return {.sitNo = CheckedSeat(f.Int("seat")),
            .tableId = f.Int("id"),
            .conId = f.String("conId"),
            .betSelected = CheckedOption(f.Int("option")),
            .valSelected = Amount(f, "value"),
            .finalBet = Amount(f, "stake"),
            .inHand = Amount(f, "stack"),
            .allin = f.Bool("all-in")};
}

Pass ReadPass(const Message& m) {
    const Fields f(wire::Passed, m);
    // Zero or less means that no seat follows and becomes 0, while anything above must be a seat:
    // 3 stays 3, -1 gives 0 and 8 throws.
    const int next = f.Int("next seat");
    return {.sitNo = CheckedSeat(f.Int("seat")),
            .conId = f.String("conId"),
            .amount = Amount(f, "stake"),
            .inHand = Amount(f, "stack"),
            .totalBefore = Amount(f, "pot before"),
            .totalAfter = Amount(f, "pot after"),
            .nextSit = next > 0 ? CheckedSeat(next) : 0};
}

Open ReadOpen(const Message& m) {
    const Fields f(wire::Opened, m);
    // `inHand` is the stack before the opening, and the one after it goes into `inHandAfter`.
    // `allin` is not read here and keeps its false.
    const HighLowData data{.sitNo = CheckedSeat(f.Int("seat")),
                           .tableId = f.Int("id"),
                           .conId = f.String("conId"),
                           .betSelected = CheckedOption(f.Int("option")),
                           .valSelected = Amount(f, "value"),
                           .finalBet = Amount(f, "stake"),
                           .inHand = Amount(f, "stack before")};
    const int pairValue = f.Int("pair value");
    if (pairValue < 0 || pairValue > 9)
        throw MalformedMessage(Format("no pair value {0}", pairValue));
    const std::vector<int> tiles = f.Ints("tile");
    return {.data = data,
            .inHandAfter = Amount(f, "stack after"),
            .amount = Amount(f, "amount"),
            .totalBefore = Amount(f, "pot before"),
            .totalAfter = Amount(f, "pot after"),
            .won = f.Bool("won"),
            .exterminator = f.Bool("exterminator"),
            .insurance = f.Bool("insurance"),
            .firstFace = CheckedTile(tiles[0]),
            .secondFace = CheckedTile(tiles[1]),
            .pairValue = pairValue};
}

Split ReadSplit(const Message& m) {
    const Fields f(wire::Split, m);
    return {.sitNo = CheckedSeat(f.Int("seat")),
            .conId = f.String("conId"),
            .inHand = Amount(f, "stack"),
            .share = Amount(f, "share")};
}

// The count is clamped rather than refused: -1 gives an empty fan and 12 gives eight angles. Only
// the first `count` angles of a row are copied, so 3 picks the row {270, 315, 0, 45} and returns
// 270, 315, 0. Seven and eight share the last row.
std::vector<int> FanAngles(int count) {
    count = std::clamp(count, 0, rules::highLowBetCount);
    // A fan of n uses entry n; there is none for eight, so they take the wheel's places at rest.
    const auto& layout = FanLayouts[std::size_t(std::min(count, rules::highLowBetCount - 1))];
    return {layout.begin(), layout.begin() + count};
}

// Reads the last row by option, so option 2 rests at 270. An option that does not exist throws,
// where FanAngles would clamp.
int RestAngle(int option) {
    return FanLayouts.back()[std::size_t(CheckedOption(option))];
}

} // namespace games::highlow
