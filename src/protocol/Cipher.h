#pragma once

// AES-256 in CBC mode, as the account service's "Key" header uses it. An encrypted text is a fresh
// initialisation vector, a colon and the ciphertext, both in upper-case hexadecimal.

#include <QString>

#include <optional>

namespace protocol {

// Both give nothing unless the pass phrase is 32 bytes long in UTF-8.
std::optional<QString> Encrypt(const QString& pass, const QString& text);
std::optional<QString> Decrypt(const QString& pass, const QString& encrypted);

} // namespace protocol
