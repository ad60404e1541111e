#pragma once

// Messages made from a declaration: one that fits it, the forms that must not, and those that its receiver
// reads as it.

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

// A value of another kind than the one given.
inline protocol::Value Other(const protocol::Value& value) {
    return std::holds_alternative<QString>(value) ? protocol::Value(1) : protocol::Value(QString("1"));
}

// The example cut short where no alternative may end, and with each value that its receiver reads of another
// type.
inline std::vector<protocol::Message> Misfits(const protocol::MessageSpec& spec) {
    const protocol::Layout& layout = spec.layout;
    const protocol::Layout::Form& form = layout.FormAt(0);
    const protocol::Message example = Example(spec);
    const bool open = spec.Receiving() == protocol::Reading::Open;
    std::vector<protocol::Message> misfits;
    for (int count = 0; count < example.Count(); ++count) {
        bool somewhereAllowed = false;
        for (int other = 0; other < layout.FormCount(); ++other)
            somewhereAllowed |=
                open ? layout.Reads(layout.FormAt(other), count) : layout.FormAt(other).Fits(count);
        if (!somewhereAllowed)
            misfits.emplace_back(spec.Type(),
                                 std::vector(example.Values().begin(), example.Values().begin() + count));
    }
    for (int index = 0; index < example.Count(); ++index) {
        const protocol::Field& field =
            layout.FieldAt(form, protocol::detail::FieldIndex(form, index, example.Count()));
        if (open && (field.skipped || field.lenient))
            continue;
        std::vector<protocol::Value> values = example.Values();
        values[index] = Other(values[index]);
        // One that another alternative reads, with values left over, is a message of that alternative.
        const protocol::Message misfit(spec.Type(), values);
        if (layout.FormOf(misfit, spec.Receiving()) <= 0)
            misfits.push_back(misfit);
    }
    return misfits;
}

// What a table reads as it reads the example: the example of the alternative `form` with `records`, followed
// by values of each kind that it leaves over, and with another kind at each place that it only skips. After a
// repeating group the values left over make less than a record; there are none where the layout leaves
// nothing over.
inline std::vector<protocol::Message> Readings(const protocol::MessageSpec& spec, int form, int records) {
    using protocol::Kind;
    const protocol::Layout::Form& chosen = spec.layout.FormAt(form);
    const protocol::Message example = Example(spec, form, records);
    std::vector<protocol::Message> readings;
    if (spec.layout.LeavesOver(chosen)) {
        const int room = chosen.record > 0 ? chosen.record - 1 : 6;
        std::vector<std::vector<protocol::Value>> extras;
        for (const Kind kind : {Kind::Int, Kind::Int64, Kind::Double, Kind::String, Kind::Bool})
            extras.push_back({Sample(kind)});
        extras.push_back({QString("x"), 7, 2.5, false, qint64(9), 3.f});
        for (std::vector<protocol::Value>& extra : extras) {
            extra.resize(std::min(extra.size(), std::size_t(room)));
            if (extra.empty())
                continue;
            std::vector<protocol::Value> values = example.Values();
            values.insert(values.end(), extra.begin(), extra.end());
            readings.emplace_back(spec.Type(), values);
        }
    }
    for (int index = 0; index < example.Count(); ++index)
        if (spec.layout.FieldAt(chosen, protocol::detail::FieldIndex(chosen, index, example.Count())).skipped)
            for (const protocol::Value& other : {Other(example.Values()[index]), protocol::Value(false)}) {
                std::vector<protocol::Value> values = example.Values();
                values[index] = other;
                readings.emplace_back(spec.Type(), values);
            }
    return readings;
}

} // namespace support
