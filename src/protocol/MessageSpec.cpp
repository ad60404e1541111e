/*
 * Tests messages against their layouts and converts numbers to the declared kinds. FormOf tries
 * the alternatives in turn through FormTakes, which checks the count and then the values with
 * Matches; Check rests on its answer. Conform prepares a message built from a spec chosen at run
 * time, before it is tested. PartOf finds the alternative for one step of a message built in
 * parts.
 */
#include "protocol/MessageSpec.h"

#include <cmath>
#include <optional>

namespace protocol {

namespace {

// The index of each kind's alternative in Value.
constexpr std::size_t IndexOf(Kind kind) {
    // The numbers follow the order of the types in Value and must change with it. Bool, True and
    // False share the bool at 5.
    switch (kind) {
    case Kind::Int: return 0;
    case Kind::Int64: return 1;
    case Kind::Float: return 2;
    case Kind::Double: return 3;
    case Kind::String: return 4;
    default: return 5;
    }
}

bool Matches(const Field& field, const Value& value, Reading reading) {
    // Read openly, such a field takes anything, even a number that is not finite, so this comes
    // before the check of the kind.
    if ((field.skipped || field.lenient) && reading == Reading::Open)
        return true;
    const Kind kind = field.kind;
    if (value.index() != IndexOf(kind))
        return false;
    switch (kind) {
    case Kind::Float: return std::isfinite(*std::get_if<float>(&value));
    case Kind::Double: return std::isfinite(*std::get_if<double>(&value));
    case Kind::True: return *std::get_if<bool>(&value);
    case Kind::False: return !*std::get_if<bool>(&value);
    default: return true;
    }
}

} // namespace

bool Layout::FormTakes(const Form& form, const Message& message, Reading reading) const {
    const Value* values = message.Values().data();
    const int count = message.Count();
    // The count is settled first because the loops below index fields and values by it.
    if (!(reading == Reading::Open ? Reads(form, count) : form.Fits(count)))
        return false;
    const Field* head = fields.data() + form.first;
    for (int index = 0; index < std::min(count, int(form.head)); ++index)
        if (!Matches(head[index], values[index], reading))
            return false;
    // A message shorter than the head has neither records nor tail; what follows a head alone is left over.
    if (count <= form.head || form.record == 0)
        return true;
    // With a head of 2, records of 2 and a tail of 1, a message of 7 values has records at 2 and 4
    // and its tail at 6.
    const int tailStart =
        form.tail > 0 ? count - form.tail : form.head + (count - form.head) / form.record * form.record;
    const Field* record = head + form.head;
    for (int at = form.head; at < tailStart; at += form.record)
        for (int field = 0; field < form.record; ++field)
            if (!Matches(record[field], values[at + field], reading))
                return false;
    const Field* tail = record + form.record;
    for (int index = tailStart; index < count && form.tail > 0; ++index)
        if (!Matches(tail[index - tailStart], values[index], reading))
            return false;
    return true;
}

bool Holds(Kind kind, const Value& value) {
    return Matches(Field{.kind = kind}, value, Reading::Exact);
}

int Layout::FormOf(const Message& message, Reading reading) const {
    // Take two ints read openly under "i a; or i a, i b": the open pass alone would stop at the
    // first alternative and leave an int over, while this exact pass finds the second.
    for (int f = 0; f < formCount; ++f)
        if (FormTakes(forms[f], message, Reading::Exact))
            return f;
    if (reading == Reading::Open)
        for (int f = 0; f < formCount; ++f)
            if (FormTakes(forms[f], message, Reading::Open))
                return f;
    return -1;
}

void Conform(const MessageSpec& spec, Message& message) {
    const Layout& layout = spec.layout;
    const int count = message.Count();
    for (int f = 0; f < layout.FormCount(); ++f) {
        const Layout::Form& form = layout.FormAt(f);
        if (!form.Fits(count))
            continue;
        std::vector<Value>& values = message.Values();
        for (int index = 0; index < count; ++index) {
            Value& value = values[index];
            const auto whole = [&]() -> std::optional<qint64> {
                if (const int* number = std::get_if<int>(&value))
                    return *number;
                if (const qint64* number = std::get_if<qint64>(&value))
                    return *number;
                return std::nullopt;
            }();
            const auto fraction = [&]() -> std::optional<double> {
                if (const float* number = std::get_if<float>(&value))
                    return *number;
                if (const double* number = std::get_if<double>(&value))
                    return *number;
                return std::nullopt;
            }();
            // An int 3 becomes 3.0 where the layout says "d", but nothing is turned into an int: a
            // 3.5 or a 64-bit number in an "i" place stays as it is and then fails FormOf.
            switch (layout.KindAt(form, index, count)) {
            case Kind::Int64:
                if (whole)
                    value = *whole;
                break;
            case Kind::Float:
                if (whole || fraction)
                    value = float(whole ? double(*whole) : *fraction);
                break;
            case Kind::Double:
                if (whole || fraction)
                    value = whole ? double(*whole) : *fraction;
                break;
            default: break;
            }
        }
        return;
    }
}

void MessageSpec::Check(const Message& message) const {
    // The type word is not compared here, so the caller must have chosen the spec by it;
    // MessageSpec::Fits compares both.
    if (!layout.Fits(message, Receiving()))
        throw MalformedMessage(
            QString("\"%1\" does not fit its layout %2")
                .arg(message.Type(),
                     QString::fromLatin1(layout.Text().data(), qsizetype(layout.Text().size()))));
}

namespace detail {

void Misbuilt(const MessageSpec& spec, const Message& message) {
    // A logic_error is not a MalformedMessage, so a handler for bad messages from a peer does not
    // catch it.
    throw std::logic_error(message.ToString().toStdString() + " does not fit " +
                           std::string(spec.layout.Text()));
}

int PartOf(const Layout& layout, Part part, const ValueClass* classes, const bool* named,
           const std::string_view* names, int count) {
    for (int f = 0; f < layout.FormCount(); ++f) {
        const Layout::Form& form = layout.FormAt(f);
        // An alternative's fields lie in one row of head, record and tail: with a head of 2 and a
        // record of 3, the tail starts at 5.
        const int first = part == Part::Head ? 0 : part == Part::Record ? form.head : form.head + form.record;
        const int length = part == Part::Head ? form.head : part == Part::Record ? form.record : form.tail;
        // Cuts are not considered, so a head must be given whole, and it is matched only in an
        // alternative that has records.
        if (count != length || (part != Part::Head && length == 0) ||
            (part == Part::Head && form.record == 0))
            continue;
        bool fits = true;
        for (int index = 0; index < count && fits; ++index) {
            const Field& field = layout.FieldAt(form, first + index);
            // A tagged value needs the field's own name, and an untagged one fits only a nameless
            // field. PartFor applies the same rule at compile time, so the two must agree.
            fits = Takes(field.kind, classes[index]) &&
                   (named[index] ? names[index] == field.name : field.name.empty());
        }
        if (fits)
            return f;
    }
    return -1;
}

void MisbuiltPart(const MessageSpec& spec, const Message& message, int count) {
    // AddNamedPart calls this before it adds anything, so the text shows the message as it stood
    // before the refused step.
    throw std::logic_error(
        QString("%1 more values after %2 do not fit %3")
            .arg(count)
            .arg(message.ToString(),
                 QString::fromLatin1(spec.layout.Text().data(), qsizetype(spec.layout.Text().size())))
            .toStdString());
}

} // namespace detail

} // namespace protocol
