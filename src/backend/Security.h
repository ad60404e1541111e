#pragma once

// How the app proves itself to the game service and to the account service. The secrets come from the remote
// configuration.

#include <QString>

namespace backend::Security {

// The bearer token of the recovery that is under way.
inline QString appToken;

// The account service's address, with no slash at the end.
QString BaseUrl();
// The pass phrase encrypted under itself: another text every time, and empty on failure.
QString HeaderKey();

// A Play Games player's sign-in token: the time in seconds, a colon, and the signature of time and id.
QString AuthString(const QString& userId, const QString& sharedSecret);

} // namespace backend::Security
