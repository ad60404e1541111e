/*
 * Fills numbered placeholders in one pass over the pattern, copying the text between matches as it
 * goes.
 */
#include "app/util/Format.h"

#include <QRegularExpression>

#include <limits>

namespace app {

QString ToText(double number) {
    // Fifteen significant digits drop the noise of binary fractions, so 0.1 + 0.2 gives "0.3".
    return QString::number(number, 'g', std::numeric_limits<double>::digits10);
}

QString FormatList(const QString& pattern, const QStringList& values) {
    static const QRegularExpression placeholder(R"(\{(\d{1,2})\})");
    QString result;
    qsizetype copied = 0;
    for (const auto& match : placeholder.globalMatch(pattern)) {
        result += QStringView(pattern).sliced(copied, match.capturedStart() - copied);
        result += values.value(match.capturedView(1).toInt(), match.captured());
        copied = match.capturedEnd();
    }
    return result + pattern.sliced(copied);
}

} // namespace app
