#pragma once

// Turns text keys into the player's language, from the files assets/lang_<code>.json and the texts that games
// add of their own.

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
    static QString GetRandomTips();
    // The greeting for the device's local hour.
    static QString Greeting();

    // Loads the language and stores the choice. When its file cannot be read the old texts stay.
    static bool InitLanguage(EnumLanguange lang);
    static bool InitLanguage(EnumLanguange lang, const QString& file);
    static EnumLanguange GetCurrentLanguage();
    // Indonesian when none is stored.
    static EnumLanguange StoredLanguage();

    // A game's own texts in one language, which it adds as it registers, before or after that language is
    // loaded; they join its file's texts now and whenever it is loaded again. A key that the file holds keeps
    // the file's text, and a key that another game has given keeps the first game's: the later text is
    // refused and logged.
    static void AddTexts(EnumLanguange lang, const QHash<QString, QString>& texts);

    // Forgets the loaded texts and the current language. The games' own texts stay.
    static void Reset();

    // After the texts have changed: one language has taken the place of another, or a game's texts have
    // joined the loaded one.
    static inline core::Signal<> changed;

private:
    struct Loaded {
        EnumLanguange language;
        QHash<QString, QString> file;
        // The file's with the games' own.
        QHash<QString, QString> texts;
    };

    static QString Lookup(const QString& key);
    static void Merge(Loaded& loaded);

    static inline std::optional<EnumLanguange> enumLanguage;
    static inline std::optional<Loaded> loaded;
};

} // namespace app
