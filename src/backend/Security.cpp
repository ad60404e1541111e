/*
 * Builds the address and the credentials for both services, giving empty text for an address or
 * key that cannot be had.
 */
#include "backend/Security.h"

#include "backend/PIO.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "platform/net/Network.h"
#include "protocol/Cipher.h"
#include "protocol/Secrets.h"

namespace backend::Security {

QString BaseUrl() {
    return PIO::network ? PIO::network->AccountUrl() : QString();
}

QString HeaderKey() {
    const QString pass = PIO::network ? PIO::network->Config().GetString("accountpass") : QString();
    const auto key = protocol::Encrypt(pass, pass);
    if (!key)
        core::LogError() << "The account service's pass phrase is missing or not 32 bytes long";
    return key.value_or(QString());
}

QString AuthString(const QString& userId, const QString& sharedSecret) {
    const QString seconds = QString::number(core::UtcNow().toSecsSinceEpoch());
    // One reading of the clock serves both places: user 42 at second 100 gives "100:" and the
    // signature of "100:42".
    return seconds + ':' + protocol::Sign(sharedSecret, seconds + ':' + userId);
}

} // namespace backend::Security
