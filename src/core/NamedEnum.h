#pragma once

// Enumerations that know the names of their values, for those that are stored, sent or shown by name.

#include <QString>

#include <optional>
#include <vector>

// Declares an `enum class` at namespace scope. Values ascend; an explicit one is a decimal number.
#define NAMED_ENUM(Type, ...)                                                                                \
    enum class Type { __VA_ARGS__ };                                                                         \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Type) {                                           \
        return #__VA_ARGS__;                                                                                 \
    }                                                                                                        \
    static_assert(true)

namespace core {

template <class T>
concept NamedEnum = requires(T value) {
    EnumDeclaration(value);
};

class EnumTable {
public:
    explicit EnumTable(const char* declaration);

    template <NamedEnum T>
    static const EnumTable& Of() {
        return Edit<T>();
    }
    template <NamedEnum T>
    static EnumTable& Edit() {
        static EnumTable table(EnumDeclaration(T{}));
        return table;
    }

    const std::vector<int>& Values() const { return values; }
    bool Has(int value) const;
    QString Name(int value) const;
    std::optional<int> Find(const QString& name) const;
    // Gives a value that the declaration does not list. Giving one again is harmless; a number or a name that
    // another value holds is refused with std::invalid_argument.
    void Add(int value, const QString& name);

private:
    std::vector<int> values;
    std::vector<QString> names;
};

template <NamedEnum T>
constexpr int ToInt(T value) {
    return static_cast<int>(value);
}

// A value that has no name gives its decimal number.
template <NamedEnum T>
QString EnumName(T value) {
    return EnumTable::Of<T>().Name(ToInt(value));
}

// In ascending order.
template <NamedEnum T>
std::vector<T> EnumValues() {
    std::vector<T> result;
    for (const int value : EnumTable::Of<T>().Values())
        result.push_back(static_cast<T>(value));
    return result;
}

// For a part of the program that declares a value of its own as it registers, before anything reads the
// enumeration.
template <NamedEnum T>
T AddEnumValue(int value, const QString& name) {
    EnumTable::Edit<T>().Add(value, name);
    return static_cast<T>(value);
}

// Letter case does not matter.
template <NamedEnum T>
std::optional<T> EnumFromName(const QString& name) {
    const auto value = EnumTable::Of<T>().Find(name);
    return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

template <NamedEnum T>
std::optional<T> EnumFromInt(int value) {
    return EnumTable::Of<T>().Has(value) ? std::optional(static_cast<T>(value)) : std::nullopt;
}

} // namespace core
