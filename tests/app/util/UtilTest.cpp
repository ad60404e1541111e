/*
 * Pins down the exact results of the helpers that turn values into text and back: chip amounts,
 * numbers, enumeration names, lists, versions, dates, JSON, Base64 and colours, along with sorting
 * and random choice. Most tests run a table of inputs and expected outputs through one function,
 * with the edge cases beside the plain ones. Refused input shows itself differently from helper to
 * helper, as an exception, an empty optional or a fallback value, and callers depend on which one
 * it is.
 */
#include "app/util/Util.h"

#include "app/model/Enums.h"
#include "app/model/MessageData.h"
#include "app/model/Room.h"
#include "app/util/Base64.h"
#include "app/util/ColorUtil.h"
#include "app/util/DateUtil.h"
#include "app/util/JsonHelper.h"
#include "app/util/Sort.h"
#include "protocol/Message.h"
#include "support/AppDataTest.h"

#include <set>

namespace app {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using UtilTest = AppDataTest;

TEST_F(UtilTest, ChipTextsRoundTiesToEvenAndNeverCarry) {
    // 1.25 lies halfway and goes to the even 1.2, as 1.15 also goes to 1.2. 1.96 would round up to
    // 2.0, so it is held at 1.9, and 999999 stays "999.9K" instead of becoming 1000K. Q is the
    // largest unit, so 5e18 grows to "5000Q".
    const std::pair<double, const char*> cases[] = {
        {0, "0"},        {999, "999"},     {12.5, "12.5"},   {1000, "1K"},     {1500, "1.5K"},
        {1.05e6, "1M"},  {1.15e6, "1.2M"}, {1.25e6, "1.2M"}, {1.96e6, "1.9M"}, {999999, "999.9K"},
        {2.5e9, "2.5B"}, {3e12, "3T"},     {-2500, "-2.5K"}, {5e18, "5000Q"}};
    for (const auto& [chips, text] : cases)
        EXPECT_EQ(Util::FormatChip(chips), text);
}

TEST_F(UtilTest, AmountsPutTheMinusAfterTheSign) {
    // Each case holds the amount, whether the short form is wanted, the currency sign and the
    // expected text. 2.15 million is a tie again and goes to the even 2.2.
    const std::tuple<double, bool, const char*, const char*> cases[] = {
        {-25000, true, "$", "$-25K"},          {-100000, true, "$", "$-100K"}, {16000, true, "$", "$16K"},
        {-1234567, false, "$", "$-1,234,567"}, {0, false, "$", "$0"},          {-999, true, "", "-999"},
        {2.15e6, true, "$", "$2.2M"}};
    for (const auto& [chips, shortForm, symbol, text] : cases)
        EXPECT_EQ(Util::FormatAmount(chips, shortForm, symbol), text) << chips;
}

TEST_F(UtilTest, NumbersAreGroupedByTheDevicesConventions) {
    EXPECT_EQ(Util::FormatNumber(1234567.891, 2), "1,234,567.89");
    EXPECT_EQ(Util::FormatNumber(1234567.891), "1,234,568");
    // A negative number that rounds to zero loses its minus.
    EXPECT_EQ(Util::FormatNumber(-0.2), "0");
    // The default locale belongs to the whole process, so it is changed only after the checks that
    // expect commas between thousands. One decimal is asked for below, and two are written.
    QLocale::setDefault(QLocale(QLocale::Indonesian));
    EXPECT_EQ(Util::FormatNumber(1234.5, 1), "1.234,50");
}

TEST_F(UtilTest, FormatFillsEachPlaceholderOnce) {
    // A placeholder may be repeated or come out of order, and one without an argument, here {3},
    // stays as it is. 1e6 is written in full and an enumeration by its name.
    EXPECT_EQ(Format("{1} {0} {1} {2} {3}", 1e6, EnumLevel::Pro, 7), "Pro 1000000 Pro 7 {3}");
    // Text that was filled in is not searched again, so a player's name containing "{1}" or "%1"
    // cannot draw in the next argument.
    EXPECT_EQ(Format("{0} sent {1}", "{1}%1", 5), "{1}%1 sent 5");
}

TEST_F(UtilTest, EnumerationsKnowTheirNames) {
    EXPECT_EQ(Util::GetEnumValue<EnumScene>("scenemenu"), EnumScene::SceneMenu);
    // An unknown name gives SceneAuth here and raises no error, so a caller cannot tell it from a
    // real "SceneAuth".
    EXPECT_EQ(Util::GetEnumValue<EnumScene>("nowhere"), EnumScene::SceneAuth);
    EXPECT_EQ(ToInt(Util::GetEnumValue<EnumShopChannel>("FBC")), 999);
    EXPECT_EQ(EnumName(EnumShopChannel::OVO), "OVO");
    // A value without a name is written as its number.
    EXPECT_EQ(EnumName(static_cast<EnumLevel>(12)), "12");
    EXPECT_EQ(EnumFromInt<EnumEmoji>(29), EnumEmoji::e_phantom);
    EXPECT_EQ(EnumFromInt<EnumEmoji>(30), std::nullopt);
}

namespace {
// The values between 0 and 5 are left free, so the test has room to add some.
NAMED_ENUM(EnumPiece, Pawn, Rook = 5);
}

TEST_F(UtilTest, AnEnumerationTakesValuesThatItDoesNotListInOrderAndRefusesTakenOnes) {
    const EnumPiece queen = core::AddEnumValue<EnumPiece>(3, "Queen");
    // Adding the same value with the same name again is accepted; only a clash is refused.
    EXPECT_NO_THROW(core::AddEnumValue<EnumPiece>(3, "Queen"));
    EXPECT_THAT(EnumValues<EnumPiece>(), testing::ElementsAre(EnumPiece::Pawn, queen, EnumPiece::Rook));
    EXPECT_EQ(EnumFromName<EnumPiece>("queen"), queen);
    EXPECT_EQ(EnumName(queen), "Queen");
    // Each pair breaks one rule: 3 already has a name, "Rook" is taken, "QUEEN" differs from a
    // taken name only by case, 0 is a listed value, and a name may not be empty.
    for (const auto& [value, name] : {std::pair(3, "King"), std::pair(4, "Rook"), std::pair(4, "QUEEN"),
                                      std::pair(0, "Knight"), std::pair(4, "")})
        EXPECT_THROW(core::AddEnumValue<EnumPiece>(value, name), std::invalid_argument) << value << name;
    EXPECT_EQ(EnumValues<EnumPiece>().size(), 3u);
}

TEST_F(UtilTest, ListsDropAnUnclosedTailAndRefuseBadNumbers) {
    // A backtick closes an item, so the trailing 40, which has none, is dropped. The empty item
    // after 20 is skipped in a list of numbers but kept in a list of strings.
    EXPECT_THAT(Util::ParseToListInt("10`20``30`40"), ElementsAre(10, 20, 30));
    EXPECT_THAT(Util::ParseToListString("10`20``30`40"), ElementsAre("10", "20", "", "30"));
    EXPECT_THAT(Util::ParseToListString(""), IsEmpty());
    EXPECT_THAT(Util::ParseToListDouble("100000000000`"), ElementsAre(1e11));
    // The same number fits a double but not an int. One bad item refuses the whole list, even
    // after a good one.
    EXPECT_THROW(Util::ParseToListInt("1`100000000000`"), protocol::MalformedMessage);
    EXPECT_THROW(Util::ParseToListDouble("nan`"), protocol::MalformedMessage);
}

TEST_F(UtilTest, VersionsCompareByNumber) {
    // Each case holds the installed version, the wanted one and whether the first will do. Parts
    // compare as numbers, so 1.10 is above 1.9, and a missing part counts as 0. The "x" does not
    // make its version too old, and an empty wanted version is met.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.9.7", "1.9.7", true}, {"1.9.6", "1.9.7", false},   {"1.10.0", "1.9.7", true},
        {"1.9", "1.9.0", true},   {"1.9.7", "1.9.7.1", false}, {"1.x.1", "1.9.0", true},
        {"1.9.7", "", true}};
    for (const auto& [installed, wanted, valid] : cases)
        EXPECT_EQ(Util::IsValidVersion(installed, wanted), valid) << installed << " against " << wanted;
}

