/*
 * Converts texts to Base64 through their UTF-8 bytes and back.
 */
#include "app/util/Base64.h"

namespace app::Base64 {

QString Encode(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toBase64());
}

std::optional<QString> Decode(const QString& encoded) {
    const QByteArray digits = encoded.simplified().remove(' ').toUtf8();
    const auto bytes = QByteArray::fromBase64Encoding(digits, QByteArray::AbortOnBase64DecodingErrors);
    // Qt accepts digits without padding, so the length test is what refuses "YQ", while "YQ=="
    // gives "a".
    if (!bytes || digits.size() % 4 != 0)
        return std::nullopt;
    return QString::fromUtf8(*bytes);
}

} // namespace app::Base64
