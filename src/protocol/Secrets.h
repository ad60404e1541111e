#pragma once

// Making, keeping and comparing secrets, for the device's key and the service's own.

#include <QString>

namespace protocol {

// Hexadecimal digits from the system's random source.
QString RandomHex(int digits);

QString MakeSecret();

// The secret in this file, which is made on first use with mode 0600. Throws std::runtime_error.
QString LoadOrMakeSecret(const QString& path);

// HMAC-SHA-256 in lower-case hexadecimal.
QString Sign(const QString& secret, const QString& text);

// Takes the same time wherever the two differ.
bool SameSecret(const QString& left, const QString& right);

} // namespace protocol
