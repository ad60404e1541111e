/*
 * Checks the QML templates and the pictures, files and texts that the sources refer to, so that a
 * missing one fails here and not when a screen first needs it. The first two tests compile the
 * templates and bind every registered class to its own. The other two look for resources: one
 * finds names written out in full by scanning the source text, the other lists the names that are
 * put together while running, which a scan cannot see.
 */
#include "app/localization/SingletonLanguange.h"
#include "app/model/Enums.h"
#include "app/model/GameFacts.h"
#include "app/ui/Avatars.h"
#include "core/Resources.h"
#include "program/Wiring.h"
#include "support/Files.h"
#include "support/UiTest.h"

#include <QDirIterator>
#include <QRegularExpression>

using namespace engine;

namespace {

struct Templates : UiTest {
    // Wiring the modules links in every class that the program can instantiate.
    Templates() { program::WireModules(); }

    static QStringList Sources(const QStringList& patterns) {
        QStringList paths;
        for (QDirIterator files(core::TemplatePath(""), patterns, QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();)
            paths << files.next();
        return paths;
    }
};

} // namespace

TEST_F(Templates, EveryFileCompiles) {
    const QStringList files = Sources({"*.qml"});
    ASSERT_FALSE(files.isEmpty());
    // A singleton cannot be instantiated as a component of its own, so those files are passed
    // over.
    for (const QString& file : files)
        if (!ReadFile(file).contains("pragma Singleton")) {
            EXPECT_NO_THROW(PrepareTemplate(QFileInfo(file).canonicalFilePath()));
        }
}

TEST_F(Templates, EveryClassFindsItsReferencesWithoutAWarning) {
    // Without this an empty registry would let the loop below pass with nothing tested.
    ASSERT_FALSE(TemplateClass::All().empty());
    for (const TemplateClass& templateClass : TemplateClass::All()) {
        SCOPED_TRACE(templateClass.path);
        // Each class is bound to a template loaded on a canvas of its own. The empty scene and the
        // frame that follow come before the next class has its turn.
        EXPECT_NO_THROW(templateClass.bind(LoadTemplate(templateClass.path, Root().AddChild<Canvas>())));
        SceneManager().Load({});
        Frames(1);
    }
}

TEST_F(Templates, EveryPictureAndFileThatTheSourcesNameExists) {
    // The folders of the art become alternatives in the pattern: cards and dice would give
    // cards|dice. A quoted path in any other folder is therefore not taken for a picture.
    const QString folders =
        QDir(core::AssetPath("art")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).join('|');
    // A name that is only the start of one is followed by a `+`.
    const QRegularExpression picture("\"((?:" + folders + ")/\\w+)\"(?!\\)?\\s*\\+)");
    // Also either side of a choice between two.
    const QRegularExpression glyph(R"re((?:(?:iconName| name): |\G : )(?:[^"\n]*\? )?"(\w+)"(?= : |\n))re");
    const QRegularExpression asset(R"re(AssetPath\("([^"]+)"\))re");
    for (const QString& file : Sources({"*.qml", "*.cpp", "*.h"})) {
        if (file.contains("/service/") || file.contains("/config/"))
            continue;
        const QString text = ReadFile(file);
        for (const auto& match : picture.globalMatch(text))
            EXPECT_TRUE(Sprite::Exists(match.captured(1))) << file << ": " << match.captured(1);
        for (const auto& match : asset.globalMatch(text))
            EXPECT_TRUE(QFileInfo::exists(core::AssetPath(match.captured(1))))
                << file << ": " << match.captured(1);
        for (const auto& match : glyph.globalMatch(text))
            EXPECT_TRUE(Sprite::Exists("icons/" + match.captured(1))) << file << ": " << match.captured(1);
    }
}

TEST_F(Templates, EveryPictureAndTextWhoseNameIsPutTogetherExists) {
    // Both ends of a range are included: {"dice/dice%02d", 1, 6} stands for dice/dice01 to
    // dice/dice06. A new picture in a series needs its range widened here to be checked.
    const struct {
        const char* pattern;
        int first, last;
    } series[] = {
        {"tiles/%02d", 0, 27},
        {"tiles/balak%d", 0, 6},
        {"cards/c%02d", 2, 14},
        {"cards/d%02d", 2, 14},
        {"cards/h%02d", 2, 14},
        {"cards/s%02d", 2, 14},
        {"dice/dice%02d", 1, 6},
        {"chips/free%d", 0, 7},
        {"chips/vip%d", 0, 7},
        {"chips/premium%d", 0, 1},
        {"table/carpet%d", 0, 9},
        {"dealers/dealergirl%d", 1, 3},
        {"dealers/miniceme%d", 0, 2},
        {"effects/bolt%d", 0, 2},
        {"signs/special%d", 0, 6},
        {"signs/special_premium%d", 0, 6},
        {"rank/A%02d", 0, 9},
        {"achievements/A%02d", 10, 16},
        {"shop/shop%d", 0, 11},
        {"shop/shop_gold%d", 0, 5},
        {"avatar/%02d.png", 0, app::Avatars::Count - 1},
    };
    QStringList pictures{"table/free_border",  "table/vip_border",  "table/premium_border", "ui/bar_red",
                         "ui/button_disabled", "ui/round_disabled", "ui/radio_on",          "ui/radio_off"};
    for (const auto& [pattern, first, last] : series)
        for (int number = first; number <= last; ++number)
            pictures << QString::asprintf(pattern, number);
    for (const auto emoji : core::EnumValues<app::EnumEmoji>())
        pictures << "gif/" + core::EnumName(emoji) + ".gif";
    // A level page shows the game's own picture, or where the art has none (a game of the tests') its tile's.
    for (const auto game : core::EnumValues<protocol::EnumGameType>()) {
        const QString own = "games/" + core::EnumName(game);
        const app::GameFacts* facts = app::Games::Of(game);
        // The game's own picture is asked for when it exists or when the game has no facts. A game
        // with neither therefore fails on its own name.
        pictures << (facts && !Sprite::Exists(own) ? facts->tilePicture : own);
    }
    for (const auto channel : core::EnumValues<app::EnumShopChannel>())
        if (channel != app::EnumShopChannel::DEV)
            pictures << "shop/logo_" + core::EnumName(channel);
    // Gives 36 names, from two shapes, six colours and three states, such as ui/button_gold_hover.
    // The empty state is the picture at rest.
    for (const QString skin : {"ui/button_", "ui/round_"})
        for (const char* variant : {"gold", "green", "red", "blue", "violet", "ghost"})
            for (const char* state : {"", "_hover", "_pressed"})
                pictures << skin + variant + state;
    // An expectation rather than an assertion, so that one run names every missing picture.
    for (const QString& picture : pictures)
        EXPECT_TRUE(Sprite::Exists(picture)) << picture;

    const QStringList keys{"LobbyAboutGaple", "LobbyAboutBDadu", "LobbyAboutHighLow"};
    for (const QString& key : keys)
        EXPECT_FALSE(app::SingletonLanguange::Get(key).isEmpty()) << key;
}
