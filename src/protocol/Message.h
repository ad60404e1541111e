#pragma once

// What an app and a room say to each other: a type word and an ordered list of typed values. Everything
// outside the protocol reads a message by the names that its declaration gives the values (Fields.h).

#include <QString>

#include <cmath>
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

namespace protocol {

// Thrown for anything from a peer that cannot be read as expected. A dispatcher catches it around one
// message, logs it and goes on with the next.
class MalformedMessage : public std::runtime_error {
public:
    explicit MalformedMessage(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

using Value = std::variant<int, qint64, float, double, QString, bool>;

class Message {
public:
    Message() = default;
    // As in Message("bet", 3, 1.5). Each value keeps its C++ type; an enumerator becomes an int.
    template <class... Values>
    explicit Message(QString type, const Values&... values) : type(std::move(type)) {
        Add(values...);
    }

    // A std::vector adds its elements one after the other.
    template <class... Values>
    Message& Add(const Values&... more) {
        (Append(more), ...);
        return *this;
    }

    const QString& Type() const { return type; }
    int Count() const { return static_cast<int>(values.size()); }
    // The values in order, as they go over the wire: for those that encode, decode and check the wire form.
    const std::vector<Value>& Values() const { return values; }
    std::vector<Value>& Values() { return values; }

    // For logs and test failures, as in: bet(3, 1.5d, "all").
    QString ToString() const;

    bool operator==(const Message&) const = default;

private:
    template <class T>
    void Append(const T& value) {
        if constexpr (std::is_enum_v<T>)
            values.emplace_back(static_cast<int>(value));
        else if constexpr (std::is_same_v<T, long>)
            values.emplace_back(static_cast<qint64>(value));
        else
            values.emplace_back(value);
    }
    template <class T>
    void Append(const std::vector<T>& list) {
        for (const T& value : list)
            Append(value);
    }

    QString type;
    std::vector<Value> values;
};

std::ostream& operator<<(std::ostream& out, const Message& message);

namespace detail {

// Reads the values of a message by their places, for the wire form's own checks and the load drivers, which
// speak every table's messages without reading them as a table would. Each of these throws MalformedMessage
// when the value is missing, of another type, or not finite.
class Positional {
public:
    explicit Positional(const Message& message) : message(message) {}

    template <class T>
    bool Holds(int index) const {
        return index >= 0 && index < message.Count() &&
               std::holds_alternative<T>(message.Values()[std::size_t(index)]);
    }

    int Int(int index) const { return Get<int>(index, "int"); }
    qint64 Int64(int index) const { return Get<qint64>(index, "int64"); }
    float Float(int index) const { return Get<float>(index, "float"); }
    double Double(int index) const { return Get<double>(index, "double"); }
    QString String(int index) const { return Get<QString>(index, "string"); }
    bool Bool(int index) const { return Get<bool>(index, "bool"); }
    // An int that must lie between the two bounds, both included.
    int Int(int index, int low, int high) const;
    // A value of any of the four number types.
    double Number(int index) const;

private:
    template <class T>
    T Get(int index, const char* expected) const {
        if (index >= 0 && index < message.Count())
            if (const T* value = std::get_if<T>(&message.Values()[std::size_t(index)])) {
                if constexpr (std::is_floating_point_v<T>) {
                    if (!std::isfinite(*value))
                        Refuse(index, "finite number");
                }
                return *value;
            }
        Refuse(index, expected);
    }
    [[noreturn]] void Refuse(int index, const char* expected) const;

    const Message& message;
};

} // namespace detail

} // namespace protocol
