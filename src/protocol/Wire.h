#pragma once

// The wire format: every frame between an app and the game service is one CBOR array that begins with
// the frame's kind. Database objects are stored in the same encoding.

#include "protocol/DatabaseObject.h"
#include "protocol/Message.h"

#include <QByteArray>

namespace protocol {

// The largest frame that the service accepts from an app.
inline constexpr qsizetype MaxFrameBytes = 64 * 1024;

// A call of one of the service's operations, under the session that authentication gave.
struct Request {
    int id = 0;
    QString operation;
    QString session;
    DatabaseObject arguments;
};

struct Reply {
    int id = 0;
    DatabaseObject result;
};

struct Refusal {
    int id = 0;
    QString code;
    QString message;
};

using Frame = std::variant<Message, Request, Reply, Refusal>;

QByteArray EncodeFrame(const Frame& frame);
QByteArray EncodeObject(const DatabaseObject& object);

// These throw MalformedMessage, also for nesting without end and for an object's number that is not finite.
// A message may carry such a number: its getters refuse it, so that the message alone is dropped.
Frame DecodeFrame(const QByteArray& bytes);
DatabaseObject DecodeObject(const QByteArray& bytes);

} // namespace protocol
