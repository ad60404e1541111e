/*
 * Reads and writes dates in one UTC format, splits a time left into days and a clock, and words
 * the age of a date. An unreadable date becomes MinDate, for which SecondsUntil gives 0 and
 * GetPrettyDate an empty text.
 */
#include "app/util/DateUtil.h"

#include "app/util/Util.h"
#include "core/Clock.h"

namespace app::DateUtil {

namespace {
constexpr qint64 Minute = 60;
constexpr qint64 Hour = 60 * Minute;
constexpr qint64 Day = 24 * Hour;
constexpr qint64 DaysPerWeek = 7;
constexpr qint64 OldestDays = 30;
} // namespace

QDateTime MinDate() {
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

QDateTime Parse(const QString& text) {
    return Util::TryParseExactDate(text, MinDate(), DateTimeFormat);
}

QString Print(const QDateTime& date) {
    return date.toUTC().toString(DateTimeFormat);
}

qint64 SecondsUntil(const QDateTime& date) {
    // Part of a second is dropped: 1999 ms left count as 1.
    return std::max<qint64>(0, core::UtcNow().msecsTo(date) / 1000);
}

QString DayPart(qint64 seconds) {
    return seconds < Day ? QString() : QString::number(seconds / Day) + " days ";
}

QString ClockPart(qint64 seconds) {
    // 183845 seconds are 2 days and 11045 seconds, written "03:04:05".
    return QTime(0, 0).addSecs(static_cast<int>(seconds % Day)).toString("HH:mm:ss");
}

QString GetPrettyDate(const QDateTime& date) {
    const qint64 seconds = date.secsTo(core::UtcNow());
    // Division truncates toward zero, so a date less than a day ahead has 0 days and reads "just
    // now".
    const qint64 days = seconds / Day;
    if (!date.isValid() || days < 0 || days > OldestDays)
        return {};
    if (seconds < Minute)
        return "just now";
    if (seconds < 2 * Minute)
        return "1 minute ago";
    if (seconds < Hour)
        return Format("{0} minutes ago", seconds / Minute);
    if (seconds < 2 * Hour)
        return "1 hour ago";
    if (days == 0)
        return Format("{0} hours ago", seconds / Hour);
    if (days == 1)
        return "yesterday";
    if (days < DaysPerWeek)
        return Format("{0} days ago", days);
    // Rounds up: 8 days give 14 / 7 = 2 weeks.
    return Format("{0} weeks ago", (days + DaysPerWeek - 1) / DaysPerWeek);
}

} // namespace app::DateUtil
