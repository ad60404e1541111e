#pragma once

// Reads a message by the names that its declaration gives its values, so that no reader counts positions:
//
//     const Fields bet(wire::Bet, message);
//     Place(bet.Int("area", 1, AreaCount), bet.Double("stake"));
//
// Making one checks the message against the declaration, as its receiver reads it, and throws
// MalformedMessage for one that does not fit. A value is then read by its name, as the kind that the
// declaration gives it; a name that the message's alternative does not declare, or one read as another kind,
// is the reader's fault and throws logic_error. A value that the declaration marks as skipped holds any kind
// at a table, and reading it there as its kind throws MalformedMessage when it has another.
// A name repeated in a row, as in "i tile, i tile", is read as a list. Each record of the repeating group is
// read as a Fields of its own, by the names inside the brackets.

#include "protocol/MessageSpec.h"

#include <utility>

namespace protocol {

class Fields {
public:
    Fields(const MessageSpec& spec, const Message& message);

    const MessageSpec& Spec() const { return *spec; }
    const Message& Whole() const { return *message; }
    // The alternative that the message fits, counted from 0.
    int Form() const { return formIndex; }
    // Whether the message carries the value: false for one that it leaves off, or that its alternative lacks.
    bool Has(std::string_view name) const;
    // Whether the message carries the value with the kind that its declaration gives it.
    bool Readable(std::string_view name) const;

    int Int(std::string_view name) const;
    // An int that must lie between the two bounds, both included: a seat, a face, a count.
    int Int(std::string_view name, int low, int high) const;
    qint64 Int64(std::string_view name) const;
    float Float(std::string_view name) const;
    double Double(std::string_view name) const;
    QString String(std::string_view name) const;
    bool Bool(std::string_view name) const;
    // Every value of that name, in order.
    std::vector<int> Ints(std::string_view name) const;
    std::vector<double> Doubles(std::string_view name) const;

    // The records of the repeating group.
    int Records() const;
    Fields Record(int index) const;
    template <class Read>
    auto ReadRecords(Read read) const {
        std::vector<std::invoke_result_t<Read, const Fields&>> records;
        const int count = Records();
        records.reserve(std::size_t(count));
        for (int index = 0; index < count; ++index)
            records.push_back(read(Record(index)));
        return records;
    }

private:
    Fields(const Fields& whole, int record);

    // Where the value of that name lies in the message, or -1 where the message leaves it off. Throws
    // logic_error when this part of the alternative has no value of that name, or more than one, or it has
    // another kind.
    int At(std::string_view name, Kind kind) const;
    std::vector<int> AllAt(std::string_view name, Kind kind) const;
    // The message's index of the field at `field` of the alternative, or -1 where the message ends before it.
    int IndexOfField(int field) const;
    std::pair<int, int> FieldRange() const;
    // Whether the field of the alternative belongs to what this reads: the record, or all but the record.
    bool InView(int field) const;
    template <class T>
    const T& Read(std::string_view name, Kind kind) const;
    template <class T>
    const T& ValueAt(std::string_view name, int index) const;

    const MessageSpec* spec;
    const Message* message;
    const Layout::Form* form;
    int formIndex;
    // The first value of the record that this reads, or -1 for the message outside its records.
    int recordStart = -1;
};

} // namespace protocol
