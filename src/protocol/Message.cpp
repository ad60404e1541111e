/*
 * Renders a message as text by visiting its values with Describe, and completes the positional
 * readers, whose failures end in a MalformedMessage from Refuse or from the range check.
 */
#include "protocol/Message.h"

#include <QStringList>

#include <ostream>

#include <cmath>

namespace protocol {
namespace {

struct Describe {
    // The suffixes keep equal numbers of different types apart in a log: 3, 3L, 3f and 3d.
    QString operator()(int value) const { return QString::number(value); }
    QString operator()(qint64 value) const { return QString::number(value) + 'L'; }
    QString operator()(float value) const { return QString::number(value) + 'f'; }
    QString operator()(double value) const { return QString::number(value, 'g', 15) + 'd'; }
    QString operator()(const QString& value) const { return '"' + value + '"'; }
    QString operator()(bool value) const { return value ? "true" : "false"; }
};

} // namespace

namespace detail {

void Positional::Refuse(int index, const char* expected) const {
    throw MalformedMessage(
        QString("\"%1\" has no %2 at %3").arg(message.Type(), expected, QString::number(index)));
}

int Positional::Int(int index, int low, int high) const {
    // This already throws for a missing value or another type, so only the range is left to check:
    // with bounds 1 and 4, 4 passes and 5 throws.
    const int value = Int(index);
    if (value < low || value > high)
        throw MalformedMessage(
            '"' + message.Type() +
            QString("\" has %1 at %2, outside %3 to %4").arg(value).arg(index).arg(low).arg(high));
    return value;
}

double Positional::Number(int index) const {
    // Holds is false for an index out of range, so a missing value, like a text or a bool, falls
    // through to the last line and is refused there.
    if (Holds<int>(index))
        return Int(index);
    if (Holds<qint64>(index))
        return static_cast<double>(Int64(index));
    if (Holds<float>(index))
        return Float(index);
    return Get<double>(index, "number");
}

} // namespace detail

QString Message::ToString() const {
    QStringList parts;
    for (const Value& value : values)
        parts << std::visit(Describe{}, value);
    return type + '(' + parts.join(", ") + ')';
}

std::ostream& operator<<(std::ostream& out, const Message& message) {
    return out << message.ToString().toStdString();
}

} // namespace protocol
