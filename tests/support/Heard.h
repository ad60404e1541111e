#pragma once

// Tests read what the room and the table say by the names of the declarations, as the app and the room do,
// and build what they send from the declarations too:
//
//     const support::Heard sat = guest->Next(wire::Sat);
//     EXPECT_EQ(sat.Double("stack"), BuyIn);
//     if (const auto bet = support::As(wire::Bet, message))
//         stacks[bet->Int("seat")] = bet->Double("stack");
//
// A message that does not fit the declaration throws MalformedMessage, and a name that it does not declare
// throws logic_error, so that a test that reads the wrong thing fails instead of passing on a wrong value.

#include "protocol/Fields.h"

#include <optional>

namespace support {

namespace detail {
// Comes first among Heard's bases, so that its message exists before the reader that points at it.
struct KeptMessage {
    protocol::Message kept;
};
} // namespace detail

// A message that a test keeps, with its reader by name. Unlike a protocol::Fields, it owns the message.
class Heard : private detail::KeptMessage, public protocol::Fields {
public:
    Heard(const protocol::MessageSpec& spec, protocol::Message message)
        : KeptMessage{std::move(message)}, Fields(spec, kept) {}
    Heard(const Heard& other) : KeptMessage{other.kept}, Fields(other.Spec(), kept) {}
    Heard& operator=(const Heard& other) {
        if (this != &other) {
            kept = other.kept;
            Fields::operator=(Fields(other.Spec(), kept));
        }
        return *this;
    }

    const protocol::Message& Message() const { return kept; }
    operator const protocol::Message&() const { return kept; }

    friend bool operator==(const Heard& heard, const protocol::Message& message) {
        return heard.kept == message;
    }
    friend std::ostream& operator<<(std::ostream& out, const Heard& heard) { return out << heard.kept; }
};

// Whether the message is of the declaration's type; the values are not looked at.
inline bool Is(const protocol::MessageSpec& spec, const protocol::Message& message) {
    return message.Type() == QLatin1StringView(spec.type.data(), qsizetype(spec.type.size()));
}

// The reader of a message of the declaration's type, or none for a message of another type. One of the type
// that does not fit throws. The message must outlive the reader.
inline std::optional<protocol::Fields> As(const protocol::MessageSpec& spec,
                                          const protocol::Message& message) {
    if (!Is(spec, message))
        return std::nullopt;
    return protocol::Fields(spec, message);
}

// Whether an answer of the form "true, …; or false, …" is its first, the granted one.
inline bool Granted(const protocol::Fields& answer) {
    return answer.Form() == 0;
}

// As Granted, for an answer that may also say so by a value of its own, "accepted", as a bet at Baccarat
// does.
inline bool Agreed(const protocol::Fields& answer) {
    return Granted(answer) && (!answer.Has("accepted") || answer.Bool("accepted"));
}

} // namespace support
