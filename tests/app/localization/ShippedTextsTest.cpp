// A missing key shows as an empty text and no error, so only these tests notice one.

#include "app/localization/SingletonLanguange.h"
#include "core/Resources.h"
#include "support/Files.h"
#include "support/Printers.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <map>
#include <set>

namespace app {
namespace {

using Texts = std::map<QString, QString>;

// Reads one language's file into a map and fails the running test for a key that occurs twice or a
// text that is blank. Of two equal keys the first text is kept. Content that is not valid JSON
// gives an empty map without a failure here.
Texts ShippedTexts(EnumLanguange language) {
    const auto json = QJsonDocument::fromJson(ReadFile(core::AssetPath(Format("lang_{0}.json", language))));
    Texts texts;
    for (const QJsonValue item : json["items"].toArray()) {
        const QString key = item["key"].toString();
        EXPECT_TRUE(texts.emplace(key, item["value"].toString()).second) << key << " occurs twice";
        EXPECT_FALSE(texts[key].trimmed().isEmpty()) << key << " has no text";
    }
    return texts;
}

// Takes the last group that took part in the match, since the key pattern captures in a different
// group for each alternative. A pattern without groups, like the one for placeholders, yields the
// whole match.
std::set<QString> Captures(const QRegularExpression& pattern, const QString& text) {
    std::set<QString> captures;
    for (const auto& match : pattern.globalMatch(text))
        captures.insert(match.captured(match.lastCapturedIndex()));
    return captures;
}

// Every literal that has the shape of a key, and whatever else is handed to something that takes a key.
std::set<QString> KeysNamedIn(const QString& source) {
    static const QRegularExpression key(
        R"re("([A-Z][A-Za-z]+\d{3}(?:-\d)?|TutorExit-\d|(?:Page|Support(?:Type)?)[A-Z]\w+|[A-Z]+LEVEL)")re"
        R"re(|(?:SingletonLanguange::Get|qsTrId|Dialog|Toast|Toast\(\)\.Show)\(\s*"([\w-]+)"\s*[,)])re");
    // A call that picks between two keys has no quote right after its bracket, so the first
    // pattern passes over it. This one takes the keys of both branches.
    static const QRegularExpression either(R"re(qsTrId\([^"()]+\? "(\w+)" : "(\w+)"\))re");
    std::set<QString> keys = Captures(key, source);
    for (const auto& match : either.globalMatch(source))
        keys.insert({match.captured(1), match.captured(2)});
    return keys;
}

TEST(ShippedTextsTest, BothLanguagesHaveTheSameKeysAndPlaceholders) {
    // Lists each key and, beside it, each distinct placeholder. The text "{1} to {0}" under Sent
    // gives "Sent", "Sent {0}" and "Sent {1}", so a translation may reorder placeholders but not
    // lose one.
    const auto outline = [](EnumLanguange language) {
        static const QRegularExpression placeholder(R"(\{[^}]*\})");
        std::set<QString> entries;
        for (const auto& [key, text] : ShippedTexts(language)) {
            entries.insert(key);
            for (const QString& found : Captures(placeholder, text))
                entries.insert(key + ' ' + found);
        }
        return entries;
    };
    EXPECT_THAT(outline(EnumLanguange::en), testing::ContainerEq(outline(EnumLanguange::id)));
}

TEST(ShippedTextsTest, EveryKeyThatTheSourcesNameHasAText) {
    // Tries the patterns on a known sample first. "Alert" is left out because it has no three
    // digits and is not the first argument.
    ASSERT_THAT(KeysNamedIn(R"(Show("Toast002", "Alert"); SingletonLanguange::Get("RULE"))"),
                testing::ElementsAre("RULE", "Toast002"));

    const Texts texts = ShippedTexts(EnumLanguange::en);
    int keysSeen = 0;
    QDirIterator sources(core::TemplatePath(""), {"*.h", "*.cpp", "*.qml"}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        const QString file = sources.next();
        for (const QString& key : KeysNamedIn(ReadFile(file))) {
            EXPECT_TRUE(texts.contains(key)) << key << ", named in " << file << ", has no text";
            ++keysSeen;
        }
    }
    // Without this, a walk that finds no files or no keys would pass.
    EXPECT_GT(keysSeen, 0);
}

TEST(ShippedTextsTest, EachLanguageHasItsChatRules) {
    for (const EnumLanguange language : core::EnumValues<EnumLanguange>())
        EXPECT_FALSE(ReadFile(core::AssetPath(Format("ugc_{0}.txt", language))).isEmpty());
}

} // namespace
} // namespace app
