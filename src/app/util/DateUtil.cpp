#include "app/util/DateUtil.h"

#include "app/util/Util.h"
#include "core/Clock.h"

namespace app::DateUtil {

namespace {
constexpr qint64 minute = 60;
constexpr qint64 hour = 60 * minute;
constexpr qint64 day = 24 * hour;
constexpr qint64 daysPerWeek = 7;
constexpr qint64 oldestDays = 30;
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
    return std::max<qint64>(0, core::UtcNow().msecsTo(date) / 1000);
}

QString DayPart(qint64 seconds) {
    return seconds < day ? QString() : QString::number(seconds / day) + " days ";
}

QString ClockPart(qint64 seconds) {
    return QTime(0, 0).addSecs(static_cast<int>(seconds % day)).toString("HH:mm:ss");
}

QString GetPrettyDate(const QDateTime& date) {
    const qint64 seconds = date.secsTo(core::UtcNow());
    const qint64 days = seconds / day;
    if (!date.isValid() || days < 0 || days > oldestDays)
        return {};
    if (seconds < minute)
        return "just now";
    if (seconds < 2 * minute)
        return "1 minute ago";
    if (seconds < hour)
        return Format("{0} minutes ago", seconds / minute);
    if (seconds < 2 * hour)
        return "1 hour ago";
    if (days == 0)
        return Format("{0} hours ago", seconds / hour);
    if (days == 1)
        return "yesterday";
    if (days < daysPerWeek)
        return Format("{0} days ago", days);
    return Format("{0} weeks ago", (days + daysPerWeek - 1) / daysPerWeek);
}

} // namespace app::DateUtil
