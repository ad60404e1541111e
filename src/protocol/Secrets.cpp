/*
 * Draws random hexadecimal keys, keeps one in a file, and signs and compares text.
 * LoadOrMakeSecret returns the stored key or, where no file exists, writes a new one of the length
 * it demands on later reads.
 */
#include "protocol/Secrets.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSaveFile>

namespace protocol {
namespace {

constexpr int SecretDigits = 64;

std::runtime_error FileError(const QString& what, const QString& path) {
    return std::runtime_error((what + ' ' + path).toStdString());
}

} // namespace

QString RandomHex(int digits) {
    QString text;
    // Each round adds 16 zero-padded digits, so 20 digits take two rounds and lose the surplus 12.
    while (text.size() < digits)
        text += QString("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QChar('0'));
    return text.left(digits);
}

QString MakeSecret() {
    return RandomHex(SecretDigits);
}

QString LoadOrMakeSecret(const QString& path) {
    if (QFile file(path); file.exists()) {
        const QString secret =
            file.open(QFile::ReadOnly) ? QString::fromLatin1(file.readAll().trimmed()) : "";
        // An unreadable file or one of another length throws and is left as it was, not replaced
        // by a new key.
        if (secret.size() != SecretDigits)
            throw FileError("Cannot read the key in", path);
        return secret;
    }
    const QString secret = MakeSecret();
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // Permissions are set before the key is written, and the file takes its place only at commit,
    // so a failed write leaves no partial key.
    if (!file.open(QFile::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(secret.toLatin1()) < 0 || !file.commit())
        throw FileError("Cannot write", path);
    return secret;
}

QString Sign(const QString& secret, const QString& text) {
    return QMessageAuthenticationCode::hash(text.toUtf8(), secret.toUtf8(), QCryptographicHash::Sha256)
        .toHex();
}

bool SameSecret(const QString& left, const QString& right) {
    if (left.size() != right.size())
        return false;
    int difference = 0;
    // Leaving the loop at the first difference would let the time tell its position.
    for (qsizetype index = 0; index < left.size(); ++index)
        difference |= left[index].unicode() ^ right[index].unicode();
    return difference == 0;
}

} // namespace protocol
