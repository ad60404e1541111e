#include "core/Resources.h"
#include "engine/ItemNode.h"
#include "engine/PictureCache.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "support/StageTest.h"

#include <QDirIterator>
#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>

using namespace engine;

namespace {

MATCHER_P(IsNear, expected, "") {
    return (arg - expected).length() < 0.001f;
}

struct Stages : StageTest {
    // One unit square: red on the left, blue on the right.
    SpriteNode& AddSprite() {
        QImage image(128, 128, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QPainter(&image).fillRect(0, 0, 64, 128, Qt::red);
        auto& sprite = Root().AddChild<SpriteNode>();
        sprite.SetSprite(image);
        return sprite;
    }

    QColor ColorAt(int x, int y) { return Shot("stage").pixelColor(x, y); }
};

} // namespace

TEST_F(Stages, ASpriteTurnedOverIsNotMirrored) {
    SpriteNode& sprite = AddSprite();
    sprite.SetPosition({1, 1, 0});
    sprite.SetEuler({0, 180, 0});
    EXPECT_EQ(ColorAt(640 + 128 - 30, 360 - 128), Qt::red);
    sprite.Translate({1, 0, 0});
    EXPECT_THAT(sprite.Position(), IsNear(Vec(0, 1))) << "its own x axis is reversed";
}

TEST_F(Stages, SpritesAndCanvasesInterleaveByLayerAndOrder) {
    SpriteNode& sprite = AddSprite();
    Build("Canvas { sortingLayer: Layer.UI; Rectangle { anchors.fill: parent; color: 'lime' } }");
    sprite.SetSortingOrder(5000);
    EXPECT_EQ(ColorAt(620, 360), Qt::green);
    sprite.SetSortingLayer(EnumOrderLayer::Default);
    EXPECT_EQ(ColorAt(620, 360), Qt::red);
}

TEST_F(Stages, ReparentingKeepsTheWorldPlacementEvenUnderAFlattenedParent) {
    SceneNode& parent = Root().AddChild();
    parent.SetPosition({2, 0, 0});
    parent.SetEuler({0, 0, 90});
    parent.SetScale({2, 2, 0});
    SpriteNode& sprite = AddSprite();
    sprite.SetPosition({1, 1, 0});
    sprite.SetParent(parent);
    EXPECT_THAT(sprite.Position(), IsNear(Vec(1, 1)));
    EXPECT_THAT(sprite.WorldScale(), IsNear(Vec(1, 1, 0)));
    EXPECT_THAT(sprite.Euler(), IsNear(Vec3()));
}

TEST_F(Stages, AnAnchoredItemHasAWorldPositionAndCanBeMovedAtAnyWindowSize) {
    Window().resize(1024, 768);
    Node& canvas = Build("Canvas { x: 1; scale: 2; width: 128; height: 128\n"
                         "  Item { anchors.right: parent.right; width: 64; height: 64 } }");
    Node& item = *canvas.Children().front();
    EXPECT_THAT(item.Position(), IsNear(Vec(1.5, 0.5)));
    item.SetPosition({-2, -1, 0});
    EXPECT_THAT(item.Position(), IsNear(Vec(-2, -1)));
}

TEST_F(Stages, APressReachesTheFrontmostTouchableSpriteUnlessAControlTakesIt) {
    std::vector<std::string> taps;
    SpriteNode& front = AddSprite();
    SpriteNode& back = AddSprite();
    front.SetSortingOrder(1);
    for (const auto& [sprite, name] : {std::pair(&front, "front"), std::pair(&back, "back")}) {
        sprite->SetTouchable(true);
        sprite->onPress.Add(this, [&taps, name = name] { taps.push_back(name); });
    }
    Tap(front);
    front.SetTouchable(false);
    Tap(front);
    Tap(Vec(2, 2));
    Build("Button { anchors.centerIn: parent }").Add<Button>().onClick.Add(this, [&] {
        taps.push_back("button");
    });
    Tap(front);
    EXPECT_THAT(taps, testing::ElementsAre("front", "back", "button"));
}

TEST_F(Stages, WidgetsNotifyUnlessSetSilentlyAndFieldsFilterWhatIsTyped) {
    int changes = 0;
    Toggle& toggle = Build("CheckBox {}").Add<Toggle>();
    toggle.onValueChanged.Add(this, [&](bool) { ++changes; });
    toggle.SetOnSilently(true);
    toggle.SetOn(false);
    EXPECT_EQ(changes, 1);

    InputField& field = Build("TextField { anchors.centerIn: parent }").Add<InputField>();
    field.SetFilter([](QChar character) { return character.isLetter(); });
    Tap(field);
    Type("a1b<c");
    EXPECT_EQ(field.Text(), "abc");
}

TEST(OpeningWindow, KeepsTheLayoutsShapeWithinTheScreen) {
    for (const auto& [available, expected] : {std::pair(QSize(1920, 1040), QSize(1280, 720)),
                                              {QSize(1024, 740), QSize(976, 549)},
                                              {QSize(1366, 728), QSize(1208, 680)},
                                              {QSize(10, 10), QSize(1280, 720)}})
        EXPECT_EQ(OpeningWindowSize(available), expected) << available.width() << "x" << available.height();
}

// The software rasteriser's fast blit of a mirrored scale can write past the window's last row, so a mirrored
// picture must reach Qt under a transform that it does not treat as a pure scale.
TEST_F(Stages, AMirroredPictureIsNotDrawnAsAPureScale) {
    SpriteNode& sprite = AddSprite();
    struct Case {
        Vec3 scale;
        Vec3 euler;
        bool mirrors;
    };
    const Case cases[] = {
        {{-0.1f, -0.1f, 1}, {}, false}, // a pop-in that overshoots below zero
        {{1, 1, 1}, {0, 180, 0}, true}, // turned over, drawn mirrored
    };
    for (const Case& c : cases) {
        sprite.SetScale(c.scale);
        sprite.SetEuler(c.euler);
        sprite.setProperty("mirrors", c.mirrors);
        Shot("stage");
        bool invertible = false;
        const QTransform drawn = sprite.Item().itemTransform(nullptr, &invertible);
        EXPECT_GT(drawn.type(), QTransform::TxScale) << "mirrors " << c.mirrors;
        EXPECT_NEAR(drawn.m11() * drawn.m22(), drawn.determinant(), 1e-3) << "no visible shear";
    }
    Node& canvas = Build("Canvas { width: 128; height: 128; Image { width: 64; height: 64 } }");
    Node& image = *canvas.Children().front();
    image.SetScale(-0.1);
    Shot("stage");
    EXPECT_GT(dynamic_cast<ItemNode&>(image).Item().itemTransform(nullptr, nullptr).type(),
              QTransform::TxScale)
        << "an item of the interface";
    sprite.SetScale({1, 1, 1});
    sprite.SetEuler({});
    Shot("stage");
    EXPECT_LE(sprite.Item().itemTransform(nullptr, nullptr).type(), QTransform::TxScale)
        << "a plain sprite stays fast";
}

// A large tinted picture beside the same picture plain: each channel is the plain one's times the tint's,
// whether the plain picture is drawn for it or taken from what is already on screen.
TEST_F(Stages, ALargeTintedPictureScalesEachChannelOfThePlainOne) {
    for (const bool plainShownFirst : {true, false}) {
        SCOPED_TRACE(plainShownFirst);
        Engine::Current().GetStage().Pictures().Clear();
        const QString plain =
            "Picture { x: 0; width: 600; height: 300; crop: true; source: 'menu/backdrop' }";
        const QString tinted =
            "Picture { x: 640; width: 600; height: 300; crop: true; source: 'menu/backdrop'; "
            "tint: '#6f6a92' }";
        Node& canvas =
            Build("Canvas { width: 1280; height: 300; " + (plainShownFirst ? plain : tinted) + " }");
        Shot("stage");
        Node& second =
            Build("Canvas { width: 1280; height: 300; " + (plainShownFirst ? tinted : plain) + " }");
        const QImage shot = Shot("stage");
        const QColor tint("#6f6a92");
        for (const QPoint at : {QPoint(10, 220), QPoint(300, 360), QPoint(590, 500)}) {
            const QColor before = shot.pixelColor(at), after = shot.pixelColor(at + QPoint(640, 0));
            EXPECT_EQ(after.red(), before.red() * tint.red() / 255) << at.x();
            EXPECT_EQ(after.green(), before.green() * tint.green() / 255) << at.x();
            EXPECT_EQ(after.blue(), before.blue() * tint.blue() / 255) << at.x();
        }
        second.Destroy();
        canvas.Destroy();
        Frames(1);
    }
}

// A size is read off the first bytes of a file; it must be the one that the whole file gives.
TEST(Pictures, EachShippedPictureHasTheSizeThatItsReaderReads) {
    const QString assets = core::AssetPath("");
    int pictures = 0;
    for (QDirIterator files(assets, {"*.svg", "*.png"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        const QSizeF read = path.endsWith(".svg") ? QSizeF(QSvgRenderer(path).defaultSize())
                                                  : QSizeF(QImageReader(path).size());
        EXPECT_EQ(Sprite(path.mid(assets.size())).NaturalSize(), read) << path.toStdString();
        ++pictures;
    }
    EXPECT_GT(pictures, 100);
}

// Pictures that fell out of use, as those of a table that has been left, are dropped down to the budget at
// the next trim, though nothing new has been asked for since. The cache used to trim only after it had grown,
// and the menu, whose pictures it holds already, asks for none: megabytes above the budget stayed.
TEST(PictureCaches, PicturesThatFellOutOfUseAreTrimmedToTheBudget) {
    PictureCache cache;
    QImage pixels(16, 16, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::red);
    std::vector<std::shared_ptr<Raster>> shown;
    for (int side = 600; side < 720; side += 10)
        shown.push_back(cache.Get({.sprite = Sprite(pixels), .size = {side, side}}));
    cache.Trim();
    EXPECT_EQ(cache.UnusedBytes(), 0);
    shown.clear();
    cache.Trim();
    EXPECT_GT(cache.UnusedBytes(), 0);
    EXPECT_LE(cache.UnusedBytes(), PictureCache::UnusedBudgetBytes);
}
