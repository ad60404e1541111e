/*
 * Feeds hand-made WebSocket frames to the reader and checks what comes out: whole messages, pings,
 * closings or a fault. Read does most of the work for valid input, as it runs the same bytes
 * through two readers, one given everything at once and one a byte at a time, and expects the same
 * result. The faulty input is checked frame by frame, since what the reader does after the fault
 * matters as well.
 */
#include "protocol/socket/FrameReader.h"
#include "support/Printers.h"
#include "support/WebSocketFrames.h"

#include <QBuffer>

namespace protocol {
namespace {

using Kind = FrameReader::Kind;
using Heard = std::vector<std::pair<Kind, QByteArray>>;

// The largest payload that the readers here accept, counted over a whole message and not only over
// one frame.
constexpr qsizetype Limit = 1000;

using namespace frame;

QByteArray Frame(unsigned char opcode, const QByteArray& payload, bool final = true, bool longest = false) {
    return support::MaskedFrame(opcode, payload, final, longest);
}

// Next gives nothing when no complete frame is waiting, which ends the loop. The reader keeps a
// part of a frame for the next Append.
std::vector<FrameReader::Frame> ReadAll(FrameReader& reader) {
    std::vector<FrameReader::Frame> read;
    while (auto frame = reader.Next())
        read.push_back(*frame);
    return read;
}

// The kinds and payloads read from these bytes, given all at once and given a byte at a time.
Heard Read(const QByteArray& bytes) {
    Heard whole, piecemeal;
    FrameReader atOnce(Limit), byBytes(Limit);
    atOnce.Append(bytes);
    for (const auto& frame : ReadAll(atOnce))
        whole.emplace_back(frame.kind, frame.payload);
    // Draining after every byte shows that a frame cut at any point, even within its header, is
    // neither lost nor read too early.
    for (const char byte : bytes) {
        byBytes.Append(QByteArrayView(&byte, 1));
        for (const auto& frame : ReadAll(byBytes))
            piecemeal.emplace_back(frame.kind, frame.payload);
    }
    // As the two lists have to agree, a caller that compares the returned one has checked both
    // ways of arriving.
    EXPECT_EQ(whole, piecemeal);
    return whole;
}

TEST(FrameReader, ReadsMessagesWholeHoweverTheyArrive) {
    // Either side of the first longer length, where two more bytes give it, and the longest ping.
    const QByteArray medium(300, 'm'), shortest(125, 's'), longer(126, 'l');
    EXPECT_EQ(Read(Frame(Binary, "hello") + Frame(Binary, medium) + Frame(Binary, "") +
                   Frame(Binary, shortest) + Frame(Binary, longer) + Frame(Ping, shortest)),
              (Heard{{Kind::Message, "hello"},
                     {Kind::Message, medium},
                     {Kind::Message, ""},
                     {Kind::Message, shortest},
                     {Kind::Message, longer},
                     {Kind::Ping, shortest}}));
    // A message in three frames, with a ping and a pong between them: the ping is answered at once.
    EXPECT_EQ(Read(Frame(Binary, "ab", false) + Frame(Ping, "are you there") +
                   Frame(Continuation, "cd", false) + Frame(Pong, "") + Frame(Continuation, "ef") +
                   Frame(Binary, "next", true, true)),
              (Heard{{Kind::Ping, "are you there"}, {Kind::Message, "abcdef"}, {Kind::Message, "next"}}));
    // Nothing is read past the closing frame.
    EXPECT_EQ(Read(Frame(Binary, "last") + Frame(Close, "\x03\xE8") + Frame(Binary, "too late")),
              (Heard{{Kind::Message, "last"}, {Kind::Close, "\x03\xE8"}}));
}

TEST(FrameReader, StopsAtTheFirstFrameThatBreaksTheRules) {
    QByteArray unmasked = Frame(Binary, "abc");
    // The top bit of the second byte says that the payload is masked. The four bytes of the key
    // follow the two-byte header of so short a frame, so they go as well.
    unmasked[1] = char(unmasked[1] & 0x7F);
    unmasked.remove(2, 4);
    QByteArray reserved = Frame(Binary, "abc");
    // Sets one of the three reserved bits beside the opcode, which have to be zero unless an
    // extension was agreed on.
    reserved[0] = char(reserved[0] | 0x40);
    // Several cases sit one past a boundary: 126 bytes in a control frame that may hold 125, 1001
    // in a single frame, and 500 + 501 = 1001 in two frames that would each be allowed alone.
    const std::pair<const char*, QByteArray> cases[] = {
        {"unmasked", unmasked},
        {"reserved bits", reserved},
        {"text", Frame(Text, "hello")},
        {"unknown opcode", Frame(0x3, "")},
        {"continuation with nothing to continue", Frame(Continuation, "abc")},
        {"a new message inside another", Frame(Binary, "ab", false) + Frame(Binary, "cd")},
        {"a control frame in pieces", Frame(Ping, "ab", false)},
        {"a long control frame", Frame(Ping, QByteArray(126, 'p'))},
        {"one frame over the limit", Frame(Binary, QByteArray(Limit + 1, 'x'))},
        {"frames over the limit together", Frame(Binary, QByteArray(Limit / 2, 'x'), false) +
                                               Frame(Continuation, QByteArray(Limit / 2 + 1, 'y'))},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        FrameReader reader(Limit);
        reader.Append(Frame(Binary, "before") + bytes + Frame(Binary, "after"));
        const auto read = ReadAll(reader);
        // One message and one fault, whatever the case: a first piece that is valid gives nothing
        // by itself, and the good frame after the fault is not read.
        ASSERT_EQ(read.size(), 2u);
        EXPECT_EQ(read[0].payload, "before");
        EXPECT_EQ(read[1].kind, Kind::Fault);
        // A fault is final. Even a correct frame that arrives later gives nothing.
        reader.Append(Frame(Binary, "again"));
        EXPECT_FALSE(reader.Next());
    }
}

TEST(FrameReader, RefusesAnOversizedFrameFromItsHeaderAlone) {
    FrameReader reader(Limit);
    // A masked header has at most 14 bytes: 2 fixed, 8 of extended length and 4 of key. The reader
    // thus knows the length but has hardly any payload, and must refuse without waiting for the
    // rest.
    reader.Append(Frame(Binary, QByteArray(Limit + 1, 'x')).first(14));
    const auto frame = reader.Next();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->kind, Kind::Fault);
}

TEST(FrameReader, ReadsWhatADeviceHasReady) {
    QByteArray bytes = Frame(Binary, "from the device");
    // The buffer works on the array itself and does not copy it, so the array has to outlive the
    // device.
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    FrameReader reader(Limit);
    reader.ReadFrom(device);
    const auto frame = reader.Next();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payload, "from the device");
}

} // namespace
} // namespace protocol
