#pragma once

// One message's declaration: its type, who sends it, and the layout of its values. The room builds the
// message from it, the table checks what arrives against it before reading, and the tests and the protocol
// document derive their forms from it:
//
//     inline constexpr MessageSpec Left{"lef", ToTable, "i seat, s conId, s name, d balance?"};
//     room.Broadcast(Build<Left>("seat"_f = seat.number, "conId"_f = seat.connectId, "name"_f =
//     seat.firstname,
//                                "balance"_f = balance));
//
// A layout lists the values in order, each a kind and a name: `i` int, `l` 64-bit int, `f` float,
// `d` double, `s` string, `b` bool, or the literal `true` or `false`. A name that ends in "?" marks where
// the message may stop, leaving off that value and all after it. One group in brackets, as in
// `[i seat, s name]`, repeats any number of times; values after it close the message. Alternatives are
// separated by "; or ". A layout that breaks these rules does not compile.
//
// A value in parentheses, as in `(s conId)`, is one that the table only skips: the room builds it as its
// kind, and a table takes any kind in its place. A name that ends in "*", as in `i error*`, is read where the
// value has its kind, and a table takes another kind there too, falling back as if it were left off. What a
// table receives is read openly: values after the last one that an alternative without records lists are
// ignored whatever they hold. What the room receives, and what it builds, fit the layout exactly.

#include "protocol/Message.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

namespace protocol {

enum class Direction : std::uint8_t { ToRoom, ToTable };
using enum Direction;

enum class Kind : char {
    Int = 'i',
    Int64 = 'l',
    Float = 'f',
    Double = 'd',
    String = 's',
    Bool = 'b',
    True = 'T',
    False = 'F',
};

struct Field {
    Kind kind = Kind::Int;
    std::string_view name;
    // Only skipped by the table that receives it.
    bool skipped = false;
    // Read by the table where it has its kind; where it has another the table falls back.
    bool lenient = false;
};

// How a message is held to its layout: exactly, as the room builds and receives it, or openly, as a table
// reads what it receives.
enum class Reading : std::uint8_t { Exact, Open };

class Layout {
public:
    static constexpr int MaxFields = 40;
    static constexpr int MaxForms = 3;

    // One alternative: `head` values, of which the message may leave off those from any cut on, then
    // records of `record` values each, and then `tail` values.
    struct Form {
        std::uint8_t first = 0;
        std::uint8_t head = 0;
        std::uint8_t record = 0;
        std::uint8_t tail = 0;
        // Bit n: the message may end after n values of the head.
        std::uint64_t cuts = 0;

        constexpr bool Fits(int count) const {
            if (count < head)
                return (cuts >> count) & 1;
            return record == 0 ? count == head : count >= head + tail && (count - head - tail) % record == 0;
        }
    };

    consteval Layout(const char* text) : text(text) { Parse(); }

    // As Form::Fits, for a table's open reading: values after those of an alternative without records are
    // left over. A table reads records to the end of the message, so there a count must fit exactly.
    static constexpr bool Reads(const Form& form, int count) {
        if (count < form.head)
            return (form.cuts >> count) & 1;
        return LeavesOver(form) || form.Fits(count);
    }
    static constexpr bool LeavesOver(const Form& form) { return form.record == 0; }

    constexpr std::string_view Text() const { return text; }
    constexpr int FormCount() const { return formCount; }
    constexpr const Form& FormAt(int index) const { return forms[index]; }
    constexpr const Field& FieldAt(const Form& form, int index) const { return fields[form.first + index]; }
    // The kind that the value at `index` must have in this form, in a message of `count` values.
    constexpr Kind KindAt(const Form& form, int index, int count = 0) const {
        if (form.tail > 0 && index >= count - form.tail)
            return FieldAt(form, form.head + form.record + index - (count - form.tail)).kind;
        return index < form.head ? FieldAt(form, index).kind
                                 : FieldAt(form, form.head + (index - form.head) % form.record).kind;
    }

