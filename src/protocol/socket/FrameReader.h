#pragma once

// The frames that a WebSocket's app end writes to the server, read as they arrive, in pieces of any size.
// The app masks every frame, and a message may come in several; a frame that breaks the protocol, a text
// message or one larger than the server takes are faults, after which nothing more is read.

#include <QByteArray>

#include <optional>

class QIODevice;

namespace protocol {

// What the first two bytes of a WebSocket frame say: its kind, whether it ends its message, and how its
// length is given.
namespace frame {
enum Opcode : unsigned char {
    Continuation = 0x0,
    Text = 0x1,
    Binary = 0x2,
    Close = 0x8,
    Ping = 0x9,
    Pong = 0xA,
};
inline constexpr unsigned char Final = 0x80;
// A length of these says that the next two bytes, or the next eight, give the length.
inline constexpr unsigned char ShortestLong = 126, LongerLength = 127;
} // namespace frame

class FrameReader {
public:
    explicit FrameReader(qsizetype maxMessageBytes) : maxMessageBytes(maxMessageBytes) {}

    enum class Kind { Message, Ping, Close, Fault };
    struct Frame {
        Kind kind;
        QByteArray payload;
    };

    void Append(QByteArrayView bytes);
    // Appends whatever the device has ready.
    void ReadFrom(QIODevice& device);
    // The next binary message or control frame that has arrived whole, the answers to pings among them;
    // nothing while the rest of it is still to come.
    std::optional<Frame> Next();
    // Whether part of a frame has arrived, once Next has read all that it could.
    bool Unfinished() const { return !ended && arrived.size() > consumed; }

private:
    std::optional<Frame> Fail();

    qsizetype maxMessageBytes;
    // What has arrived, of which the first `consumed` bytes have been read.
    QByteArray arrived;
    qsizetype consumed = 0;
    // The frames of a message that is still to be finished.
    std::optional<QByteArray> message;
    // After a fault or the peer's closing frame, nothing more is read.
    bool ended = false;
};

} // namespace protocol
