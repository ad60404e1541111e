#include "protocol/Fields.h"
#include "protocol/tables/Baccarat.h"
#include "protocol/tables/Banker.h"
#include "protocol/tables/Common.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

using namespace protocol::literals;

namespace protocol {
namespace {

constexpr MessageSpec Deal{
    "del", ToTable,
    "i dealer, s name?, d pot, i tile, i tile, [i seat, b ready], f time; or false, s reason"};

TEST(Fields, ReadByTheNamesOfTheDeclaration) {
    const Message deal("del", 2, QString("Sari"), 40.0, 7, 9, 1, true, 3, false, 1.5f);
    const Fields fields(Deal, deal);
    EXPECT_EQ(fields.Form(), 0);
    EXPECT_EQ(fields.Int("dealer"), 2);
    EXPECT_EQ(fields.String("name"), "Sari");
    EXPECT_EQ(fields.Double("pot"), 40.0);
    EXPECT_EQ(fields.Ints("tile"), (std::vector{7, 9}));
    EXPECT_EQ(fields.Float("time"), 1.5f);
    ASSERT_EQ(fields.Records(), 2);
    EXPECT_EQ(fields.Record(1).Int("seat"), 3);
    EXPECT_FALSE(fields.Record(1).Bool("ready"));
    EXPECT_EQ(fields.ReadRecords([](const Fields& seat) { return seat.Bool("ready"); }),
              (std::vector{true, false}));

    const Message refusal("del", false, QString("closed"));
    EXPECT_EQ(Fields(Deal, refusal).Form(), 1);
    EXPECT_EQ(Fields(Deal, refusal).String("reason"), "closed");
    EXPECT_EQ(Fields(Deal, refusal).Records(), 0);
}

TEST(Fields, AValueLeftOffIsMissingAndAnotherMessageDoesNotFit) {
    const Message message("del", 2);
    const Fields cut(Deal, message);
    EXPECT_FALSE(cut.Has("name"));
    EXPECT_FALSE(cut.Has("time"));
    EXPECT_TRUE(cut.Has("dealer"));
    EXPECT_THROW(cut.Double("pot"), MalformedMessage);
    EXPECT_EQ(cut.Ints("tile"), std::vector<int>());
    for (const Message& misfit : {Message("del", 2, QString("Sari")), Message("del", 2.0), Message("bet", 2),
                                  Message("del", true, QString("no"))})
        EXPECT_THROW(Fields(Deal, misfit), MalformedMessage) << misfit;
}

TEST(Fields, ARangeIsCheckedAsTheValueIsRead) {
    const Message message("bet", 13, 500.0);
    const Fields bet(baccarat::PlaceBet, message);
    EXPECT_THROW(bet.Int("area", 1, 12), MalformedMessage);
    EXPECT_EQ(Fields(baccarat::PlaceBet, Message("bet", 12, 500.0)).Int("area", 1, 12), 12);
}

// A name that the declaration does not give, one that it gives twice, or a value read as another kind is a
// fault of the reader, not of the peer.
TEST(Fields, ReadingWhatIsNotDeclaredIsTheReadersFault) {
    const Message message("del", 2, QString("Sari"), 40.0, 7, 9, 1.5f);
    const Fields fields(Deal, message);
    EXPECT_THROW(fields.Int("seat"), std::logic_error);
    EXPECT_THROW(fields.Int("tile"), std::logic_error);
    EXPECT_THROW(fields.Double("dealer"), std::logic_error);
    EXPECT_THROW(fields.Int("reason"), std::logic_error);
    EXPECT_THROW(fields.Record(0), std::logic_error);
}

// The app's messages are composed from their declarations, and the compiler refuses values that do not fit:
// a swap of two of another kind, one too many or too few.
TEST(Fields, WhatTheAppSendsIsCheckedWhenItIsCompiled) {
    static_assert(Composable<baccarat::PlaceBet, int, double>);
    static_assert(Composable<baccarat::PlaceBet, int, int>);
    static_assert(!Composable<baccarat::PlaceBet, double, int>);
    static_assert(!Composable<baccarat::PlaceBet, int>);
    static_assert(!Composable<baccarat::PlaceBet, int, double, int>);
    static_assert(!Composable<baccarat::PlaceBet, QString, double>);
    static_assert(Composable<banker::AskBank, bool, int> && Composable<banker::AskBank, bool, double> &&
                  Composable<banker::AskBank, bool>);
    static_assert(!Composable<banker::AskBank, int, bool>);

    // A whole amount goes out as the double that the declaration asks for.
    const Message bet = protocol::Build<baccarat::PlaceBet>("area"_f = 3, "stake"_f = 5000);
    EXPECT_EQ(bet, Message("bet", 3, 5000.0));
    EXPECT_TRUE(baccarat::PlaceBet.Fits(bet));
    EXPECT_EQ(protocol::Build<banker::AskBank>(true, "none"_f = 0), Message("dealer", true, 0));
    EXPECT_EQ(protocol::Build<banker::AskBank>(true, "chips added"_f = 2.0), Message("dealer", true, 2.0));
}

// A builder names each value as the declaration does, so that two values of one kind cannot trade places: a
// swap, a wrong name or an untagged value where the layout has a name does not compile.
TEST(Fields, BuildersNameEachValueAsTheDeclarationDoes) {
    using Seat = decltype("seat"_f = 1);
    using EmojiValue = decltype("emoji"_f = 1);
    using Amount = decltype("amount"_f = 1.0);
    static_assert(Nameable<common::Emoji, Seat, EmojiValue>);
    static_assert(!Nameable<common::Emoji, EmojiValue, Seat>);
    static_assert(!Nameable<common::Emoji, int, int>);
    static_assert(!Nameable<common::Emoji, Seat, Amount>);
    // Literal and unnamed values go untagged; the names pick the alternative.
    static_assert(Nameable<banker::AskBank, bool, decltype("chips added"_f = 2.0)>);
    static_assert(!Nameable<banker::AskBank, bool, decltype("none"_f = 2.0)>);
    static_assert(Nameable<common::MiniGame, bool, int, decltype("reason"_f = QString())>);

    EXPECT_EQ(Build<common::Emoji>("seat"_f = 2, "emoji"_f = 7), Message("emo", 2, 7));
    EXPECT_EQ(Build<banker::AskBank>(true, "none"_f = 0), Message("dealer", true, 0));
    // Numbers take the declared kind, and a text of any string type goes out as one.
    EXPECT_EQ(
        Build<common::Buy>("seat"_f = 1, "amount"_f = 500, "name"_f = "Ana", "last name"_f = QString("Lee")),
        Message("buy", 1, 500.0, QString("Ana"), QString("Lee")));
    EXPECT_EQ(Build<common::MiniGameTiles>("tile"_f = 1, "tile"_f = 2, "tile"_f = 3, "tile"_f = 4),
              Message("mcrd", 1, 2, 3, 4));
}

// A message with records is built in steps, each checked as a whole message is.
constexpr MessageSpec Pot{"pot", ToTable, "d before, [i seat, d paid], d after"};
template <class... Values>
concept Recordable = requires(Message message, Values... values) {
    AddRecord<Pot>(message, values...);
};

TEST(Fields, ARepeatingGroupIsBuiltRecordByRecordByName) {
    Message message = Begin<Pot>("before"_f = 1);
    AddRecord<Pot>(message, "seat"_f = 3, "paid"_f = 4.0);
    AddTail<Pot>(message, "after"_f = 2.0);
    EXPECT_EQ(message, Message("pot", 1.0, 3, 4.0, 2.0));
    EXPECT_TRUE(Pot.Fits(message));
    using Seat = decltype("seat"_f = 1);
    using Paid = decltype("paid"_f = 1.0);
    static_assert(Recordable<Seat, Paid>);
    static_assert(!Recordable<Paid, Seat>);
    static_assert(!Recordable<int, double>);
    static_assert(!Recordable<Seat>);
}

} // namespace
} // namespace protocol
