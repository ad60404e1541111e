#include "protocol/Wire.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamReader>
#include <QCborValue>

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
// as a stream writer would, without the device and the call per item that one costs.
class Encoder {
public:
    explicit Encoder(QByteArray& bytes) : bytes(bytes) { bytes.reserve(128); }

    void operator()(int value) { Integer(value); }
    void operator()(qint64 value) { Tagged(Int64Tag, value); }
    void operator()(float value) { Tagged(FloatTag, static_cast<double>(value)); }
    void operator()(double value) {
        bytes.append(char(0xfb));
        Big(std::bit_cast<quint64>(value), 8);
    }
    void operator()(bool value) { bytes.append(char(value ? 0xf5 : 0xf4)); }
    void operator()(const QString& value) {
        const QByteArray text = value.toUtf8();
        Head(TextMajor, quint64(text.size()));
        bytes.append(text);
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

private:
    enum Major : quint8 {
        UnsignedMajor = 0,
        NegativeMajor = 1,
        TextMajor = 3,
        ArrayMajor = 4,
        MapMajor = 5,
        TagMajor = 6
    };

    void Big(quint64 value, int size) {
        for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
            bytes.append(char((value >> shift) & 0xff));
    }
    void Head(Major major, quint64 argument) {
        const auto first = [&](int low) { bytes.append(char((major << 5) | low)); };
        if (argument < 24)
            first(int(argument));
        else if (argument <= 0xff) {
            first(24);
            Big(argument, 1);
        } else if (argument <= 0xffff) {
            first(25);
            Big(argument, 2);
        } else if (argument <= 0xffffffff) {
            first(26);
            Big(argument, 4);
        } else {
            first(27);
            Big(argument, 8);
        }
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

    QByteArray& bytes;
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
    QByteArray bytes;
    std::visit(Encoder(bytes), frame);
    return bytes;
}

QByteArray EncodeObject(const DatabaseObject& object) {
    QByteArray bytes;
    Encoder{bytes}(object);
    return bytes;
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
