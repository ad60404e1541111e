/*
 * Passes both directions through one routine over OpenSSL's EVP interface. Encrypt draws a new
 * vector and sends it along in the text; Decrypt takes it back from before the colon. A step that
 * fails gives nullopt, never a partial result.
 */
#include "protocol/Cipher.h"

#include "protocol/Secrets.h"

#include <QStringList>

#include <openssl/evp.h>

#include <memory>

namespace protocol {
namespace {

constexpr int KeyBytes = 32;
constexpr int BlockBytes = 16;

const unsigned char* Bytes(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

std::optional<QByteArray> RunCipher(bool encrypt, const QByteArray& key, const QByteArray& vector,
                                    const QByteArray& input) {
    // OpenSSL reads 32 and 16 bytes from the bare pointers and is not told their lengths, so
    // shorter arrays would be read past their end.
    if (key.size() != KeyBytes || vector.size() != BlockBytes)
        return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one extra block is enough: 20 bytes encrypt to 32, within the
    // 36 held.
    QByteArray output(input.size() + BlockBytes, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(vector), encrypt) ||
        !EVP_CipherUpdate(context.get(), out, &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + body, &tail))
        return std::nullopt;
    return output.first(body + tail);
}

} // namespace

std::optional<QString> Encrypt(const QString& pass, const QString& text) {
    const QByteArray vectorHex = RandomHex(2 * BlockBytes).toLatin1();
    const auto cipher = RunCipher(true, pass.toUtf8(), QByteArray::fromHex(vectorHex), text.toUtf8());
    if (!cipher)
        return std::nullopt;
    return QString::fromLatin1(vectorHex + ':' + cipher->toHex()).toUpper();
}

std::optional<QString> Decrypt(const QString& pass, const QString& encrypted) {
    const QByteArrayList parts = encrypted.toLatin1().split(':');
    if (parts.size() < 2)
        return std::nullopt;
    // A vector that does not decode to 16 bytes is turned down by RunCipher.
    const auto plain =
        RunCipher(false, pass.toUtf8(), QByteArray::fromHex(parts[0]), QByteArray::fromHex(parts[1]));
    return plain ? std::optional(QString::fromUtf8(*plain)) : std::nullopt;
}

} // namespace protocol
