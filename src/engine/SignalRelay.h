#pragma once

// Lets a function receive a QML signal that is known only by name. Engine-internal.

#include <QObject>

#include <functional>

namespace engine {

class SignalRelay : public QObject {
    Q_OBJECT

public:
    SignalRelay(QObject& parent, std::function<void(const QString&)> handler)
        : QObject(&parent), handler(std::move(handler)) {}

public slots:
    void Receive(const QString& argument = {}) { handler(argument); }

private:
    std::function<void(const QString&)> handler;
};

} // namespace engine
