/*
 * Cleans the texts that players send and writes dates and amounts in fixed forms, without any
 * state.
 */
#include "service/Text.h"

#include "protocol/Operations.h"

#include <QRegularExpression>

namespace service {

QString CleanLine(const QString& text, int maxLength) {
    QString line = text.simplified();
    // Tabs and line breaks are already spaces by now, so the words around them do not run
    // together.
    line.removeIf([](QChar character) { return character.category() == QChar::Other_Control; });
    line.truncate(maxLength);
    // The cut can fall inside a surrogate pair; half a character must not stay.
    if (!line.isEmpty() && line.back().isHighSurrogate())
        line.chop(1);
    return line.trimmed();
}

QString CleanName(const QString& name) {
    static const QRegularExpression separators("[~`|]");
    // Separators go first, so they use up none of the allowed length.
    return CleanLine(QString(name).remove(separators), protocol::MaxNameLength);
}

QString DateText(const QDateTime& date) {
    return date.isValid() ? date.toUTC().toString("dd/MM/yyyy HH:mm:ss") : "01/01/0001 00:00:00";
}

QString AmountText(double amount) {
    return QString::number(amount, 'f', 0);
}

} // namespace service