    // Where the value of that name lies in the first alternative, counted from the start of the message for
    // the head and from the start of a record for the repeating group; -1 when there is none.
    constexpr int IndexOf(std::string_view name) const {
        const Form& form = forms[0];
        for (int index = 0; index < form.head + form.record; ++index)
            if (fields[form.first + index].name == name)
                return index < form.head ? index : index - form.head;
        return -1;
    }
    constexpr bool InRecord(std::string_view name) const {
        const Form& form = forms[0];
        for (int index = form.head; index < form.head + form.record; ++index)
            if (fields[form.first + index].name == name)
                return true;
        return false;
    }

    bool Fits(const Message& message, Reading reading = Reading::Exact) const {
        return FormOf(message, reading) >= 0;
    }
    // The first alternative that the message fits, or -1. Read openly, an alternative that the message fits
    // exactly comes before one that leaves values over.
    int FormOf(const Message& message, Reading reading = Reading::Exact) const;

private:
    bool FormTakes(const Form& form, const Message& message, Reading reading) const;
    consteval void Parse();
    consteval void ParseForm(std::string_view form);
    consteval void AddField(std::string_view item, Form& form, bool inRecord, bool inTail);

    std::string_view text;
    std::array<Field, MaxFields> fields{};
    std::array<Form, MaxForms> forms{};
    int fieldCount = 0;
    int formCount = 0;
};

struct MessageSpec {
    std::string_view type;
    Direction direction;
    Layout layout;

    QString Type() const { return QString::fromLatin1(type.data(), qsizetype(type.size())); }
    // How its receiver reads it: a table openly, the room exactly.
    Reading Receiving() const { return direction == ToTable ? Reading::Open : Reading::Exact; }
    // Whether the receiver takes the message.
    bool Fits(const Message& message) const {
        return message.Type() == Type() && layout.Fits(message, Receiving());
    }
    // Whether the message is as the room builds it: every value listed, each of its kind.
    bool FitsExactly(const Message& message) const {
        return message.Type() == Type() && layout.Fits(message);
    }
    // Throws MalformedMessage, naming the type, for a message that its receiver does not take.
    void Check(const Message& message) const;
};

namespace detail {
[[noreturn]] void Misbuilt(const MessageSpec& spec, const Message& message);
}

// Whether the value is one of that kind: a finite number, and a literal's own value.
bool Holds(Kind kind, const Value& value);

// Gives each whole number the kind of number that the declaration has in its place, and each float or double
// the other where the declaration says so. The first alternative that the count fits decides.
void Conform(const MessageSpec& spec, Message& message);

// The message of that declaration, its numbers conformed to it. A builder that does not follow its
// declaration is a fault of the sender, which a debug build stops at.
// A value may come tagged with its name, as below; a debug build checks the names too.
template <class... Values>
Message Build(const MessageSpec& spec, const Values&... values);

// A message of that declaration that its builder fills value by value, and the tests check.
inline Message Begin(const MessageSpec& spec) {
    return Message(spec.Type());
}

// ---- named values
//
// A value that a builder or sender hands over is tagged with the name that the declaration gives it:
//
//     room.Broadcast(Build<Left>("seat"_f = seat.number, "conId"_f = seat.connectId, "name"_f = name));
//
// The values go in declared order, and the compiler checks each name, each kind and the count against the
// declaration, so that two values of one kind cannot trade places unnoticed. The literal `true` or `false`
// of a layout, and a value that the layout leaves unnamed, go in untagged.

template <std::size_t Size>
struct FieldName {
    char text[Size]{};
    consteval FieldName(const char (&name)[Size]) {
        for (std::size_t at = 0; at < Size; ++at)
            text[at] = name[at];
    }
    constexpr std::string_view View() const { return {text, Size - 1}; }
};

template <FieldName Name, class T>
struct Tagged {
    const T& value;
};

template <FieldName Name>
struct NameTag {
    template <class T>
    constexpr Tagged<Name, T> operator=(const T& value) const {
        return {value};
    }
};

inline namespace literals {
template <FieldName Name>
consteval NameTag<Name> operator""_f() {
    return {};
}
} // namespace literals

namespace detail {

template <class T>
struct Untagged {
    using type = T;
    static constexpr bool named = false;
    static constexpr std::string_view name{};
};
template <FieldName Name, class T>
struct Untagged<Tagged<Name, T>> {
    using type = T;
    static constexpr bool named = true;
    static constexpr std::string_view name = Name.View();
};

template <class T>
const auto& ValueOf(const T& value) {
    if constexpr (Untagged<T>::named)
        return value.value;
    else
        return value;
}

enum class ValueClass : std::uint8_t { Whole, LongWhole, Fraction, Text, Truth, Other };

template <class T>
consteval ValueClass ClassOf() {
    using V = std::remove_cvref_t<typename Untagged<std::remove_cvref_t<T>>::type>;
    if constexpr (std::is_same_v<V, bool>)
        return ValueClass::Truth;
    else if constexpr (std::is_enum_v<V> || (std::is_integral_v<V> && sizeof(V) <= sizeof(int)))
        return ValueClass::Whole;
    else if constexpr (std::is_integral_v<V>)
        return ValueClass::LongWhole;
    else if constexpr (std::is_floating_point_v<V>)
        return ValueClass::Fraction;
    else if constexpr (std::is_convertible_v<const V&, QString>)
        return ValueClass::Text;
    else
        return ValueClass::Other;
}

constexpr bool Takes(Kind kind, ValueClass value) {
    switch (kind) {
    case Kind::Int: return value == ValueClass::Whole;
    case Kind::Int64: return value == ValueClass::Whole || value == ValueClass::LongWhole;
    case Kind::Float:
    case Kind::Double:
        return value != ValueClass::Text && value != ValueClass::Truth && value != ValueClass::Other;
    case Kind::String: return value == ValueClass::Text;
    default: return value == ValueClass::Truth;
    }
}

// Where the value at `index` of a message of `count` values lies among the fields of its alternative.
constexpr int FieldIndex(const Layout::Form& form, int index, int count) {
    if (form.tail > 0 && index >= count - form.tail)
        return form.head + form.record + index - (count - form.tail);
    return index < form.head ? index : form.head + (index - form.head) % form.record;
}

// The first alternative that takes these values, or -1. `Strict` asks each value that the layout names to
// come tagged with that name; otherwise an untagged value is taken by its kind alone.
template <bool Strict, class... Values>
struct ValueList {
    static constexpr int count = sizeof...(Values);
    static constexpr std::array<ValueClass, count> classes{ClassOf<Values>()...};
    static constexpr std::array<bool, count> named{Untagged<std::remove_cvref_t<Values>>::named...};
    static constexpr std::array<std::string_view, count> names{
        Untagged<std::remove_cvref_t<Values>>::name...};