TEST_F(UtilTest, RandomChoicesReachEveryAllowedValue) {
    std::set<int> seats;
    std::set<EnumShopChannel> channels;
    for (int i = 0; i < 300; ++i) {
        // The second argument is the value to avoid, so 3 must be missing from the set.
        seats.insert(Util::RandomInt({1, 3, 5, 7}, 3));
        channels.insert(Util::RandomEnum<EnumShopChannel>());
    }
    EXPECT_THAT(seats, ElementsAre(1, 5, 7));
    EXPECT_THAT(channels, testing::ElementsAreArray(EnumValues<EnumShopChannel>()));
    // When the avoided value is the only choice it is returned all the same.
    EXPECT_EQ(Util::RandomInt(std::vector{3}, 3), 3);
}

TEST_F(UtilTest, RowsAreCentred) {
    // The result is where a row starts among 5 or 13 places: two items leave three places free,
    // and half of that, rounded down, is 1. An empty row and one that is too long both start at 0.
    EXPECT_EQ(Util::GetIndex5(2), 1);
    EXPECT_EQ(Util::GetIndex13(1), 6);
    EXPECT_EQ(Util::GetIndex13(0), 0);
    EXPECT_EQ(Util::GetIndex5(9), 0);
}

TEST_F(UtilTest, DatesAreReadExactlyAndAsUtc) {
    // Much of Europe skips this hour of local time.
    EXPECT_EQ(DateUtil::Parse("29/03/2026 02:30:05"),
              QDateTime(QDate(2026, 3, 29), QTime(2, 30, 5), Qt::UTC));
    EXPECT_EQ(DateUtil::Print(DateUtil::MinDate()), "01/01/0001 00:00:00");
    // The least date stands for "not readable": no text, a day that does not exist, another order
    // of parts, and dots in the time.
    for (const char* text : {"", "31/02/2026 10:00:00", "2026-03-01 10:00:00", "01/03/2026 10.00.00"})
        EXPECT_EQ(DateUtil::Parse(text), DateUtil::MinDate()) << text;
}

