/*
 * Turns frames and database objects into CBOR bytes and back. Encoding is one pass of an Encoder,
 * whose overloads call each other for nested values until the finished bytes are taken. Decoding a
 * frame first tries a reader that walks the bytes and knows plain messages alone; when that yields
 * nothing, the same bytes are parsed into a tree of CBOR values and read from the start, so the
 * first reader may give up at any point. The tree's readers check each value through Require,
 * which throws MalformedMessage. Both directions share the kinds and tags below, so a change to
 * one must suit both.
 */
#include "protocol/Wire.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamReader>
#include <QCborValue>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

namespace protocol {
namespace {

// Counted from an outermost object at depth 0, whose properties are at depth 1: a value at depth
// 16 is read and one at 17 refused.
constexpr int MaxDepth = 16;
constexpr int MaxProperties = 4096;

// CBOR has one integer and one real type; these tags keep ours apart.
constexpr auto Int64Tag = QCborTag(40001);
// A float travels as a tagged double, which holds it exactly, so narrowing it again gives the same
// float.
constexpr auto FloatTag = QCborTag(40002);
constexpr auto DateTimeTag = QCborTag(40003);

// These numbers go on the wire as the first element of a frame, so their order is part of the
// format.
enum Kind { MessageKind, RequestKind, ReplyKind, RefusalKind };

// CBOR's major types, the top three bits of an item's first byte, and the simple values among its low bits.
enum Major : quint8 {
    UnsignedMajor,
    NegativeMajor,
    BytesMajor,
    TextMajor,
    ArrayMajor,
    MapMajor,
    TagMajor,
    SimpleMajor
};
constexpr quint8 FalseSimple = 20, TrueSimple = 21, SingleSimple = 26, DoubleSimple = 27;

// The major type takes the top three bits: a map of two entries starts with 5 << 5 | 2, which is
// 0xA2.
constexpr char FirstByte(Major major, quint8 low) {
    return char(major << 5 | low);
}

void Require(bool condition, const char* what) {
    if (!condition)
        throw MalformedMessage(QString("unreadable %1").arg(what));
}

// Writes CBOR straight into the frame, each item in its shortest head and every container with its count,
// as a stream writer would, without the device and the call per item that one costs. The bytes go through a
// cursor into room made ahead, doubled when it runs out, and the frame is cut to what was written at the end.
class Encoder {
public:
    void operator()(int value) { Integer(value); }
    void operator()(qint64 value) { Tagged(Int64Tag, value); }
    void operator()(float value) { Tagged(FloatTag, static_cast<double>(value)); }
    // The bit pattern goes out whole in nine bytes, so infinities and NaN survive the trip.
    void operator()(double value) {
        char* at = Room(9);
        *at = FirstByte(SimpleMajor, DoubleSimple);
        Big(at + 1, std::bit_cast<quint64>(value), 8);
    }
    void operator()(bool value) { *Room(1) = FirstByte(SimpleMajor, value ? TrueSimple : FalseSimple); }
    void operator()(const QString& value) {
        // Most texts are plain ASCII, whose UTF-8 is one byte a character: those are copied as they are.
        const QChar* text = value.constData();
        const qsizetype size = value.size();
        if (std::all_of(text, text + size, [](QChar unit) { return unit.unicode() < 0x80; })) {
            Head(TextMajor, quint64(size));
            std::transform(text, text + size, Room(size), [](QChar unit) { return char(unit.unicode()); });
            return;
        }
        // The head counts UTF-8 bytes, not characters: a lone é is one QChar but has a length of 2
        // here.
        const QByteArray utf8 = value.toUtf8();
        Head(TextMajor, quint64(utf8.size()));
        std::copy(utf8.begin(), utf8.end(), Room(utf8.size()));
    }
    // Only the instant is kept, in milliseconds; the time zone is lost, and reading gives the time
    // in UTC.
    void operator()(const QDateTime& value) { Tagged(DateTimeTag, value.toMSecsSinceEpoch()); }

