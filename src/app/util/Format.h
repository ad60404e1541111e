#pragma once

// Fills the numbered placeholders of a text: Format("{0} of {1}", 3, "five").

#include "core/NamedEnum.h"

#include <QString>
#include <QStringList>

#include <concepts>

namespace app {

inline QString ToText(const QString& text) {
    return text;
}

// The shortest decimal form, with a point and no grouping: 950, 12.5.
QString ToText(double number);

template <std::integral T>
QString ToText(T number) {
    return QString::number(number);
}

template <core::NamedEnum T>
QString ToText(T value) {
    return core::EnumName(value);
}

// What is filled in is never searched again, and a placeholder that has no value stays as it is.
QString FormatList(const QString& pattern, const QStringList& values);

template <class... Values>
QString Format(const QString& pattern, const Values&... values) {
    return FormatList(pattern, {ToText(values)...});
}

} // namespace app
