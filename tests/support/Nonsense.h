#pragma once

// Messages that no app would send: truncated, overlong, mistyped and out of range.

#include "core/Random.h"
#include "protocol/MessageSpec.h"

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

// A message that fits the declaration, in a form and with a count of records chosen at random, whose numbers
// are as likely to be out of range as Nonsense's.
inline protocol::Message Plausible(const protocol::MessageSpec& spec, core::Random& random) {
    const protocol::Layout& layout = spec.layout;
    const protocol::Layout::Form& form = layout.FormAt(random.Int(0, layout.FormCount() - 1));
    int count = form.record > 0 ? form.head + form.tail + form.record * random.Int(0, 3) : form.head;
    if (form.cuts != 0 && random.Chance(0.3))
        while (!form.Fits(--count) && count > 0) {
        }
    protocol::Message message(spec.Type());
    for (int index = 0; index < count; ++index) {
        const int number = std::array{-1, 0, 1, 2, 3, 4, 5, 27, INT_MAX}[random.Int(0, 8)];
        using enum protocol::Kind;
        switch (layout.KindAt(form, index, count)) {
        case Int: message.Add(number); break;
        case Int64: message.Add(qint64(number)); break;
        case Float: message.Add(float(number)); break;
        case Double: message.Add(number * 1e5); break;
        case String: message.Add(QString::number(number)); break;
        case True: message.Add(true); break;
        case False: message.Add(false); break;
        case Bool: message.Add(number > 0); break;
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
