#pragma once

// Messages that no app would send: truncated, overlong, mistyped and out of range.

#include "core/Random.h"
#include "protocol/Message.h"

#include <array>
#include <climits>
#include <cmath>

namespace support {

// Its texts are among those given, or numbers.
inline protocol::Message Nonsense(const QString& type, core::Random& random, const QStringList& texts = {}) {
    protocol::Message message(type);
    for (int count = random.Int(0, 5); count > 0; --count) {
        const int number = std::array{-1, 0, 1, 3, 27, 28, INT_MAX, INT_MIN}[random.Int(0, 7)];
        switch (random.Int(0, 7)) {
        case 0: message.Add(number * 1e5); break;
        case 1: message.Add(std::array{std::nan(""), HUGE_VAL, -1e300, 1e300, 0.5}[random.Int(0, 4)]); break;
        case 2: message.Add(texts.value(random.Int(0, int(texts.size())), QString::number(number))); break;
        case 3: message.Add(number > 0); break;
        case 4: random.Chance(0.5) ? message.Add(qint64(number)) : message.Add(float(number)); break;
        default: message.Add(number);
        }
    }
    return message;
}

// Values that fit nowhere, of every type.
inline std::vector<protocol::Value> Junk() {
    return {-1, 99, INT_MIN, INT_MAX, std::nan(""), -1.0, 1e300, QString("<b>"), true};
}

// The message cut short before each of its first values, and with junk in the place of each.
inline std::vector<protocol::Message> Corruptions(const protocol::Message& example) {
    constexpr int mostValues = 13;
    std::vector<protocol::Message> corrupted;
    for (int index = 0; index < std::min(example.Count(), mostValues); ++index) {
        std::vector<protocol::Value> values = example.Values();
        corrupted.emplace_back(example.Type(), std::vector(values.begin(), values.begin() + index));
        for (const protocol::Value& value : Junk()) {
            values[index] = value;
            corrupted.emplace_back(example.Type(), values);
        }
    }
    return corrupted;
}

} // namespace support
