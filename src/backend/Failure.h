#pragma once

// How the requests of this folder report a failure: the service's own words go to the log, and the caller
// gets a fixed reason, or none.

#include "backend/PIO.h"
#include "core/Log.h"

namespace backend {

inline void Fail(const app::OnFailed& onFailed, const QString& reason = {}) {
    core::Call(onFailed, reason, app::noErrorCode);
}

// The error handler of a service call.
inline auto LogAndFail(app::OnFailed onFailed, QString reason = {}, QString logPrefix = {}) {
    return [=](const platform::ServiceError& error) {
        core::LogError() << logPrefix + error.message;
        Fail(onFailed, reason);
    };
}

// The error handler of a service call whose own message is the reason.
inline auto FailWithMessage(app::OnFailed onFailed) {
    return [=](const platform::ServiceError& error) { Fail(onFailed, error.message); };
}

// False, once the failure has been reported, while nobody has signed in.
inline bool RequireClient(const app::OnFailed& onFailed) {
    if (PIO::client)
        return true;
    core::LogError() << "PIO client is null";
    Fail(onFailed);
    return false;
}

} // namespace backend
