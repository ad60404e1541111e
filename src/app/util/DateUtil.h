#pragma once

// Dates as they travel between the app and its services, and as ages for people to read.

#include <QDateTime>
#include <QString>

namespace app::DateUtil {

inline constexpr char DateTimeFormat[] = "dd/MM/yyyy HH:mm:ss";

// Stands for "never": earlier than any real date.
QDateTime MinDate();

// A date in DateTimeFormat, in UTC. A text that cannot be read counts as long past.
QDateTime Parse(const QString& text);
QString Print(const QDateTime& date);

// The time left, never below 0, and its two written parts: "2 days " (empty under a day) and "03:04:05".
qint64 SecondsUntil(const QDateTime& date);
QString DayPart(qint64 seconds);
QString ClockPart(qint64 seconds);

// "just now", "5 minutes ago", "yesterday" and so on; empty beyond 30 days back or a day ahead.
QString GetPrettyDate(const QDateTime& date);

} // namespace app::DateUtil
