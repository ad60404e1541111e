#pragma once

// The remote configuration: values by key, fetched from the service.

#include "platform/net/Callbacks.h"

namespace platform {

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    // A failed fetch leaves the values as they were.
    virtual void FetchAndActivate(Callbacks<> callbacks) = 0;

    // A key that is not defined gives "", 0 or false.
    virtual QString GetString(const QString& key) const = 0;
    qint64 GetInt64(const QString& key) const { return GetString(key).toLongLong(); }
    bool GetBool(const QString& key) const { return GetString(key) == "true"; }
};

} // namespace platform
