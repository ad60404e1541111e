/*
 * Turns the text of an enum's declaration into two parallel vectors, where one index gives a value
 * and its name. Lookups scan them in order, and additions keep them sorted by value.
 */
#include "core/NamedEnum.h"

#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace core {

EnumTable::EnumTable(const char* declaration) {
    int next = 0;
    for (const QString& entry : QString::fromLatin1(declaration).split(',', Qt::SkipEmptyParts)) {
        // Counts as the compiler does: "A, B = 5, C" gives 0, 5 and 6.
        if (entry.contains('='))
            next = entry.section('=', 1).toInt();
        names.push_back(entry.section('=', 0, 0).trimmed());
        values.push_back(next++);
    }
}

bool EnumTable::Has(int value) const {
    return std::ranges::find(values, value) != values.end();
}

QString EnumTable::Name(int value) const {
    const auto found = std::ranges::find(values, value);
    return found == values.end() ? QString::number(value) : names[found - values.begin()];
}

std::optional<int> EnumTable::Find(const QString& name) const {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return values[i];
    return std::nullopt;
}

void EnumTable::Add(int value, const QString& name) {
    const std::optional<int> named = Find(name);
    // `Find` ignores letter case but this comparison does not, so a known value given again in
    // other case is refused below.
    if (named == value && Name(value) == name)
        return;
    if (named || Has(value) || name.isEmpty())
        throw std::invalid_argument("The enumeration already holds " + name.toStdString() + " or " +
                                    std::to_string(value));
    // With values 0, 5 and 6, adding 3 puts both entries at index 1.
    const auto at = std::ranges::upper_bound(values, value) - values.begin();
    values.insert(values.begin() + at, value);
    names.insert(names.begin() + at, name);
}

} // namespace core
