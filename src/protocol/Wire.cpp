#include "protocol/Wire.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamReader>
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

struct Encoder {
    QCborValue operator()(int value) const { return value; }
    QCborValue operator()(qint64 value) const { return {Int64Tag, value}; }
    QCborValue operator()(float value) const { return {FloatTag, static_cast<double>(value)}; }
    QCborValue operator()(double value) const { return value; }
    QCborValue operator()(bool value) const { return value; }
    QCborValue operator()(const QString& value) const { return value; }
    QCborValue operator()(const QDateTime& value) const { return {DateTimeTag, value.toMSecsSinceEpoch()}; }

    QCborValue operator()(const DatabaseObject& object) const {
        QCborMap map;
        for (const QString& name : object.Properties())
            map.insert(name, std::visit(*this, object.Find(name)->Data()));
        return map;
    }

    QCborValue operator()(const DatabaseArray& elements) const {
        QCborArray array;
        for (const DatabaseValue& element : elements)
            array.append(std::visit(*this, element.Data()));
        return array;
    }

    QCborValue operator()(const Message& message) const {
        QCborArray array{MessageKind, message.Type()};
        for (const Value& value : message.Values())
            array.append(std::visit(*this, value));
        return array;
    }

    QCborValue operator()(const Request& request) const {
        return QCborArray{RequestKind, request.id, request.operation, request.session,
                          (*this)(request.arguments)};
    }
    QCborValue operator()(const Reply& reply) const {
        return QCborArray{ReplyKind, reply.id, (*this)(reply.result)};
    }
    QCborValue operator()(const Refusal& refusal) const {
        return QCborArray{RefusalKind, refusal.id, refusal.code, refusal.message};
    }
};

qint64 ReadInt64(const QCborValue& value) {
    Require(value.isInteger(), "integer");
    return value.toInteger();
}

int ReadInt(const QCborValue& value) {
    Require(std::in_range<int>(ReadInt64(value)), "integer");
    return static_cast<int>(value.toInteger());
}

double ReadReal(const QCborValue& value, double limit = std::numeric_limits<double>::max()) {
    Require(value.isDouble() && std::abs(value.toDouble()) <= limit, "number");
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
    return ReadScalar<DatabaseValue>(value);
}

Message ReadMessage(const QCborArray& frame) {
    Message message(ReadText(frame[1]));
    for (qsizetype index = 2; index < frame.size(); ++index) {
        const QCborValue value = frame[index];
        if (value.tag() == FloatTag)
            message.Add(static_cast<float>(ReadReal(value.taggedValue(), std::numeric_limits<float>::max())));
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
    return std::visit(Encoder{}, frame).toCbor();
}

QByteArray EncodeObject(const DatabaseObject& object) {
    return Encoder{}(object).toCbor();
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
