/*
 * Checks that messages, objects and the other frames pass through the CBOR wire format unchanged,
 * and that unsound bytes end in MalformedMessage. Values go in through Message or DatabaseObject,
 * become bytes in EncodeFrame or EncodeObject, and come back through the matching decoder to be
 * compared by text, by equality or by typed reads. Some tests build the same bytes with Qt's own
 * CBOR classes, so that a mistake shared by encoder and decoder cannot hide. The last test cuts
 * and damages sound frames.
 */
#include "core/Random.h"
#include "protocol/Wire.h"
#include "support/Printers.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>

#include <limits>

namespace protocol {
namespace {

using testing::ElementsAre;

// std::get throws when the frame comes back as another kind, so a wrong kind fails the calling
// test before any value is compared.
Message OverTheWire(const Message& message) {
    return std::get<Message>(DecodeFrame(EncodeFrame(message)));
}

TEST(Message, KeepsItsSixTypesApartOverTheWire) {
    // The vector is spread into values of its own, so 7 and 8 take places 6 and 7. The four threes
    // are equal as numbers; the bare 3, 3L, 3f and 3d in the text show that each kept its type.
    const Message message =
        OverTheWire(Message("mix", 3, qint64(3), 3.0f, 3.0, "3", true, std::vector{7, 8}));
    const detail::Positional read(message);
    EXPECT_EQ(message.ToString(), R"(mix(3, 3L, 3f, 3d, "3", true, 7, 8))");
    EXPECT_EQ(read.Int64(1), 3);
    EXPECT_EQ(read.Number(2), 3);
}

TEST(Message, RefusesAMissingMistypedOrOutOfRangeValue) {
    // Places count from 0 and leave out the name: 9 is at 0, "Ann" at 1, and 2 is past the end.
    const Message message("sit", 9, "Ann");
    const detail::Positional read(message);
    EXPECT_THROW(read.Int(2), MalformedMessage);
    EXPECT_THROW(read.Int(-1), MalformedMessage);
    // An int is not widened to a double here; the reader has to ask for the type that was sent.
    EXPECT_THROW(read.Double(0), MalformedMessage);
    EXPECT_THROW(read.Number(1), MalformedMessage);
    // The two further arguments are the least and greatest value allowed. 9 is refused with a
    // greatest of 7 and accepted with 9, so the upper bound is inclusive.
    EXPECT_THROW(read.Int(0, 0, 7), MalformedMessage);
    EXPECT_EQ(read.Int(0, 0, 9), 9);
}

TEST(Message, CarriesANumberThatIsNotFiniteButNeverGivesItOut) {
    // The frame itself decodes, and the refusal comes only when a place is read. One value that is
    // not finite therefore leaves its neighbours readable, as 1.5 at place 3 shows.
    const Message message = OverTheWire(Message("bet", std::nan(""), -HUGE_VAL, HUGE_VALF, 1.5));
    const detail::Positional read(message);
    EXPECT_THROW(read.Double(0), MalformedMessage);
    EXPECT_THROW(read.Number(1), MalformedMessage);
    EXPECT_THROW(read.Float(2), MalformedMessage);
    EXPECT_EQ(read.Double(3), 1.5);
}

TEST(DatabaseObject, ReadsAndWritesByDottedPaths) {
    DatabaseObject player{{"Chips", 5}, {"Steps", DatabaseArray{DatabaseObject{{"goals", 3}}}}};
    // Marking the object as stored comes before the edits, so ChangedPaths lists just what was set
    // or removed afterwards and not the properties it was built with.
    player.MarkStored("PlayerObjects", "fb1", 4);
    // This copy has to keep goals at 3 after the edit below, which proves that nested arrays and
    // objects are not shared in a way that shows.
    const DatabaseObject before = player;
    player.Set("Online.Firstname", "Ann").Set("Steps.0.goals", 4);
    player.Remove("Chips");
    // Removing a path that does not exist is harmless and leaves no entry in ChangedPaths.
    player.Remove("Never.There");

    EXPECT_EQ(player.GetObject("Online").GetString("Firstname"), "Ann");
    EXPECT_EQ(player.GetDouble("Steps.0.goals"), 4);
    // A list place past the end and a value of the wrong type both give the fallback, here -1,
    // instead of throwing.
    EXPECT_EQ(player.GetInt("Steps.1.goals", -1), -1);
    EXPECT_EQ(player.GetInt("Online.Firstname", -1), -1);
    EXPECT_THAT(player.Properties(), ElementsAre("Steps", "Online"));
    EXPECT_THAT(player.ChangedPaths(), ElementsAre("Online.Firstname", "Steps.0.goals", "Chips"));
    EXPECT_EQ(before.GetInt("Steps.0.goals"), 3);
}

TEST(Wire, CarriesAnObjectWithItsOrderAndTypes) {
    // The dotted key builds a nested object, hence the property "a" below. The date lies long
    // before 1970, so its milliseconds since the epoch are negative.
    const DatabaseObject object{{"z", 1.0},
                                {"a.when", QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC)},
                                {"list", DatabaseArray{1, qint64(2), "three", false}}};
    const DatabaseObject decoded = DecodeObject(EncodeObject(object));
    EXPECT_TRUE(decoded == object);
    EXPECT_THAT(decoded.Properties(), ElementsAre("z", "a", "list"));
}

TEST(Wire, WritesEachValueInTheShortestStandardForm) {
    // The far end reads standard CBOR: the frames must be byte for byte what a general writer gives.
    const auto tagged = [](int tag, const QCborValue& value) { return QCborValue(QCborTag(tag), value); };
    // With 300 characters the length no longer fits in one byte, so the head needs two bytes for
    // it.
    const QString long300(300, 'x');
    const QDateTime when(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
    Message message("m");
    QCborArray expected{0, "m"};
    // CBOR stores 0 to 23 in the head byte itself and then uses 1, 2, 4 or 8 more bytes. A
    // negative n is stored as -1 - n, so -24 is stored as 23 and still fits, while -25 is stored
    // as 24 and needs another byte.
    for (const int value : {0, 23, 24, 255, 256, 65535, 65536, -1, -24, -25, -256, -257, -65537,
                            std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        message.Add(value);
        expected.append(value);
    }
    // A qint64 carries tag 40001 even when it is as small as 5, since without the tag it would
    // read back as an int. 0xffffffff is the last value with a four-byte head and 0x100000000 the
    // first with eight.
    for (const qint64 value : {qint64(5), qint64(0xffffffff), qint64(0x100000000), -qint64(0x100000001),
                               std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()}) {
        message.Add(value);
        expected.append(tagged(40001, value));
    }
    // The float travels as a full double under tag 40002, while a plain double has no tag. The
    // text with characters outside ASCII checks that the length counts UTF-8 bytes and not
    // characters.
    message.Add(1.5f, -0.0, 1e300, true, false, "", QString("Rp 1.000 \u2713 \u00e9"), long300);
    for (const QCborValue& value :
         {tagged(40002, 1.5), QCborValue(-0.0), QCborValue(1e300), QCborValue(true), QCborValue(false),
          QCborValue(""), QCborValue(QString("Rp 1.000 \u2713 \u00e9")), QCborValue(long300)})
        expected.append(value);
    EXPECT_EQ(EncodeFrame(message).toHex(), QCborValue(expected).toCbor().toHex());

    // Inside an object a date becomes its milliseconds since the epoch under tag 40003.
    const DatabaseObject object{{"when", when}, {"list", DatabaseArray{1, "two", 3.0}}};
    const QCborMap expectedObject{{"when", tagged(40003, when.toMSecsSinceEpoch())},
                                  {"list", QCborArray{1, "two", 3.0}}};
    EXPECT_EQ(EncodeFrame(Request{300, "save", "s", object}).toHex(),
              QCborValue(QCborArray{1, 300, "save", "s", expectedObject}).toCbor().toHex());
    EXPECT_EQ(EncodeFrame(Refusal{7, "busy", "Later"}).toHex(),
              QCborValue(QCborArray{3, 7, "busy", "Later"}).toCbor().toHex());
}

TEST(Wire, RefusesWhatIsNotAWholeSoundFrame) {
    const QByteArray sound = EncodeFrame(Message("bet", 1.5));
    DatabaseObject deep;
    // This path has 41 keys, so the object nests 41 maps deep. It can be encoded, but the decoder
    // has to refuse it.
    deep.Set(QString("a.").repeated(40) + "a", 1);
    // In order: nothing at all, a missing last byte, a byte too many, 5000 lists each opened
    // inside the last, too deep an object, and an object holding NaN. Unlike a Message, an object
    // with NaN is refused while decoding.
    for (const QByteArray& bytes :
         {QByteArray(), sound.chopped(1), sound + '\0', QByteArray(5000, '\x81'), EncodeFrame(Reply{1, deep}),
          EncodeFrame(Reply{1, {{"Chips", std::nan("")}}})})
        EXPECT_THROW(DecodeFrame(bytes), MalformedMessage) << bytes.toHex().left(40).toStdString();
}

TEST(Wire, ReadsAMessageInAnySoundCborAndRefusesTheRest) {
    const auto frame = [](const QCborValue& value, QCborValue::EncodingOptions options = {}) {
        return QCborValue(QCborArray{0, "m", value}).toCbor(options);
    };
    const auto tagged = [](quint64 tag, const QCborValue& value) { return QCborValue(QCborTag(tag), value); };
    // An empty text means that the frame must be refused. It cannot be mistaken for a result,
    // because the text of a decoded message holds at least its name and brackets. The type follows
    // the tag and not the width: 1.5 written as a half or single float is still a double.
    const std::vector<std::pair<QByteArray, QString>> cases{
        {frame(std::numeric_limits<int>::min()), "m(-2147483648)"},
        {frame(qint64(std::numeric_limits<int>::max()) + 1), ""},
        {frame(tagged(40001, std::numeric_limits<qint64>::min())), "m(-9223372036854775808L)"},
        {frame(tagged(40001, "x")), ""},
        {frame(tagged(40002, 2.5)), "m(2.5f)"},
        {frame(tagged(40002, 2.5), QCborValue::UseFloat), "m(2.5f)"},
        {frame(1.5, QCborValue::UseFloat), "m(1.5d)"},
        {frame(1.5, QCborValue::UseFloat16), "m(1.5d)"},
        {frame(QString::fromUtf8("caf\u00e9")), QString::fromUtf8("m(\"caf\u00e9\")")},
        {frame(QCborArray{1}), ""},
        {frame(QCborValue(nullptr)), ""},
        {frame(tagged(7, 1)), ""},
        // A text in pieces, a list of unstated length, and one shorter than it says.
        {QByteArray::fromHex("8300616d7f61616162ff"), R"(m("ab"))"},
        {QByteArray::fromHex("9f00616d01ff"), "m(1)"},
        {QByteArray::fromHex("8500616d01"), ""},
    };
    for (const auto& [bytes, expected] : cases) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        if (expected.isEmpty())
            EXPECT_THROW(DecodeFrame(bytes), MalformedMessage);
        else
            EXPECT_EQ(std::get<Message>(DecodeFrame(bytes)).ToString(), expected);
    }
}

// A negative number's head counts down from -1, so each length of head and each end of a range is a place
// where the plain reader could be one off. Each value is read as our writer writes it and as a general writer
// does; one past the end of its range is refused, not wrapped round.
TEST(Wire, ReadsNegativeIntegersAtEveryLengthOfHead) {
    constexpr int Least = std::numeric_limits<int>::min();
    constexpr qint64 LeastLong = std::numeric_limits<qint64>::min();
    std::vector<Message> messages;
    // -1 - n gives the stored numbers 0, 23, 24, 255, 256, 65535, 65536 and the two greatest for
    // an int, so both sides of each change in head length are read.
    for (const int value : {-1, -24, -25, -256, -257, -65536, -65537, Least + 1, Least})
        messages.emplace_back("m", value);
    for (const qint64 value :
         {qint64(-1), -qint64(0x100000000), -qint64(0x100000001), LeastLong + 1, LeastLong})
        messages.emplace_back("m", value);
    for (const Message& message : messages) {
        SCOPED_TRACE(message.ToString().toStdString());
        EXPECT_EQ(OverTheWire(message).ToString(), message.ToString());
        // The general writer needs the tag added by hand for a qint64; without it the number would
        // come back as an int, or be refused as too large for one.
        const QCborValue value = std::holds_alternative<int>(message.Values()[0])
                                     ? QCborValue(std::get<int>(message.Values()[0]))
                                     : QCborValue(QCborTag(40001), std::get<qint64>(message.Values()[0]));
        EXPECT_EQ(std::get<Message>(DecodeFrame(QCborValue(QCborArray{0, "m", value}).toCbor())).ToString(),
                  message.ToString());
    }
    // An int one below the least, and a tagged number one below the least that a qint64 holds, which a
    // general writer cannot write.
    for (const QByteArray& bytes : {QCborValue(QCborArray{0, "m", qint64(Least) - 1}).toCbor(),
                                    QByteArray::fromHex("8300616dd99c413b8000000000000000")})
        EXPECT_THROW(DecodeFrame(bytes), MalformedMessage) << bytes.toHex().toStdString();
}

TEST(Wire, SurvivesDamagedFrames) {
    const QByteArray message =
        EncodeFrame(Message("mix", 300, qint64(-70000), 2.5f, 1e300, "seventy", false));
    // The loop stops before the full size, as the whole frame is sound. Each shorter piece, the
    // empty one included, must be refused.
    for (qsizetype size = 0; size < message.size(); ++size)
        EXPECT_THROW(DecodeFrame(message.left(size)), MalformedMessage) << size;

    // The fixed seed makes the damage the same on every run. Both frames draw from this one
    // generator, so changing the first changes the damage done to the second.
    core::Random random(1);
    const QByteArray request =
        EncodeFrame(Request{1, "save", "s", {{"a.b", DatabaseArray{1.5, "x", qint64(2)}}}});
    for (const auto& [sound, leastRefused] : {std::pair{request, 2500}, std::pair{message, 1500}}) {
        int refused = 0;
        for (int round = 0; round < 5000; ++round) {
            QByteArray bytes = sound;
            // The new byte may equal the old one or merely alter a letter or a number, which
            // leaves the frame sound. That is why refusals are counted against a floor and not
            // expected each time.
            bytes[random.Int(0, static_cast<int>(bytes.size()) - 1)] = static_cast<char>(random.Int(0, 255));
            try {
                // MalformedMessage is the one exception caught, so any other kind escapes and
                // fails the test.
                DecodeFrame(bytes);
            } catch (const MalformedMessage&) {
                ++refused;
            }
        }
        EXPECT_GT(refused, leastRefused);
    }
}

} // namespace
} // namespace protocol
