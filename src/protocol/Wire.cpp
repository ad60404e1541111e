#include "protocol/Wire.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamReader>
#include <QCborStreamWriter>
#include <QCborValue>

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

// Streams the values out: building a QCborValue first would take three times as long.
class Encoder {
public:
    explicit Encoder(QByteArray& bytes) : writer(&bytes) {}

    void operator()(int value) { writer.append(value); }
    void operator()(qint64 value) { Tagged(Int64Tag, value); }
    void operator()(float value) { Tagged(FloatTag, static_cast<double>(value)); }
    void operator()(double value) { writer.append(value); }
    void operator()(bool value) { writer.append(value); }
    void operator()(const QString& value) { writer.append(value); }
    void operator()(const QDateTime& value) { Tagged(DateTimeTag, value.toMSecsSinceEpoch()); }

    void operator()(const DatabaseObject& object) {
        writer.startMap(object.Count());
        for (int index = 0; index < object.Count(); ++index) {
            writer.append(object.Properties()[index]);
            std::visit(*this, object.Values()[index].Data());
        }
        writer.endMap();
    }
    void operator()(const DatabaseArray& elements) {
        writer.startArray(elements.size());
        for (const DatabaseValue& element : elements)
            std::visit(*this, element.Data());
        writer.endArray();
    }
    void operator()(const Message& message) {
        writer.startArray(2 + message.Count());
        (*this)(MessageKind);
        (*this)(message.Type());
        for (const Value& value : message.Values())
            std::visit(*this, value);
        writer.endArray();
    }
    void operator()(const Request& request) {
        Array(RequestKind, request.id, request.operation, request.session, request.arguments);
    }
    void operator()(const Reply& reply) { Array(ReplyKind, reply.id, reply.result); }
    void operator()(const Refusal& refusal) { Array(RefusalKind, refusal.id, refusal.code, refusal.message); }

private:
    void Tagged(QCborTag tag, auto value) {
        writer.append(tag);
        writer.append(value);
    }
    void Array(const auto&... elements) {
        writer.startArray(sizeof...(elements));
        ((*this)(elements), ...);
        writer.endArray();
    }

    QCborStreamWriter writer;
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
