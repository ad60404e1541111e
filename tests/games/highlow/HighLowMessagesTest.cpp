#include "games/highlow/HighLowMessages.h"
#include "protocol/tables/HighLow.h"

#include <gmock/gmock.h>

namespace games::highlow {
namespace {

namespace wire = protocol::highlow;
using protocol::Compose;
using testing::ElementsAre;

Message TurnWith(const QString& options, const QString& values) {
    return Compose<wire::Turn>(4, 9, "fb1", 5000.0, 10000.0f, 21, 9, options, values);
}

Message Opening(int option, int secondFace, int pairValue) {
    return Compose<wire::Opened>(3, 5, "fb1", option, 250.0, 250.0, 650.0, 650.0, 250.0, 1000.0, 1250.0,
                                 false, false, false, 2, secondFace, pairValue);
}

TEST(HighLowMessages, ATurnOffersItsOptionsWithTheirStakes) {
    const Turn turn = ReadTurn(TurnWith("0~1~2~6~7~", "100~500~250~1000~0~1000~250~333~"));
    EXPECT_EQ(turn.sitNo, 4);
    EXPECT_EQ(turn.faceIdx, 21);
    EXPECT_THAT(turn.bets, ElementsAre(0, 1, 2, 6, 7));
    EXPECT_EQ(turn.values.at(7), 333);
    EXPECT_TRUE(ReadTurn(TurnWith("", "")).bets.empty());
}

// Each of these would index the wheel's badges or the values past their end.
TEST(HighLowMessages, OptionsAndValuesOutOfRangeAreDroppedWithTheMessage) {
    const std::vector<Message> malformed{
        TurnWith("0~8~", "1~2~3~4~5~6~7~8~9~"),
        TurnWith("0~-1~", "1~2~3~4~5~6~7~8~"),
        TurnWith("0~1~2~6~7~", "100~500~250~"),
        TurnWith("0~1~2~3~4~5~6~7~0~", "1~2~3~4~5~6~7~8~"),
        TurnWith("0~", "-5~"),
        Compose<wire::Turn>(9, 9, "fb1", 5000.0, 10000.0f, 21, 9, "0~", "1~"),
        Compose<wire::Turn>(4, 9, "fb1", 5000.0, 10000.0f, 28, 9, "0~", "1~"),
        Compose<wire::Chosen>(4, 9, "fb1", 100.0, 8, 5.0, 5.0, false),
        Compose<wire::Chosen>(4, 9, "fb1", 100.0, 2, 5.0, -5.0, false),
        Compose<wire::Passed>(4, 9, "fb1", 100.0, 200.0, 300.0, 400.0, 8),
        Opening(1, 28, 3),
        Opening(9, 4, 3),
        Opening(1, 4, 10),
        // Blinds cut short, and a split with a value of the wrong kind.
        Message(wire::Blinds.Type(), 100.0, 4, 9, QString("fb1"), 100.0),
        Message(wire::Split.Type(), 0, 0, QString(), 100.0, 50.0, 50.0),
    };
    for (const Message& message : malformed) {
        SCOPED_TRACE(testing::PrintToString(message));
        const auto is = [&](const protocol::MessageSpec& spec) { return message.Type() == spec.Type(); };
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

TEST(HighLowMessages, BlindsCarryThePotBeforeAndAfter) {
    const Blinds blinds =
        ReadBlinds(Compose<wire::Blinds>(700.0, 1, 3, "a", 900.0, 100.0, 3, 5, "b", 900.0, 100.0, 900.0));
    EXPECT_EQ(blinds.totalBefore, 700);
    EXPECT_EQ(blinds.totalAfter, 900);
    ASSERT_EQ(blinds.payments.size(), 2u);
    EXPECT_EQ(blinds.payments[1].sitNo, 3);
    EXPECT_EQ(blinds.payments[1].endValue, 100);
    EXPECT_EQ(ReadPass(Compose<wire::Passed>(4, 9, "fb1", 100.0, 200.0, 300.0, 400.0, 0)).nextSit, 0);
}

TEST(HighLowMessages, AFanOfNOptionsUsesLayoutN) {
    EXPECT_THAT(FanAngles(1), ElementsAre(315));
    EXPECT_THAT(FanAngles(2), ElementsAre(315, 0));
    EXPECT_THAT(FanAngles(7), ElementsAre(0, 315, 270, 225, 180, 135, 90));
    // There is no layout of eight, so they stand where they rest.
    EXPECT_THAT(FanAngles(8), ElementsAre(0, 315, 270, 225, 180, 135, 90, 45));
    EXPECT_EQ(RestAngle(int(rules::EnumHighLowBet::betHigh)), 270);
    EXPECT_THROW(RestAngle(8), MalformedMessage);
}

} // namespace
} // namespace games::highlow
