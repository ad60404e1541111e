/*
 * Takes masked WebSocket frames out of a growing buffer and joins the pieces of a message. Append
 * and ReadFrom add bytes at its end; Next is then called until it returns nothing, and moves
 * `consumed` on only past whole frames. That last call cuts off what was read, so a partial frame
 * waits at the front for more bytes. A fault or a closing frame sets `ended`, and later bytes are
 * dropped.
 */
#include "protocol/socket/FrameReader.h"

#include <QIODevice>

#include <algorithm>

namespace protocol {
namespace {

using namespace frame;

constexpr unsigned char Reserved = 0x70;
constexpr unsigned char OpcodeBits = 0x0F;
constexpr unsigned char ControlBit = 0x08;
constexpr unsigned char Masked = 0x80;
constexpr unsigned char LengthBits = 0x7F;
constexpr qsizetype MaskBytes = 4;
constexpr quint64 LongestControl = 125;

quint64 BigEndian(const unsigned char* bytes, int count) {
    quint64 value = 0;
    for (int index = 0; index < count; ++index)
        value = value << 8 | bytes[index];
    return value;
}

} // namespace

void FrameReader::Append(QByteArrayView bytes) {
    if (!ended)
        arrived.append(bytes);
}

void FrameReader::ReadFrom(QIODevice& device) {
    const qint64 available = device.bytesAvailable();
    if (ended || available <= 0)
        return;
    const qsizetype at = arrived.size();
    arrived.resize(at + qsizetype(available));
    const qint64 read = device.read(arrived.data() + at, available);
    // A failed read returns -1, which counts as 0 here, so the buffer goes back to its former
    // length.
    arrived.resize(at + qsizetype(std::max<qint64>(read, 0)));
}

// Reports the fault once; with `ended` set, later calls of Next return nothing.
std::optional<FrameReader::Frame> FrameReader::Fail() {
    ended = true;
    arrived = {};
    message.reset();
    return Frame{Kind::Fault, {}};
}

std::optional<FrameReader::Frame> FrameReader::Next() {
    while (!ended) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(arrived.constData()) + consumed;
        const qsizetype available = arrived.size() - consumed;
        if (available < 2)
            break;
        const bool final = bytes[0] & Final;
        const unsigned char opcode = bytes[0] & OpcodeBits;
        const bool control = opcode & ControlBit;
        if ((bytes[0] & Reserved) || !(bytes[1] & Masked))
            return Fail();
        qsizetype header = 2;
        quint64 length = bytes[1] & LengthBits;
        if (length == ShortestLong || length == LongerLength) {
            const int count = length == ShortestLong ? 2 : 8;
            if (available < header + count)
                break;
            length = BigEndian(bytes + header, count);
            header += count;
        }
        const quint64 sofar = message ? quint64(message->size()) : 0;
        if ((opcode > Binary && opcode < Close) || opcode > Pong)
            return Fail();
        // A message's frames share one limit: with 60000 of 65536 bytes held, the next may bring
        // 5536. Earlier frames passed this test, so the subtraction cannot wrap. Testing before
        // the payload is awaited refuses an oversized frame by its header.
        if (control ? !final || length > LongestControl : length > quint64(maxMessageBytes) - sofar)
            return Fail();
        if (available < header + MaskBytes || quint64(available - header - MaskBytes) < length)
            break;
        const unsigned char* mask = bytes + header;
        QByteArray payload(qsizetype(length), Qt::Uninitialized);
        const unsigned char* from = mask + MaskBytes;
        char* to = payload.data();
        // The four mask bytes repeat, so payload byte 5 is combined with mask[1].
        for (qsizetype index = 0; index < payload.size(); ++index)
            to[index] = char(from[index] ^ mask[index % MaskBytes]);
        // Counted before the switch, as several cases return from inside it.
        consumed += header + MaskBytes + payload.size();

        switch (opcode) {
        case Close: ended = true; return Frame{Kind::Close, std::move(payload)};
        case Ping: return Frame{Kind::Ping, std::move(payload)};
        // Control frames may come between the pieces of a message, which stays as it is.
        case Pong: continue;
        case Text: return Fail();
        case Binary:
            if (message)
                return Fail();
            message = std::move(payload);
            break;
        // Only a continuation gets here, and it needs a message already begun.
        default:
            if (!message)
                return Fail();
            message->append(payload);
        }
        if (final)
            return Frame{Kind::Message, *std::exchange(message, std::nullopt)};
    }
    // What has been read goes, and the room it took stays for what comes next.
    if (consumed > 0) {
        arrived.remove(0, consumed);
        consumed = 0;
    }
    return std::nullopt;
}

} // namespace protocol