    void operator()(const DatabaseObject& object) {
        Head(MapMajor, quint64(object.Count()));
        for (int index = 0; index < object.Count(); ++index) {
            (*this)(object.Properties()[index]);
            std::visit(*this, object.Values()[index].Data());
        }
    }
    void operator()(const DatabaseArray& elements) {
        Head(ArrayMajor, quint64(elements.size()));
        for (const DatabaseValue& element : elements)
            std::visit(*this, element.Data());
    }
    void operator()(const Message& message) {
        // The two extra elements are the kind and the type, so a message with three values is an
        // array of five.
        Head(ArrayMajor, quint64(2 + message.Count()));
        (*this)(MessageKind);
        (*this)(message.Type());
        for (const Value& value : message.Values())
            std::visit(*this, value);
    }
    void operator()(const Request& request) {
        Array(RequestKind, request.id, request.operation, request.session, request.arguments);
    }
    void operator()(const Reply& reply) { Array(ReplyKind, reply.id, reply.result); }
    void operator()(const Refusal& refusal) { Array(RefusalKind, refusal.id, refusal.code, refusal.message); }

    // Cuts off the spare room and gives the buffer away, so it must be the last call on an
    // encoder.
    QByteArray Take() {
        bytes.truncate(used);
        return std::move(bytes);
    }

private:
    static constexpr qsizetype FirstRoom = 128;

    // Where the next `size` bytes go.
    char* Room(qsizetype size) {
        if (used + size > bytes.size()) {
            // With 100 of 128 bytes used, 50 more double the buffer to 256, while 1000 more make
            // it 1100 at once. Resizing may move the bytes, so base is taken anew, and a pointer
            // from an earlier call must not be used after this.
            bytes.resize(std::max({FirstRoom, 2 * bytes.size(), used + size}));
            base = bytes.data();
        }
        // The exchange moves the cursor on and yields its old place, where the caller must fill
        // all the bytes it asked for.
        return base + std::exchange(used, used + size);
    }
    // Writes the highest byte first, as CBOR wants; a size of 0 writes nothing.
    static void Big(char* at, quint64 value, int size) {
        for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
            *at++ = char((value >> shift) & 0xff);
    }
    void Head(Major major, quint64 argument) {
        const auto first = [&](int low, int size) {
            char* at = Room(1 + size);
            *at = FirstByte(major, quint8(low));
            Big(at + 1, argument, size);
        };
        // A small argument sits in the first byte itself; otherwise 24 to 27 there announce 1, 2,
        // 4 or 8 bytes. So 300 gives 25 and then 0x01 0x2C.
        if (argument < 24)
            first(int(argument), 0);
        else if (argument <= 0xff)
            first(24, 1);
        else if (argument <= 0xffff)
            first(25, 2);
        else if (argument <= 0xffffffff)
            first(26, 4);
        else
            first(27, 8);
    }
    void Integer(qint64 value) {
        if (value >= 0)
            Head(UnsignedMajor, quint64(value));
        else
            Head(NegativeMajor, quint64(-1 - value));
    }
    void Tagged(QCborTag tag, qint64 value) {
        Head(TagMajor, quint64(tag));
        Integer(value);
    }
    void Tagged(QCborTag tag, double value) {
        Head(TagMajor, quint64(tag));
        (*this)(value);
    }
    // The count is taken from the arguments themselves, and the comma fold writes them from left
    // to right, which is the order that DecodeFrame indexes.
    void Array(const auto&... elements) {
        Head(ArrayMajor, sizeof...(elements));
        ((*this)(elements), ...);
    }

