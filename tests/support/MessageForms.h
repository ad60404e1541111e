#pragma once

// Messages made from a declaration: one that fits it, and the forms that must not.

#include "protocol/MessageSpec.h"

namespace support {

// A value of the kind: 1 for every number, "a" for a text, and a literal's own value.
inline protocol::Value Sample(protocol::Kind kind) {
    using enum protocol::Kind;
    switch (kind) {
    case Int: return 1;
    case Int64: return qint64(1);
    case Float: return 1.f;
    case Double: return 1.0;
    case String: return QString("a");
    case True: return true;
    case False: return false;
    case Bool: return true;
    }
    return 0;
}

// The alternative `form` of the declaration, with `records` of its repeating group.
inline protocol::Message Example(const protocol::MessageSpec& spec, int form = 0, int records = 1) {
    const protocol::Layout::Form& chosen = spec.layout.FormAt(form);
    const int count = chosen.head + (chosen.record > 0 ? records * chosen.record + chosen.tail : 0);
    std::vector<protocol::Value> values;
    for (int index = 0; index < count; ++index)
        values.push_back(Sample(spec.layout.KindAt(chosen, index, count)));
    return protocol::Message(spec.Type(), values);
}

// The example cut short where no alternative may end, and with each value of another type.
inline std::vector<protocol::Message> Misfits(const protocol::MessageSpec& spec) {
    const protocol::Layout& layout = spec.layout;
    const protocol::Message example = Example(spec);
    std::vector<protocol::Message> misfits;
    for (int count = 0; count < example.Count(); ++count) {
        bool somewhereAllowed = false;
        for (int form = 0; form < layout.FormCount(); ++form)
            somewhereAllowed |= layout.FormAt(form).Fits(count);
        if (!somewhereAllowed)
            misfits.emplace_back(spec.Type(),
                                 std::vector(example.Values().begin(), example.Values().begin() + count));
    }
    for (int index = 0; index < example.Count(); ++index) {
        std::vector<protocol::Value> values = example.Values();
        values[index] = std::holds_alternative<QString>(values[index]) ? protocol::Value(1)
                                                                       : protocol::Value(QString("1"));
        misfits.emplace_back(spec.Type(), values);
    }
    return misfits;
}

} // namespace support
