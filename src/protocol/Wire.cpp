#include "protocol/Wire.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamReader>
#include <QCborValue>

#include <algorithm>
#include <bit>
#include <cmath>

namespace protocol {
namespace {

constexpr int MaxDepth = 16;
constexpr int MaxProperties = 4096;

// CBOR has one integer and one real type; these tags keep ours apart.
constexpr auto Int64Tag = QCborTag(40001);
constexpr auto FloatTag = QCborTag(40002);
constexpr auto DateTimeTag = QCborTag(40003);

enum Kind { MessageKind, RequestKind, ReplyKind, RefusalKind };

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
    void operator()(double value) {
        char* at = Room(9);
        *at = char(0xfb);
        Big(at + 1, std::bit_cast<quint64>(value), 8);
    }
    void operator()(bool value) { *Room(1) = char(value ? 0xf5 : 0xf4); }
    void operator()(const QString& value) {
        // Most texts are plain ASCII, whose UTF-8 is one byte a character: those are copied as they are.
        const QChar* text = value.constData();
        const qsizetype size = value.size();
        if (std::all_of(text, text + size, [](QChar unit) { return unit.unicode() < 0x80; })) {
            Head(TextMajor, quint64(size));
            std::transform(text, text + size, Room(size), [](QChar unit) { return char(unit.unicode()); });
            return;
        }
        const QByteArray utf8 = value.toUtf8();
        Head(TextMajor, quint64(utf8.size()));
        std::copy(utf8.begin(), utf8.end(), Room(utf8.size()));
    }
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

    QByteArray Take() {
        bytes.truncate(used);
        return std::move(bytes);
    }

private:
    enum Major : quint8 {
        UnsignedMajor = 0,
        NegativeMajor = 1,
        TextMajor = 3,
        ArrayMajor = 4,
        MapMajor = 5,
        TagMajor = 6
    };

    static constexpr qsizetype FirstRoom = 128;

    // Where the next `size` bytes go.
    char* Room(qsizetype size) {
        if (used + size > bytes.size()) {
            bytes.resize(std::max({FirstRoom, 2 * bytes.size(), used + size}));
            base = bytes.data();
        }
        return base + std::exchange(used, used + size);
    }
    static void Big(char* at, quint64 value, int size) {
        for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
            *at++ = char((value >> shift) & 0xff);
    }
    void Head(Major major, quint64 argument) {
        const auto first = [&](int low, int size) {
            char* at = Room(1 + size);
            *at = char((major << 5) | low);
            Big(at + 1, argument, size);
        };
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

DatabaseValue ReadValue(const QCborValue& value, int depth);

DatabaseObject ReadObject(const QCborValue& value, int depth = 0) {
    const QCborMap map = value.toMap();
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
        if (value.tag() == FloatTag)
            message.Add(static_cast<float>(ReadReal(value.taggedValue())));
        else
            message.Add(ReadScalar<Value>(value));
    }
    return message;
}

QCborValue Parse(const QByteArray& bytes) {
    QCborStreamReader reader(bytes);
    const QCborValue value = QCborValue::fromCbor(reader);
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
