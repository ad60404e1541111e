#pragma once

// The two ways in which the service says no. Either rolls back the transaction that it passes through.

#include <QString>

#include <stdexcept>

namespace service {

// A request that the service will not grant. The code is one of protocol::error; the reason is for the
// player.
class Refused : public std::runtime_error {
public:
    Refused(QString code, const QString& reason)
        : std::runtime_error(reason.toStdString()), code(std::move(code)) {}
    // With the code "AccessDenied".
    explicit Refused(const QString& reason);

    const QString& Code() const { return code; }

private:
    QString code;
};

// Something that the service needs cannot be used: its folder, its database, its port.
class ServiceFailure : public std::runtime_error {
public:
    explicit ServiceFailure(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

} // namespace service
