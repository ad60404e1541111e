/*
 * Keeps the settings in a JSON object and writes all of it after each change. The static
 * operations reach the newest store through Current. Stores form a chain through `previous`, so
 * they must be destroyed in the reverse order of their creation.
 */
#include "platform/device/Settings.h"

#include "core/Log.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

#include <utility>

namespace platform {

namespace {
Settings* current = nullptr;
}

Settings::Settings() : previous(std::exchange(current, this)) {}

// Delegates first, so the store is already current while it loads. If the file can't be opened,
// `file` stays set and the first change creates it.
Settings::Settings(QString path) : Settings() {
    file = std::move(path);
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return;
    const auto document = QJsonDocument::fromJson(input.readAll());
    if (!document.isObject())
        core::LogError() << "Ignoring the damaged settings file" << file;
    values = document.object();
}

Settings::~Settings() {
    current = previous;
}

Settings& Settings::Current() {
    // Constructing the fallback makes it current, so the dereference below is valid.
    if (!current)
        static Settings inMemory;
    return *current;
}

bool Settings::HasKey(const QString& key) {
    return Current().values.contains(key);
}

int Settings::GetInt(const QString& key, int fallback) {
    // Nothing is converted between kinds: a stored text "5" gives the fallback, not 5.
    return Current().values.value(key).toInt(fallback);
}

QString Settings::GetString(const QString& key, const QString& fallback) {
    return Current().values.value(key).toString(fallback);
}

void Settings::SetInt(const QString& key, int value) {
    Current().Set(key, value);
}

void Settings::SetString(const QString& key, const QString& value) {
    Current().Set(key, value);
}

void Settings::DeleteKey(const QString& key) {
    Current().Set(key, QJsonValue::Undefined);
}

void Settings::DeleteAll() {
    Current().values = {};
    Current().Save();
}

// An undefined value removes the key.
void Settings::Set(const QString& key, const QJsonValue& value) {
    // Spares a write when nothing changes. Deleting an absent key also ends here, as both sides
    // are undefined.
    if (values.value(key) == value)
        return;
    values.insert(key, value);
    Save();
}

void Settings::Save() const {
    if (file.isEmpty())
        return;
    // QSaveFile replaces the target only on commit, so a failed write leaves the former file
    // whole.
    QSaveFile output(file);
    if (!output.open(QIODevice::WriteOnly) || output.write(QJsonDocument(values).toJson()) < 0 ||
        !output.commit())
        core::LogError() << "Cannot write the settings file" << file << output.errorString();
}

} // namespace platform