    // Whether the value at `index` may stand in the place of that field.
    static consteval bool Fits(const Field& field, int index) {
        const auto at = std::size_t(index);
        return Takes(field.kind, classes[at]) &&
               (named[at] ? names[at] == field.name : !Strict || field.name.empty());
    }
};

template <bool Strict, class... Values>
consteval int FormFor(const Layout& layout) {
    using List = ValueList<Strict, Values...>;
    for (int f = 0; f < layout.FormCount(); ++f) {
        const Layout::Form& form = layout.FormAt(f);
        if (!form.Fits(List::count))
            continue;
        bool fits = true;
        for (int index = 0; index < List::count && fits; ++index)
            fits = List::Fits(layout.FieldAt(form, FieldIndex(form, index, List::count)), index);
        if (fits)
            return f;
    }
    return -1;
}

template <class... Values>
consteval bool Accepts(const Layout& layout) {
    return FormFor<false, Values...>(layout) >= 0;
}

// Adds the value as the kind in its place.
template <Kind K, class T>
void Put(std::vector<Value>& values, const T& tagged) {
    const auto& value = ValueOf(tagged);
    if constexpr (K == Kind::Int)
        values.emplace_back(static_cast<int>(value));
    else if constexpr (K == Kind::Int64)
        values.emplace_back(static_cast<qint64>(value));
    else if constexpr (K == Kind::Float)
        values.emplace_back(static_cast<float>(value));
    else if constexpr (K == Kind::Double)
        values.emplace_back(static_cast<double>(value));
    else if constexpr (K == Kind::String)
        values.emplace_back(QString(value));
    else
        values.emplace_back(static_cast<bool>(value));
}

template <const MessageSpec& Spec, int FormIndex, int Count, std::size_t At>
consteval Kind KindOf() {
    const Layout::Form& form = Spec.layout.FormAt(FormIndex);
    return Spec.layout.FieldAt(form, FieldIndex(form, int(At), Count)).kind;
}

template <const MessageSpec& Spec, int FormIndex, class... Values>
Message Assemble(const Values&... values) {
    constexpr int count = sizeof...(Values);
    Message message(Spec.Type());
    std::vector<Value>& list = message.Values();
    list.reserve(std::size_t(count));
    [&]<std::size_t... At>(std::index_sequence<At...>) {
        (Put<KindOf<Spec, FormIndex, count, At>()>(list, values), ...);
    }
    (std::index_sequence_for<Values...>{});
    return message;
}

// For a declaration chosen while running: whether the tagged values bear the names of their places.
template <class... Values>
bool NamesFit(const MessageSpec& spec, int count) {
    using List = ValueList<false, Values...>;
    const Layout& layout = spec.layout;
    for (int f = 0; f < layout.FormCount(); ++f) {
        const Layout::Form& form = layout.FormAt(f);
        if (!form.Fits(count))
            continue;
        bool fits = true;
        for (int index = 0; index < count && fits; ++index)
            fits =
                !List::named[std::size_t(index)] ||
                layout.FieldAt(form, FieldIndex(form, index, count)).name == List::names[std::size_t(index)];
        if (fits)
            return true;
    }
    return false;
}

} // namespace detail

// Whether these C++ values, in this order, make a message of the declaration: their count ends one of its
// alternatives, each value has a type that the kind in its place takes, and each tagged value bears the name
// of its place.
template <const MessageSpec& Spec, class... Values>
concept Composable = detail::Accepts<Values...>(Spec.layout);

// As Composable, and each value that the declaration names is tagged with that name.
template <const MessageSpec& Spec, class... Values>
concept Nameable = detail::FormFor<true, Values...>(Spec.layout)
>= 0;

// The message of the declaration from its named values, checked when it is compiled.
template <const MessageSpec& Spec, class... Values>
requires Nameable<Spec, Values...> Message Build(const Values&... values) {
    Message message = detail::Assemble<Spec, detail::FormFor<true, Values...>(Spec.layout)>(values...);
#ifndef NDEBUG
    // What the compiler cannot see: that a value in the place of a literal `true` or `false` has it.
    if (!Spec.layout.Fits(message))
        detail::Misbuilt(Spec, message);
#endif
    return message;
}

// ---- messages with a repeating group, built in steps
//
//     Message state = Begin<wire::State>("version"_f = version, "own id"_f = id);   // the values before the
//     records for (const Seat& seat : seats)
//         AddRecord<wire::State>(state, "seat"_f = seat.number, "conId"_f = seat.connectId);
//     AddTail<wire::Pot>(pot, "after"_f = after);                                 // the values after them
//
// Each step is checked as Build is: names, kinds and count against that part of one of the alternatives.

namespace detail {

enum class Part : std::uint8_t { Head, Record, Tail };

// The first alternative whose part takes these values, or -1.
template <Part P, class... Values>
consteval int PartFor(const Layout& layout) {
    using List = ValueList<true, Values...>;
    for (int f = 0; f < layout.FormCount(); ++f) {
        const Layout::Form& form = layout.FormAt(f);
        const int first = P == Part::Head ? 0 : P == Part::Record ? form.head : form.head + form.record;
        const int length = P == Part::Head ? form.head : P == Part::Record ? form.record : form.tail;
        if (List::count != length || (P != Part::Head && length == 0) ||
            (P == Part::Head && form.record == 0))
            continue;
        bool fits = true;
        for (int index = 0; index < List::count && fits; ++index)
            fits = List::Fits(layout.FieldAt(form, first + index), index);
        if (fits)
            return f;
    }
    return -1;
}

template <const MessageSpec& Spec, Part P, int FormIndex, std::size_t At>
consteval Kind PartKind() {
    const Layout::Form& form = Spec.layout.FormAt(FormIndex);
    const int first = P == Part::Head ? 0 : P == Part::Record ? form.head : form.head + form.record;
    return Spec.layout.FieldAt(form, first + int(At)).kind;
}

template <const MessageSpec& Spec, Part P, class... Values>
void AddPart(Message& message, const Values&... values) {
    constexpr int form = PartFor<P, Values...>(Spec.layout);
    std::vector<Value>& list = message.Values();
    [&]<std::size_t... At>(std::index_sequence<At...>) {
        (Put<PartKind<Spec, P, form, At>()>(list, values), ...);
    }
    (std::index_sequence_for<Values...>{});
}

} // namespace detail

// The values before the records, of a declaration that has them.
template <const MessageSpec& Spec, class... Values>
requires(detail::PartFor<detail::Part::Head, Values...>(Spec.layout) >= 0) Message
    Begin(const Values&... values) {
    Message message(Spec.Type());
    detail::AddPart<Spec, detail::Part::Head>(message, values...);
    return message;
}

template <const MessageSpec& Spec, class... Values>
requires(detail::PartFor<detail::Part::Record, Values...>(Spec.layout) >=
         0) void AddRecord(Message& message, const Values&... values) {
    detail::AddPart<Spec, detail::Part::Record>(message, values...);
}

template <const MessageSpec& Spec, class... Values>
requires(detail::PartFor<detail::Part::Tail, Values...>(Spec.layout) >=
         0) void AddTail(Message& message, const Values&... values) {
    detail::AddPart<Spec, detail::Part::Tail>(message, values...);
}

// ---- the same steps for a declaration chosen while running
//
//     const MessageSpec& spec = qiu ? wire::OpenQiu : wire::OpenCeme;
//     Message open = Begin(spec, "banker"_f = banker, "banker's id"_f = id);
//     AddRecord(spec, open, "seat"_f = seat.number, "id"_f = seat.id);
//
// Every value that the declaration names comes tagged with that name, and the names, kinds and count are
// checked against that part of one of its alternatives as the step runs, in every build. A step that does not
// fit is a fault of the sender and throws std::logic_error.

namespace detail {

// The first alternative whose part takes values of these classes and names, or -1.
int PartOf(const Layout& layout, Part part, const ValueClass* classes, const bool* named,
           const std::string_view* names, int count);
[[noreturn]] void MisbuiltPart(const MessageSpec& spec, const Message& message, int count);

// Adds the value as the kind of its place, which the caller has checked that it takes.
template <class T>
void PutAs(Kind kind, std::vector<Value>& values, const T& tagged) {
    constexpr ValueClass valueClass = ClassOf<T>();
    static_assert(valueClass != ValueClass::Other, "a message holds numbers, texts and truths only");
    const auto& value = ValueOf(tagged);
    if constexpr (valueClass == ValueClass::Text || valueClass == ValueClass::Truth) {
        Put<valueClass == ValueClass::Text ? Kind::String : Kind::Bool>(values, value);
    } else {
        switch (kind) {
        case Kind::Int: Put<Kind::Int>(values, value); break;
        case Kind::Int64: Put<Kind::Int64>(values, value); break;
        case Kind::Float: Put<Kind::Float>(values, value); break;
        default: Put<Kind::Double>(values, value); break;
        }
    }
}

template <class... Values>
void AddNamedPart(const MessageSpec& spec, Part part, Message& message, const Values&... values) {
    using List = ValueList<true, Values...>;
    constexpr int count = List::count;
    const int index =
        PartOf(spec.layout, part, List::classes.data(), List::named.data(), List::names.data(), count);
    if (index < 0)
        MisbuiltPart(spec, message, count);
    const Layout::Form& form = spec.layout.FormAt(index);
    const int first = part == Part::Head ? 0 : part == Part::Record ? form.head : form.head + form.record;
    std::vector<Value>& list = message.Values();
    int at = first;
    (PutAs(spec.layout.FieldAt(form, at++).kind, list, values), ...);
}

} // namespace detail

template <class First, class... Values>
Message Begin(const MessageSpec& spec, const First& first, const Values&... values) {
    Message message(spec.Type());
    detail::AddNamedPart(spec, detail::Part::Head, message, first, values...);
    return message;
}

template <class... Values>
void AddRecord(const MessageSpec& spec, Message& message, const Values&... values) {
    detail::AddNamedPart(spec, detail::Part::Record, message, values...);
}

template <class... Values>
void AddTail(const MessageSpec& spec, Message& message, const Values&... values) {
    detail::AddNamedPart(spec, detail::Part::Tail, message, values...);
}

template <class... Values>
Message Build(const MessageSpec& spec, const Values&... values) {
    Message message(spec.Type(), detail::ValueOf(values)...);
    Conform(spec, message);
#ifndef NDEBUG
    // A list among the values spreads over several places; only a message of one value each is named here.
    const bool spread = message.Count() != int(sizeof...(Values));
    if (!spec.layout.Fits(message) || (!spread && !detail::NamesFit<Values...>(spec, message.Count())))
        detail::Misbuilt(spec, message);
#endif
    return message;
}

// ---- parsing, at compile time

namespace detail {

consteval std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

consteval bool IsKind(char letter) {
    return std::string_view("ilfdsb").find(letter) != std::string_view::npos;
}

// Only reached when a layout is wrong, which makes the constant expression fail.
inline void LayoutError(const char*) {}

} // namespace detail

consteval void Layout::Parse() {
    std::string_view rest = text;
    constexpr std::string_view separator = "; or ";
    while (true) {
        const auto at = rest.find(separator);
        ParseForm(rest.substr(0, at));
        if (at == std::string_view::npos)
            break;
        rest.remove_prefix(at + separator.size());
    }
}

consteval void Layout::ParseForm(std::string_view body) {
    if (formCount == MaxForms)
        detail::LayoutError("too many alternatives");
    Form& form = forms[formCount++];
    form.first = static_cast<std::uint8_t>(fieldCount);
    bool inRecord = false;
    bool recordClosed = false;
    body = detail::Trim(body);
    while (!body.empty()) {
        const auto comma = body.find(',');
        std::string_view item = detail::Trim(body.substr(0, comma));
        body = comma == std::string_view::npos ? std::string_view() : detail::Trim(body.substr(comma + 1));
        if (item.starts_with('[')) {
            if (inRecord)
                detail::LayoutError("a form has one record at most");
            inRecord = true;
            item = detail::Trim(item.substr(1));
        }
        const bool closes = item.ends_with(']');
        if (closes) {
            if (!inRecord)
                detail::LayoutError("a bracket closes no record");
            item = detail::Trim(item.substr(0, item.size() - 1));
        }
        AddField(item, form, inRecord && !recordClosed, recordClosed);
        if (closes)
            recordClosed = true;
    }
    if (inRecord && !recordClosed)
        detail::LayoutError("a record is not closed");
    if (inRecord && form.record == 0)
        detail::LayoutError("an empty record");
}

consteval void Layout::AddField(std::string_view item, Form& form, bool inRecord, bool inTail) {
    if (fieldCount == MaxFields)
        detail::LayoutError("too many values");
    Field& field = fields[fieldCount++];
    if (item.starts_with('(')) {
        if (!item.ends_with(')'))
            detail::LayoutError("a skipped value is not closed");
        field.skipped = true;
        item = detail::Trim(item.substr(1, item.size() - 2));
    }
    if (item == "true" || item == "false") {
        field.kind = item == "true" ? Kind::True : Kind::False;
    } else {
        if (item.empty() || !detail::IsKind(item[0]) ||
            (item.size() > 1 && item[1] != ' ' && item[1] != '?' && item[1] != '*'))
            detail::LayoutError("a value needs a kind: i l f d s b");
        field.kind = Kind(item[0]);
        field.name = detail::Trim(item.substr(1));
    }
    const bool cut = field.name.ends_with('?');
    if (cut)
        field.name.remove_suffix(1);
    if (field.name.ends_with('*')) {
        field.lenient = true;
        field.name = detail::Trim(field.name.substr(0, field.name.size() - 1));
    }
    if (cut) {
        if (inRecord || inTail)
            detail::LayoutError("only values before a record can be left off");
        form.cuts |= std::uint64_t(1) << form.head;
    }
    if (inRecord)
        ++form.record;
    else if (inTail)
        ++form.tail;
    else
        ++form.head;
}

} // namespace protocol