TEST_F(UtilTest, AgesReadAsWords) {
    constexpr int day = 86400;
    // Units are cut down, so 7199 seconds is 1 hour, but weeks are rounded up: 15 days is just
    // over 2 weeks and reads as 3. A time slightly ahead counts as now; a day ahead, or 31 days
    // back, gives no text.
    const std::pair<int, const char*> cases[] = {{-day, ""},
                                                 {-500, "just now"},
                                                 {59, "just now"},
                                                 {60, "1 minute ago"},
                                                 {120, "2 minutes ago"},
                                                 {7199, "1 hour ago"},
                                                 {day - 60, "23 hours ago"},
                                                 {day, "yesterday"},
                                                 {6 * day, "6 days ago"},
                                                 {7 * day, "1 weeks ago"},
                                                 {15 * day, "3 weeks ago"},
                                                 {30 * day, "5 weeks ago"},
                                                 {31 * day, ""}};
    for (const auto& [age, text] : cases)
        EXPECT_EQ(DateUtil::GetPrettyDate(clock.UtcNow().addSecs(-age)), text) << age;
}

TEST_F(UtilTest, RecordArraysTravelAsWrappedJson) {
    const std::vector<MessageData> inbox{{4, "Hi \"you\"", "https://example.org", "Ann", "today"}, {.id = 5}};
    EXPECT_EQ(JsonHelper::FromJson<MessageData>(JsonHelper::ToJson(inbox)), inbox);
    EXPECT_EQ(JsonHelper::ToJson(std::vector<MessageData>()), Util::FixJson("[]"));
    // An empty list is a valid answer and must stay distinct from text that is not JSON, which
    // gives no value at all.
    EXPECT_EQ(JsonHelper::FromJson<MessageData>(Util::FixJson("[]")), std::vector<MessageData>());
    EXPECT_EQ(JsonHelper::FromJson<MessageData>(Util::FixJson("<html>")), std::nullopt);
}

TEST_F(UtilTest, Base64RefusesWhatIsNot) {
    EXPECT_EQ(Base64::Decode(Base64::Encode("héllo ♠") + "\r\n"), "héllo ♠");
    // A character outside the alphabet, padding left out, and data after the padding. The line
    // break at the end of the text above is tolerated.
    for (const char* text : {"a*bc", "YQ", "YQ=a"})
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
}

TEST_F(UtilTest, SortsByOneKeyAndKeepsTies) {
    std::vector<RoomPtr> rooms;
    for (const auto& [id, level] : {std::pair{"a", 1}, {"B1", 2}, {"B", 1}})
        rooms.push_back(std::make_shared<Room>(Room{.roomid = id, .level = level}));
    const auto ids = [&] { return rooms[0]->roomid + rooms[1]->roomid + rooms[2]->roomid; };
    SortBy(rooms, &Room::level, EnumOrder::Descending);
    // B1 has the highest level; a and B tie at level 1 and keep the order in which they were
    // added.
    EXPECT_EQ(ids(), "B1aB");
    SortBy(rooms, &Room::roomid);
    // Capitals sort before small letters, so "a" comes last.
    EXPECT_EQ(ids(), "BB1a");
}

TEST_F(UtilTest, ColourTextsCarryAlphaLast) {
    // Qt's own eight digit form puts alpha first, so these texts cannot simply be handed to
    // QColor.
    EXPECT_EQ(ColorUtil::ParseFromString("#11223344"), QColor(0x11, 0x22, 0x33, 0x44));
    // In the short form each digit is doubled, 1 becoming 0x11.
    EXPECT_EQ(ColorUtil::ParseFromString("#1234"), QColor(0x11, 0x22, 0x33, 0x44));
    EXPECT_EQ(ColorUtil::ParseFromString("no colour"), QColor(0, 0, 0, 0));
    EXPECT_EQ(ColorUtil::HexToColor("0xFF000080"), QColor(255, 0, 0, 128));
    EXPECT_EQ(ColorUtil::HexToColor("#00FF00"), QColor(0, 255, 0));
}

TEST_F(UtilTest, ColoursBeyondTheirTableTakeTheLast) {
    EXPECT_EQ(ColorUtil::GetCardComboColor(0), QColor(Qt::white));
    EXPECT_EQ(ColorUtil::GetCardComboColor(7), QColor("#ECC6FF"));
    EXPECT_EQ(ColorUtil::GetChipGradient1(10), QColor("#545454"));
    // Guards the other end of the rule: 5 must still have a colour of its own and not repeat that
    // of 4.
    EXPECT_NE(ColorUtil::GetTableColor(4), ColorUtil::GetTableColor(5));
}

} // namespace
} // namespace app
