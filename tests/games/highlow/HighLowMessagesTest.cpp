/*
 * Checks the functions that read High-Low's wire messages into structs, and the angles at which
 * the wheel's options stand. Each case builds a message, hands it to the reader for its type, and
 * then compares the fields read or expects MalformedMessage. Two helpers fill in the fields that a
 * case doesn't care about, so that a case differs from a good message only where it means to. The
 * tests share no state and can run in any order.
 */
#include "games/highlow/HighLowMessages.h"
#include "protocol/tables/HighLow.h"

#include <gmock/gmock.h>

using namespace protocol::literals;

namespace games::highlow {
namespace {

namespace wire = protocol::highlow;
using testing::ElementsAre;

// Seat 4 and tile 21 are accepted, so only the two lists can make this turn fail.
Message TurnWith(const QString& options, const QString& values) {
    return protocol::Build<wire::Turn>("seat"_f = 4, "id"_f = 9, "conId"_f = "fb1", "stack"_f = 5000.0,
                                       "time"_f = 10000.0f, "tile"_f = 21, "pips"_f = 9,
                                       "options"_f = options, "stakes"_f = values);
}

// The parameters are the fields that the malformed cases push out of range. The rest agree with
// each other: a lost stake of 250 takes the pot from 1000 to 1250 and leaves the stack at 650.
Message Opening(int option, int secondFace, int pairValue) {
    return protocol::Build<wire::Opened>(
        "seat"_f = 3, "id"_f = 5, "conId"_f = "fb1", "option"_f = option, "value"_f = 250.0,
        "stake"_f = 250.0, "stack before"_f = 650.0, "stack after"_f = 650.0, "amount"_f = 250.0,
        "pot before"_f = 1000.0, "pot after"_f = 1250.0, "won"_f = false, "exterminator"_f = false,
        "insurance"_f = false, "tile"_f = 2, "tile"_f = secondFace, "pair value"_f = pairValue);
}

TEST(HighLowMessages, ATurnOffersItsOptionsWithTheirStakes) {
    const Turn turn = ReadTurn(TurnWith("0~1~2~6~7~", "100~500~250~1000~0~1000~250~333~"));
    EXPECT_EQ(turn.sitNo, 4);
    EXPECT_EQ(turn.faceIdx, 21);
    EXPECT_THAT(turn.bets, ElementsAre(0, 1, 2, 6, 7));
    // Stakes are looked up by option number, not by position among the offered. Option 7 is fifth
    // in the list of options, but its stake is the eighth value, 333; the fifth value is 0.
    EXPECT_EQ(turn.values.at(7), 333);
    // Two empty lists make a valid turn that offers nothing, not a malformed one.
    EXPECT_TRUE(ReadTurn(TurnWith("", "")).bets.empty());
}

// Each of these would index the wheel's badges or the values past their end.
TEST(HighLowMessages, OptionsAndValuesOutOfRangeAreDroppedWithTheMessage) {
    // The first turn carries nine values, so option 8 has a stake and still must be refused. The
    // third offers option 7 with only three values, and the fourth names nine options, with 0
    // twice. The later cases put a seat, tile, option, stake or pair value out of range.
    const std::vector<Message> malformed{
        TurnWith("0~8~", "1~2~3~4~5~6~7~8~9~"),
        TurnWith("0~-1~", "1~2~3~4~5~6~7~8~"),
        TurnWith("0~1~2~6~7~", "100~500~250~"),
        TurnWith("0~1~2~3~4~5~6~7~0~", "1~2~3~4~5~6~7~8~"),
        TurnWith("0~", "-5~"),
        protocol::Build<wire::Turn>("seat"_f = 9, "id"_f = 9, "conId"_f = "fb1", "stack"_f = 5000.0,
                                    "time"_f = 10000.0f, "tile"_f = 21, "pips"_f = 9, "options"_f = "0~",
                                    "stakes"_f = "1~"),
        protocol::Build<wire::Turn>("seat"_f = 4, "id"_f = 9, "conId"_f = "fb1", "stack"_f = 5000.0,
                                    "time"_f = 10000.0f, "tile"_f = 28, "pips"_f = 9, "options"_f = "0~",
                                    "stakes"_f = "1~"),
        protocol::Build<wire::Chosen>("seat"_f = 4, "id"_f = 9, "conId"_f = "fb1", "stack"_f = 100.0,
                                      "option"_f = 8, "value"_f = 5.0, "stake"_f = 5.0, "all-in"_f = false),
        protocol::Build<wire::Chosen>("seat"_f = 4, "id"_f = 9, "conId"_f = "fb1", "stack"_f = 100.0,
                                      "option"_f = 2, "value"_f = 5.0, "stake"_f = -5.0, "all-in"_f = false),
        protocol::Build<wire::Passed>("seat"_f = 4, "id"_f = 9, "conId"_f = "fb1", "stake"_f = 100.0,
                                      "stack"_f = 200.0, "pot before"_f = 300.0, "pot after"_f = 400.0,
                                      "next seat"_f = 8),
        Opening(1, 28, 3),
        Opening(9, 4, 3),
        Opening(1, 4, 10),
        // Blinds cut short, and a split with a value of the wrong kind.
        Message(wire::Blinds.Type(), 100.0, 4, 9, QString("fb1"), 100.0),
        Message(wire::Split.Type(), 0, 0, QString(), 100.0, 50.0, 50.0),
    };
    for (const Message& message : malformed) {
        // All the messages share one assertion, so the trace is what tells which of them failed.
        SCOPED_TRACE(testing::PrintToString(message));
        const auto is = [&](const protocol::MessageSpec& spec) { return message.Type() == spec.Type(); };
        // The last branch takes whatever no other matched. A message of a further type needs its
        // own branch here, or ReadSplit would get it and could throw for the wrong reason, letting
        // the case pass.
        EXPECT_THROW(
            {
                if (is(wire::Turn))
                    ReadTurn(message);
                else if (is(wire::Chosen))
                    ReadBet(message);
                else if (is(wire::Passed))
                    ReadPass(message);
                else if (is(wire::Opened))
                    ReadOpen(message);
                else if (is(wire::Blinds))
                    ReadBlinds(message);
                else
                    ReadSplit(message);
            },
            MalformedMessage);
    }
}

// The five fields from seat to blind repeat for each payer, between the two pots. Two blinds of
// 100 take the pot from 700 to 900.
TEST(HighLowMessages, BlindsCarryThePotBeforeAndAfter) {
    const Blinds blinds = ReadBlinds(protocol::Build<wire::Blinds>(
        "pot before"_f = 700.0, "seat"_f = 1, "id"_f = 3, "conId"_f = "a", "stack"_f = 900.0,
        "blind"_f = 100.0, "seat"_f = 3, "id"_f = 5, "conId"_f = "b", "stack"_f = 900.0, "blind"_f = 100.0,
        "pot after"_f = 900.0));
    EXPECT_EQ(blinds.totalBefore, 700);
    EXPECT_EQ(blinds.totalAfter, 900);
    // Stops the test on a wrong count, since payments[1] below would read past the end of a
    // shorter vector.
    ASSERT_EQ(blinds.payments.size(), 2u);
    EXPECT_EQ(blinds.payments[1].sitNo, 3);
    // The payment's endValue is the blind, 100, and not the stack of 900 sent just before it.
    EXPECT_EQ(blinds.payments[1].endValue, 100);
    // A next seat of 0 is accepted, whereas 8 is refused among the malformed cases.
    EXPECT_EQ(ReadPass(protocol::Build<wire::Passed>(
                           "seat"_f = 4, "id"_f = 9, "conId"_f = "fb1", "stake"_f = 100.0, "stack"_f = 200.0,
                           "pot before"_f = 300.0, "pot after"_f = 400.0, "next seat"_f = 0))
                  .nextSit,
              0);
}

TEST(HighLowMessages, AFanOfNOptionsUsesLayoutN) {
    EXPECT_THAT(FanAngles(1), ElementsAre(315));
    EXPECT_THAT(FanAngles(2), ElementsAre(315, 0));
    // Seven options step down by 45 degrees from 0, wrapping round to 315 and ending at 90.
    EXPECT_THAT(FanAngles(7), ElementsAre(0, 315, 270, 225, 180, 135, 90));
    // There is no layout of eight, so they stand where they rest.
    EXPECT_THAT(FanAngles(8), ElementsAre(0, 315, 270, 225, 180, 135, 90, 45));
    EXPECT_EQ(RestAngle(int(rules::EnumHighLowBet::betHigh)), 270);
    // FanAngles takes a count, so 8 is valid there; RestAngle takes an option number, which runs
    // from 0 to 7, so 8 is the first one past the end.
    EXPECT_THROW(RestAngle(8), MalformedMessage);
}

} // namespace
} // namespace games::highlow
