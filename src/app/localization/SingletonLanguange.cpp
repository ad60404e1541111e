/*
 * Answers text keys from a single table that the static members share. A load reads a language
 * file into a local table, fills its gaps with the games' texts and only then puts it in place, so
 * a load that fails leaves the loaded texts as they were. Lookups load on demand. The games' texts
 * are kept apart, by language, so that they outlive both a change of language and Reset.
 */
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

#include <map>

namespace app {

namespace {
constexpr char languageKey[] = "Language";
constexpr int MiddayHour = 11;
constexpr int AfternoonHour = 16;
constexpr int EveningHour = 19;

// What the games have added, for each language. Games add theirs as the program starts, so this is made on
// its first use.
std::map<EnumLanguange, QHash<QString, QString>>& AddedTexts() {
    static std::map<EnumLanguange, QHash<QString, QString>> added;
    return added;
}
} // namespace

// With tipCount at 22 the bounds passed are 0 and 21, and the two-digit padding turns 7 into the
// key Tips07.
QString SingletonLanguange::GetRandomTips() {
    return Get(QString::asprintf("Tips%02d", Util::RandomInt(0, tipCount - 1)));
}

QString SingletonLanguange::Greeting() {
    // Each bound is the first hour of the next greeting: 10 gives Greeting001, 11 gives
    // Greeting002, 16 gives Greeting003, and 19 to 23 give Greeting004.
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

    Loaded read{.language = lang};
    for (const QJsonValue item : items.toArray()) {
        const QString key = item["key"].toString();
        // The whole load is refused rather than putting the entries read so far in place: a partial table
        // would answer every key after the repeated one with an empty text, losing texts that the old table
        // still has.
        if (read.file.contains(key)) {
            core::LogError() << "The language file holds a key twice:" << key;
            return false;
        }
        read.file.insert(key, item["value"].toString());
    }
    Merge(read);
    // Read before the assignment below, after which loaded has a value in either case. A first
    // load emits nothing, so a Get that loads on demand does not set off the listeners.
    const bool replaces = loaded.has_value();
    loaded = std::move(read);
    core::Log() << "Language dictionary contains:" << loaded->file.size() << "entries";
    // Stored only once the texts are in place, so a failed load leaves the stored choice alone.
    platform::Settings::SetString(languageKey, core::EnumName(lang));
    if (replaces)
        changed.Emit();
    return true;
}

void SingletonLanguange::AddTexts(EnumLanguange lang, const QHash<QString, QString>& texts) {
    QHash<QString, QString>& added = AddedTexts()[lang];
    for (const auto& [key, text] : texts.asKeyValueRange()) {
        // The first text stays in either case; only a differing one is logged, so adding the same
        // texts twice is silent.
        if (const auto given = added.constFind(key); given != added.cend()) {
            if (*given != text)
                core::LogError() << "Two games give a text for" << key << "in" << core::EnumName(lang);
            continue;
        }
        added.insert(key, text);
    }
    if (loaded && loaded->language == lang) {
        Merge(*loaded);
        changed.Emit();
    }
}

void SingletonLanguange::Merge(Loaded& into) {
    // Starting afresh from the file's texts lets Merge run repeatedly. Games' texts left from an
    // earlier run would otherwise count as the file's and be logged as clashes.
    into.texts = into.file;
    for (const auto& [key, text] : AddedTexts()[into.language].asKeyValueRange()) {
        if (into.texts.contains(key))
            core::LogError() << "A game's text for" << key << "gives way to the language file's";
        else
            into.texts.insert(key, text);
    }
}

EnumLanguange SingletonLanguange::GetCurrentLanguage() {
    return enumLanguage ? *enumLanguage : StoredLanguage();
}

EnumLanguange SingletonLanguange::StoredLanguage() {
    return Util::GetEnumValue<EnumLanguange>(platform::Settings::GetString(languageKey));
}

void SingletonLanguange::Reset() {
    enumLanguage.reset();
    loaded.reset();
}

QString SingletonLanguange::Lookup(const QString& key) {
    // A failed load leaves loaded empty, so the key gets an empty text and the next lookup tries
    // the file again.
    if (!loaded)
        InitLanguage(GetCurrentLanguage());
    return loaded ? loaded->texts.value(key) : QString();
}

} // namespace app
