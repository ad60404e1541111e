/*
 * Turns a name into a position in the message, then reads that position as the kind asked for. The
 * constructor picks the alternative that fits; its fields are laid out as a head, one copy of the
 * repeating record and a tail, and FieldRange, InView and IndexOfField map them onto the message's
 * actual values. At and AllAt search by name over that mapping, and the typed readers go through
 * them. The spec and the message are held by pointer, so they must outlive the object and its
 * records.
 */
#include "protocol/Fields.h"

namespace protocol {
namespace {

bool SameKind(Kind declared, Kind read) {
    // A field declared True or False is still read as Bool; other kinds must match exactly.
    if (read == Kind::Bool)
        return declared == Kind::Bool || declared == Kind::True || declared == Kind::False;
    return declared == read;
}

std::string Named(const MessageSpec& spec, std::string_view name) {
    return '"' + std::string(spec.type) + "\" " + std::string(name);
}

} // namespace

Fields::Fields(const MessageSpec& spec, const Message& message)
    : spec(&spec), message(&message), formIndex(spec.layout.FormOf(message, spec.Receiving())) {
    if (message.Type() != QLatin1StringView(spec.type.data(), qsizetype(spec.type.size())))
        throw MalformedMessage('"' + message.Type() + "\" is read as \"" + spec.Type() + '"');
    if (formIndex < 0)
        spec.Check(message);
    // The max keeps FormAt from being asked for -1 in case Check returns.
    form = &spec.layout.FormAt(std::max(formIndex, 0));
}

// With a head of 2 and records of 3 values, record 1 starts at 2 + 1 * 3 = 5.
Fields::Fields(const Fields& whole, int record)
    : spec(whole.spec), message(whole.message), form(whole.form), formIndex(whole.formIndex),
      recordStart(form->head + record * form->record) {}

std::pair<int, int> Fields::FieldRange() const {
    if (recordStart >= 0)
        return {form->head, form->head + form->record};
    return {0, form->head + form->record + form->tail};
}

bool Fields::InView(int field) const {
    const bool inRecord = field >= form->head && field < form->head + form->record;
    // The two tests must agree: a record sees just its own fields, and the whole message just
    // those outside the record.
    return inRecord == (recordStart >= 0);
}

int Fields::IndexOfField(int field) const {
    const int count = message->Count();
    if (recordStart >= 0)
        return recordStart + field - form->head;
    if (field < form->head)
        return field < count ? field : -1;
    if (field < form->head + form->record)
        return -1;
    // The tail is counted back from the end, as the number of records varies. With head 2, record
    // 3, tail 1 and 9 values, field 5 lies at 9 - 1 + (5 - 2 - 3) = 8.
    return count < form->head ? -1 : count - form->tail + (field - form->head - form->record);
}

int Fields::At(std::string_view name, Kind kind) const {
    const auto [first, last] = FieldRange();
    int found = -1;
    // Goes on after a match, to catch a name declared twice, which one index could not answer.
    for (int field = first; field < last; ++field) {
        if (!InView(field) || spec->layout.FieldAt(*form, field).name != name)
            continue;
        if (found >= 0)
            throw std::logic_error(Named(*spec, name) + " is declared more than once");
        found = field;
    }
    if (found < 0)
        throw std::logic_error(Named(*spec, name) + " is not declared here");
    if (!SameKind(spec->layout.FieldAt(*form, found).kind, kind))
        throw std::logic_error(Named(*spec, name) + " is declared of another kind");
    return IndexOfField(found);
}

// Unlike At, takes repeats and skips values left off; a name not declared here gives an empty list
// rather than an error.
std::vector<int> Fields::AllAt(std::string_view name, Kind kind) const {
    const auto [first, last] = FieldRange();
    std::vector<int> indexes;
    for (int field = first; field < last; ++field) {
        const Field& declared = spec->layout.FieldAt(*form, field);
        if (!InView(field) || declared.name != name)
            continue;
        if (!SameKind(declared.kind, kind))
            throw std::logic_error(Named(*spec, name) + " is declared of another kind");
        if (const int index = IndexOfField(field); index >= 0)
            indexes.push_back(index);
    }
    return indexes;
}

bool Fields::Has(std::string_view name) const {
    const auto [first, last] = FieldRange();
    // The first field of that name decides, even when the name is repeated.
    for (int field = first; field < last; ++field)
        if (InView(field) && spec->layout.FieldAt(*form, field).name == name)
            return IndexOfField(field) >= 0;
    return false;
}

bool Fields::Readable(std::string_view name) const {
    const auto [first, last] = FieldRange();
    for (int field = first; field < last; ++field) {
        const Field& declared = spec->layout.FieldAt(*form, field);
        if (!InView(field) || declared.name != name)
            continue;
        const int index = IndexOfField(field);
        return index >= 0 && Holds(declared.kind, message->Values()[std::size_t(index)]);
    }
    return false;
}

template <class T>
const T& Fields::ValueAt(std::string_view name, int index) const {
    // The message fits its declaration, so the value has the declared kind unless its place is only skipped.
    if (const T* value = std::get_if<T>(&message->Values()[std::size_t(index)]))
        return *value;
    throw MalformedMessage(QString::fromStdString(Named(*spec, name) + " is of another kind"));
}

template <class T>
const T& Fields::Read(std::string_view name, Kind kind) const {
    const int index = At(name, kind);
    // At has already thrown for a wrong name or kind, so -1 here means that the message lacks the
    // value.
    if (index < 0)
        throw MalformedMessage(QString::fromStdString(Named(*spec, name) + " is left off"));
    return ValueAt<T>(name, index);
}

int Fields::Int(std::string_view name) const {
    return Read<int>(name, Kind::Int);
}

int Fields::Int(std::string_view name, int low, int high) const {
    const int value = Int(name);
    if (value < low || value > high)
        throw MalformedMessage(QString::fromStdString(Named(*spec, name)) +
                               QString(" is %1, outside %2 to %3").arg(value).arg(low).arg(high));
    return value;
}

qint64 Fields::Int64(std::string_view name) const {
    return Read<qint64>(name, Kind::Int64);
}

float Fields::Float(std::string_view name) const {
    return Read<float>(name, Kind::Float);
}

double Fields::Double(std::string_view name) const {
    return Read<double>(name, Kind::Double);
}

QString Fields::String(std::string_view name) const {
    return Read<QString>(name, Kind::String);
}

bool Fields::Bool(std::string_view name) const {
    return Read<bool>(name, Kind::Bool);
}

std::vector<int> Fields::Ints(std::string_view name) const {
    std::vector<int> values;
    for (const int index : AllAt(name, Kind::Int))
        values.push_back(ValueAt<int>(name, index));
    return values;
}

std::vector<double> Fields::Doubles(std::string_view name) const {
    std::vector<double> values;
    for (const int index : AllAt(name, Kind::Double))
        values.push_back(ValueAt<double>(name, index));
    return values;
}

int Fields::Records() const {
    // A record has no records of its own, and a zero record length would divide by zero below.
    if (recordStart >= 0 || form->record == 0)
        return 0;
    const int count = message->Count();
    // With head 2, record 3 and tail 1, 9 values give (9 - 2 - 1) / 3 = 2 records.
    return count < form->head ? 0 : (count - form->head - form->tail) / form->record;
}

Fields Fields::Record(int index) const {
    if (index < 0 || index >= Records())
        throw std::logic_error(std::string(spec->type) + " has no record " + std::to_string(index));
    return Fields(*this, index);
}

} // namespace protocol
