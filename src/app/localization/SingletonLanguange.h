#pragma once

// Turns text keys into the player's language, from the files assets/lang_<code>.json.

#include "app/util/Format.h"
#include "core/NamedEnum.h"
#include "core/Signal.h"

#include <QHash>
#include <QString>

#include <optional>

namespace app {

// The name is the file's language code and the stored value.
NAMED_ENUM(EnumLanguange, id, en);

class SingletonLanguange {
public:
    static constexpr int tipCount = 22;

    // The text of a key, its placeholders filled with the values; empty when the key is unknown. A lookup
    // made before any language was chosen loads the stored one.
    template <class... Values>
    static QString Get(const QString& key, const Values&... values) {
        if constexpr (sizeof...(values) == 0)
            return Lookup(key);
        else
            return Format(Lookup(key), values...);
    }
    // A sentence that the service wrote in English, in the player's language where the files have it.
    static QString Translate(const QString& text);
    static QString GetRandomTips();
    // The greeting for the device's local hour.
    static QString Greeting();

    // Loads the language and stores the choice. When its file cannot be read the old texts stay.
    static bool InitLanguage(EnumLanguange lang);
    static bool InitLanguage(EnumLanguange lang, const QString& file);
    static EnumLanguange GetCurrentLanguage();
    // Indonesian when none is stored.
    static EnumLanguange StoredLanguage();

    // Forgets the loaded texts and the current language.
    static void Reset();

    // After one language has taken the place of another.
    static inline core::Signal<> changed;

private:
    static QString Lookup(const QString& key);

    static inline std::optional<EnumLanguange> enumLanguage;
    static inline std::optional<QHash<QString, QString>> languageData;
};

} // namespace app
