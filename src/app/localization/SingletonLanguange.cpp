#include "app/localization/SingletonLanguange.h"

#include "app/util/Util.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "platform/device/Settings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace app {

namespace {
constexpr char languageKey[] = "Language";
constexpr int MiddayHour = 11;
constexpr int AfternoonHour = 16;
constexpr int EveningHour = 19;
} // namespace

QString SingletonLanguange::GetRandomTips() {
    return Get(QString::asprintf("Tips%02d", Util::RandomInt(0, tipCount - 1)));
}

QString SingletonLanguange::Greeting() {
    const int hour = core::UtcNow().toLocalTime().time().hour();
    if (hour < MiddayHour)
        return Get("Greeting001");
    if (hour < AfternoonHour)
        return Get("Greeting002");
    return Get(hour < EveningHour ? "Greeting003" : "Greeting004");
}

bool SingletonLanguange::InitLanguage(EnumLanguange lang) {
    return InitLanguage(lang, core::AssetPath(Format("lang_{0}.json", lang)));
}

bool SingletonLanguange::InitLanguage(EnumLanguange lang, const QString& file) {
    enumLanguage = lang;
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        core::LogError() << "Cannot find language data file!";
        return false;
    }
    const QJsonValue items = QJsonDocument::fromJson(input.readAll()).object().value("items");
    if (!items.isArray()) {
        core::LogError() << "Cannot read the language file" << file;
        return false;
    }

    const bool replaces = languageData.has_value();
    languageData.emplace();
    for (const QJsonValue item : items.toArray()) {
        const QString key = item["key"].toString();
        if (languageData->contains(key)) {
            core::LogError() << "The language file holds a key twice:" << key;
            return false;
        }
        languageData->insert(key, item["value"].toString());
    }
    core::Log() << "Language dictionary contains:" << languageData->size() << "entries";
    platform::Settings::SetString(languageKey, core::EnumName(lang));
    if (replaces)
        changed.Emit();
    return true;
}

EnumLanguange SingletonLanguange::GetCurrentLanguage() {
    return enumLanguage ? *enumLanguage : StoredLanguage();
}

EnumLanguange SingletonLanguange::StoredLanguage() {
    return Util::GetEnumValue<EnumLanguange>(platform::Settings::GetString(languageKey));
}

void SingletonLanguange::Reset() {
    enumLanguage.reset();
    languageData.reset();
}

QString SingletonLanguange::Translate(const QString& text) {
    const QString translated = Lookup(text);
    return translated.isEmpty() ? text : translated;
}

QString SingletonLanguange::Lookup(const QString& key) {
    if (!languageData)
        InitLanguage(GetCurrentLanguage());
    return languageData ? languageData->value(key) : QString();
}

} // namespace app