    QByteArray bytes;
    char* base = nullptr;
    qsizetype used = 0;
};

qint64 ReadInt64(const QCborValue& value) {
    Require(value.isInteger(), "integer");
    return value.toInteger();
}

int ReadInt(const QCborValue& value) {
    // A number outside an int's range throws instead of being cut down to some other value.
    Require(std::in_range<int>(ReadInt64(value)), "integer");
    return static_cast<int>(value.toInteger());
}

double ReadReal(const QCborValue& value) {
    Require(value.isDouble(), "number");
    return value.toDouble();
}

QString ReadText(const QCborValue& value) {
    Require(value.isString(), "text");
    return value.toString();
}

// The types that messages and database objects have in common.
template <class Result>
Result ReadScalar(const QCborValue& value) {
    // An untagged integer must fit an int, as a qint64 comes under its tag. Whatever matches no
    // case, such as null, a byte string or an unknown tag, ends in ReadText, which throws.
    if (value.isInteger())
        return ReadInt(value);
    if (value.isDouble())
        return ReadReal(value);
    if (value.isBool())
        return value.toBool();
    if (value.tag() == Int64Tag)
        return ReadInt64(value.taggedValue());
    return ReadText(value);
}

// Declared ahead because objects and values read each other in turn.
DatabaseValue ReadValue(const QCborValue& value, int depth);

DatabaseObject ReadObject(const QCborValue& value, int depth = 0) {
    const QCborMap map = value.toMap();
    // Something other than a map converts to an empty one, so isMap is what tells it from an
    // object without properties.
    Require(value.isMap() && map.size() <= MaxProperties, "object");
    DatabaseObject object;
    for (const auto& [key, property] : map) {
        const QString name = ReadText(key);
        Require(!name.contains('.'), "property name");
        object.Set(name, ReadValue(property, depth + 1));
    }
    object.MarkStored({}, {}, 0);
    return object;
}

DatabaseValue ReadValue(const QCborValue& value, int depth) {
    // Checked before going any deeper, which bounds the recursion through objects and arrays.
    Require(depth <= MaxDepth, "nesting");
    if (value.isMap())
        return ReadObject(value, depth);
    if (value.isArray()) {
        DatabaseArray array;
        for (const QCborValue element : value.toArray())
            array.append(ReadValue(element, depth + 1));
        return array;
    }
    if (value.tag() == DateTimeTag)
        return QDateTime::fromMSecsSinceEpoch(ReadInt64(value.taggedValue()), Qt::UTC);
    Require(std::isfinite(value.toDouble()), "number");
    return ReadScalar<DatabaseValue>(value);
}

Message ReadMessage(const QCborArray& frame) {
    Message message(ReadText(frame[1]));
    for (qsizetype index = 2; index < frame.size(); ++index) {
        const QCborValue value = frame[index];
        // This tag has to be caught first, since ReadScalar would take the value for a text and
        // throw. The number is not tested for being finite.
        if (value.tag() == FloatTag)
            message.Add(static_cast<float>(ReadReal(value.taggedValue())));
        else
            message.Add(ReadScalar<Value>(value));
    }
    return message;
}

// Reads the frame of a plain message straight from its bytes, the way the encoder writes them, with no
// reader object and no tree of values on the way: the service reads one for each move that a player makes.
// Anything else, and whatever a message does not plainly hold (pieces of unstated length, texts beyond ASCII,
// half-size floats, numbers beyond an int's or a qint64's range), is left to the reading of the whole value,
// which refuses it or reads it as it always has.
class PlainMessageReader {
public:
    // Keeps pointers into the caller's bytes, which must outlive the reader.
    explicit PlainMessageReader(const QByteArray& bytes)
        : at(reinterpret_cast<const quint8*>(bytes.constData())), end(at + bytes.size()) {}

