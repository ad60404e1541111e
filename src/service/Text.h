#pragma once

// Texts that the service takes from players, and the forms in which it writes dates and amounts.

#include <QDateTime>
#include <QString>

namespace service {

// One line of at most this length, without control characters or spare white space.
QString CleanLine(const QString& text, int maxLength);
// Also without the characters that separate the fields of a list text.
QString CleanName(const QString& name);

// "dd/MM/yyyy HH:mm:ss", in UTC. No date at all is written as the earliest one.
QString DateText(const QDateTime& date);
// Whole digits, never an exponent.
QString AmountText(double amount);

} // namespace service
