#pragma once

// The remote configuration. The service enforces the same values that it hands to the apps.

#include <QJsonObject>
#include <QMap>

#include <vector>

namespace service {

class Config {
public:
    explicit Config(const QString& secret);

    QString Text(const QString& key) const { return values.value(key); }
    int Int(const QString& key) const { return Text(key).toInt(); }
    // A list in which a backtick follows each value.
    std::vector<double> List(const QString& key) const;

    void Set(const QString& key, const QString& value) { values[key] = value; }

    // For an app that reaches the service at this host and port.
    QJsonObject ToJson(const QString& authority) const;

private:
    QMap<QString, QString> values;
};

} // namespace service