    // An empty result means that the frame is not plain, not that it is bad; a half-filled message
    // is dropped with it.
    std::optional<Message> Read() {
        quint64 count = 0, kind = 0;
        if (!Head(ArrayMajor, count) || count < 2 || !Head(UnsignedMajor, kind) || kind != MessageKind)
            return std::nullopt;
        std::optional<QString> type = Text();
        if (!type)
            return std::nullopt;
        Message message(std::move(*type));
        // The count is the sender's claim, so the room is also bounded by the bytes left, as each
        // value takes at least one. A frame of 20 bytes that claims a billion values reserves
        // fewer than 20 places.
        message.Values().reserve(std::size_t(std::min<quint64>(count - 2, quint64(end - at))));
        for (quint64 index = 2; index < count; ++index)
            if (!Value(message))
                return std::nullopt;
        // Bytes after the last value send the frame to Parse, which refuses them.
        if (at != end)
            return std::nullopt;
        return message;
    }

private:
    // The next head, which must be of this major type with a stated argument.
    bool Head(Major major, quint64& argument) {
        if (at == end || *at >> 5 != major)
            return false;
        return Argument(argument);
    }
    // The caller has made sure that a byte is there. Its low bits hold the argument or, from 24 to
    // 27, its size: 25 gives 1 << 1, two bytes. Higher ones state no length.
    bool Argument(quint64& argument) {
        const quint8 low = *at++ & 0x1f;
        if (low < 24) {
            argument = low;
            return true;
        }
        if (low > 27)
            return false;
        const int size = 1 << (low - 24);
        if (end - at < size)
            return false;
        argument = 0;
        for (int byte = 0; byte < size; ++byte)
            argument = argument << 8 | *at++;
        return true;
    }
    std::optional<QString> Text() {
        quint64 size = 0;
        // The size is compared with what is left before the cursor moves, so no claimed length can
        // carry it past the end.
        if (!Head(TextMajor, size) || size > quint64(end - at))
            return std::nullopt;
        const auto* const first = at;
        at += size;
        if (!std::all_of(first, at, [](quint8 byte) { return byte < 0x80; }))
            return std::nullopt;
        return QString::fromLatin1(reinterpret_cast<const char*>(first), qsizetype(size));
    }
    // An integer that is no further than `bound` from zero.
    std::optional<qint64> Integer(quint64 bound) {
        if (at == end)
            return std::nullopt;
        const bool negative = *at >> 5 == NegativeMajor;
        quint64 argument = 0;
        // For an int the bound is 2147483647, so this reads from -2147483647 to 2147483646; the
        // two outermost values go to the slower reading, which accepts them. Any other major type
        // fails in Head.
        if (!Head(negative ? NegativeMajor : UnsignedMajor, argument) || argument >= bound)
            return std::nullopt;
        return negative ? -1 - qint64(argument) : qint64(argument);
    }
    std::optional<double> Real(quint8 low) {
        quint64 bits = 0;
        // The low bits 26 and 27 also mean 4 and 8 bytes to Argument, which therefore fetches the
        // float's or double's bits unchanged.
        if (at == end || *at != quint8(FirstByte(SimpleMajor, low)) || !Argument(bits))
            return std::nullopt;
        return low == DoubleSimple ? std::bit_cast<double>(bits)
                                   : double(std::bit_cast<float>(quint32(bits)));
    }
    bool Value(Message& message) {
        if (at == end)
            return false;
        // Looks at the first byte without stepping over it, as the readers below check it again.
        const quint8 low = *at & 0x1f;
        switch (*at >> 5) {
        case UnsignedMajor:
        case NegativeMajor: {
            const auto value = Integer(quint64(std::numeric_limits<int>::max()));
            if (value)
                message.Add(int(*value));
            return value.has_value();
        }
        case TextMajor: {
            const auto text = Text();
            if (text)
                message.Add(*text);
            return text.has_value();
        }
        case TagMajor: {
            quint64 tag = 0;
            if (!Head(TagMajor, tag))
                return false;
            if (tag == quint64(FloatTag)) {
                const auto value = Real(DoubleSimple);
                if (value)
                    message.Add(static_cast<float>(*value));
                return value.has_value();
            }
            if (tag == quint64(Int64Tag)) {
                const auto value = Integer(quint64(std::numeric_limits<qint64>::max()));
                if (value)
                    message.Add(*value);
                return value.has_value();
            }
            return false;
        }
        case SimpleMajor:
            if (low == FalseSimple || low == TrueSimple) {
                // A bool is this one byte and has no argument to read.
                ++at;
                message.Add(low == TrueSimple);
                return true;
            }
            if (low == SingleSimple || low == DoubleSimple) {
                const auto value = Real(low);
                if (value)
                    message.Add(*value);
                return value.has_value();
            }
            return false;
        default: return false;
        }
    }

    const quint8* at;
    const quint8* end;
};

QCborValue Parse(const QByteArray& bytes) {
    QCborStreamReader reader(bytes);
    const QCborValue value = QCborValue::fromCbor(reader);
    // Parsing stops after one complete item, so the offset shows whether anything follows it.
    Require(reader.lastError() == QCborError::NoError && reader.currentOffset() == bytes.size(), "encoding");
    return value;
}

} // namespace

QByteArray EncodeFrame(const Frame& frame) {
    Encoder encoder;
    std::visit([&](const auto& kind) { encoder(kind); }, frame);
    return encoder.Take();
}

QByteArray EncodeObject(const DatabaseObject& object) {
    Encoder encoder;
    encoder(object);
    return encoder.Take();
}

Frame DecodeFrame(const QByteArray& bytes) {
    if (std::optional<Message> message = PlainMessageReader(bytes).Read())
        return std::move(*message);
    // Anything but an array becomes an empty one. An element that is absent reads as undefined,
    // which ReadInt, ReadText and ReadObject refuse, so a frame that is too short throws.
    const QCborArray frame = Parse(bytes).toArray();
    switch (ReadInt(frame[0])) {
    case MessageKind: return ReadMessage(frame);
    case RequestKind:
        return Request{ReadInt(frame[1]), ReadText(frame[2]), ReadText(frame[3]), ReadObject(frame[4])};
    case ReplyKind: return Reply{ReadInt(frame[1]), ReadObject(frame[2])};
    case RefusalKind: return Refusal{ReadInt(frame[1]), ReadText(frame[2]), ReadText(frame[3])};
    default: throw MalformedMessage("unknown kind of frame");
    }
}

DatabaseObject DecodeObject(const QByteArray& bytes) {
    return ReadObject(Parse(bytes));
}

} // namespace protocol
