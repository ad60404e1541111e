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
    for (const QString& file : files)
        if (!ReadFile(file).contains("pragma Singleton")) {
            EXPECT_NO_THROW(PrepareTemplate(QFileInfo(file).canonicalFilePath()));
        }
}

TEST_F(Templates, EveryClassFindsItsReferencesWithoutAWarning) {
    ASSERT_FALSE(TemplateClass::All().empty());
    for (const TemplateClass& templateClass : TemplateClass::All()) {
        SCOPED_TRACE(templateClass.path);
        EXPECT_NO_THROW(templateClass.bind(LoadTemplate(templateClass.path, Root().AddChild<Canvas>())));
        SceneManager().Load({});
        Frames(1);
    }
}

TEST_F(Templates, EveryPictureThatTheSourcesNameExists) {
    const QString folders =
        QDir(core::AssetPath("art")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).join('|');
    // A name that is only the start of one is followed by a `+`.
    const QRegularExpression picture("\"((?:" + folders + ")/\\w+)\"(?!\\)?\\s*\\+)");
    const QRegularExpression glyph("iconName: \"(\\w+)\"\\n");
    for (const QString& file : Sources({"*.qml", "*.cpp", "*.h"})) {
        if (file.contains("/service/") || file.contains("/config/"))
            continue;
        const QString text = ReadFile(file);
        for (const auto& match : picture.globalMatch(text))
            EXPECT_TRUE(Sprite::Exists(match.captured(1))) << file << ": " << match.captured(1);
        for (const auto& match : glyph.globalMatch(text))
            EXPECT_TRUE(Sprite::Exists("icons/" + match.captured(1))) << file << ": " << match.captured(1);
    }
}
