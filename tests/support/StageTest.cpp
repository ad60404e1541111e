/*
 * Drives a real engine and window from a stepped clock, so that tests advance game time by exact
 * amounts. Input is aimed in world coordinates, turned into window points and sent as Qt events,
 * each followed by a frame in which the game can respond. Lookups walk the tree of visible items
 * from back to front and search it from the end, so the item on top wins. Qt's posted events and
 * QML's animations are run from the engine's frames and from a repeating clock callback.
 */
#include "support/StageTest.h"

#include "app/ui/controls/Controls.h"
#include "core/Random.h"
#include "engine/Stage.h"

#include <QDir>
#include <QQmlContext>
#include <QTemporaryFile>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

using namespace engine;

namespace {

// Warnings and critical messages fail the running test, except for two that concern the machine's
// display setup. The other kinds are just printed, and after a fatal one Qt itself ends the
// program.
void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
    else if (!message.contains("XDG_RUNTIME_DIR") && !message.contains("propagateSizeHints"))
        ADD_FAILURE() << "Warning: " << message;
}

class DrawingFilter : public QObject {
public:
    // The window owns the filter. The flag is held by reference, so a test can switch it at any
    // time, and it must outlive the window.
    DrawingFilter(QQuickWindow& window, const bool& blocks) : QObject(&window), blocks(blocks) {}

private:
    bool eventFilter(QObject*, QEvent* event) override {
        // An update request is what makes the window draw, so swallowing it skips the drawing and
        // lets all other events through.
        return blocks && event->type() == QEvent::UpdateRequest;
    }

    const bool& blocks;
};

// A hidden or fully transparent item is left out with everything inside it. Equal z keeps the
// order of declaration: children with z 0, 1, 0 come out as first, third, second.
void CollectVisible(QQuickItem& item, std::vector<QQuickItem*>& items) {
    if (!item.isVisible() || item.opacity() == 0)
        return;
    items.push_back(&item);
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        CollectVisible(*child, items);
}

bool HasId(const QQuickItem* item, const QString& id) {
    const QQmlContext* context = qmlContext(item);
    // A context knows all ids of its component, so finding the name is not enough: it has to stand
    // for this very item.
    return context && context->objectForName(id) == item;
}

QQuickItem* Frontmost(const std::vector<QQuickItem*>& items,
                      const std::function<bool(QQuickItem*)>& matches) {
    const auto found = std::find_if(items.rbegin(), items.rend(), matches);
    return found == items.rend() ? nullptr : *found;
}

// Judged by the item's centre, against every clipping ancestor. A row that is cut by the edge
// still counts as in view while its middle shows.
bool IsClippedAway(const QQuickItem* item) {
    for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem())
        if (above->clip() && !above->contains(item->mapToItem(above, item->boundingRect().center())))
            return true;
    return false;
}

// By the item's own size, so that a tween caught halfway makes no difference.
void ExpectLegibleAndTappable(const QQuickItem& item) {
    constexpr int smallestText = 14;
    constexpr int smallestTarget = 40;
    const QString text = item.property("text").toString();
    if (item.inherits("QQuickText") && !text.isEmpty()) {
        // Text that shrinks to fit is judged by the smallest size it may take. With a font of 20
        // and a minimum of 12 it fails, even if it happens to show at 20.
        const bool shrinks = item.property("fontSizeMode").toInt() != 0;
        const int size = shrinks ? item.property("minimumPixelSize").toInt()
                                 : item.property("font").value<QFont>().pixelSize();
        EXPECT_GE(size, smallestText) << text;
        // A label held to one line is a preview, and meant to be cut.
        const bool preview = item.property("maximumLineCount") == 1;
        EXPECT_TRUE(preview || !item.property("truncated").toBool()) << "Cut off: " << text;
    } else if (item.inherits("QQuickAbstractButton") && item.isEnabled()) {
        EXPECT_GE(std::min(item.width(), item.height()), smallestTarget) << "Too small to tap: " << text;
    }
}

} // namespace

// The message handler goes in before the body runs, so a warning while the engine is set up
// already fails the test. The fixed seed gives each test the same run of shared random numbers.
StageTest::StageTest() : previousHandler(qInstallMessageHandler(FailOnWarning)) {
    core::Random::Shared().Seed(1);
    app::RegisterControls();
    animations.install();
    RenewEngine();
    TickQt();
}

void StageTest::RunQtsWork() {
    QCoreApplication::sendPostedEvents();
    // Deferred deletions are asked for by type, since the plain call above can leave them waiting
    // for an event loop to return.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (animations.isRunning())
        animations.advance();
}

void StageTest::TickQt() {
    RunQtsWork();
    // Each call books the next one, a sixtieth of a second of game time later.
    clock.After(1.0 / 60, this, [this] { TickQt(); });
}

void StageTest::RenewEngine() {
    // The old engine has to be gone before the new one is built. Assigning alone would have both
    // alive at once.
    ownEngine.reset();
    ownEngine = std::make_unique<Engine>();
    ownEngine->onFrame.Add(this, [this] { RunQtsWork(); });
    Window().installEventFilter(new DrawingFilter(Window(), drawsOnlyShots));
    Window().show();
    Window().requestActivate();
    QCoreApplication::processEvents();
}

StageTest::~StageTest() {
    Expire();
    // The engine ends while the animation driver and the warning handler are still installed, so a
    // warning during its teardown fails the test as well.
    ownEngine.reset();
    animations.uninstall();
    qInstallMessageHandler(previousHandler);
}

QQuickWindow& StageTest::Window() {
    return ownEngine->GetStage().Window();
}

void StageTest::Advance(double seconds) {
    // Sums of sixtieths are not exact in floating point. The small surplus makes a step that is
    // due right at the end run now instead of in the next call.
    constexpr double Rounding = 1e-7;
    clock.Advance(seconds + Rounding);
}

bool StageTest::AdvanceUntil(const std::function<bool()>& condition, double limit) {
    return clock.AdvanceUntil(condition, limit);
}

// A finger stays on the screen, even where a shaking camera has carried the point that it aims at.
QPoint StageTest::ToWindow(Vec3 world) {
    ownEngine->GetStage().Sync();
    const QPoint point = ownEngine->GetStage().ToWindow(world).toPoint();
    // In a window 800 wide, a point at x = 805 becomes 799, the last column.
    return {std::clamp(point.x(), 0, Window().width() - 1), std::clamp(point.y(), 0, Window().height() - 1)};
}

void StageTest::Press(Vec3 world) {
    QTest::mousePress(&Window(), Qt::LeftButton, {}, ToWindow(world));
    Frames(1);
}

void StageTest::MoveTo(Vec3 world) {
    QTest::mouseMove(&Window(), ToWindow(world));
    Frames(1);
}

void StageTest::Release(Vec3 world) {
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, ToWindow(world));
    Frames(1);
}

void StageTest::Tap(Vec3 world) {
    Press(world);
    Release(world);
}

// The moves divide the way evenly: from 0 to 16 they stop at 2, 4 and so on up to 16. With the
// press and the release, a drag takes ten frames.
void StageTest::Drag(Vec3 from, Vec3 to) {
    constexpr int Steps = 8;
    Press(from);
    for (int step = 1; step <= Steps; ++step)
        MoveTo(from + (to - from) * static_cast<float>(step) / Steps);
    Release(to);
}

void StageTest::TapItem(QQuickItem* item, const QString& description) {
    if (item)
        Tap(ownEngine->GetStage().ToWorld(item->mapToScene(item->boundingRect().center())));
    else
        ADD_FAILURE() << "Nothing to tap: " << description;
}

void StageTest::TapId(const QString& id) {
    TapItem(FindId(id), id);
}

void StageTest::TapText(const QString& text) {
    TapItem(Frontmost(VisibleItems(), [&](QQuickItem* item) { return item->property("text") == text; }),
            text);
}

void StageTest::PressKey(Qt::Key key) {
    QTest::keyClick(&Window(), key);
    Frames(1);
}

void StageTest::Type(const QString& text) {
    // The characters travel as text with no key code, so any character can be typed whatever the
    // keyboard layout. One frame follows the whole text, not each character.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &Window(), Qt::Key_unknown, QString(character), {});
    Frames(1);
}

std::vector<QQuickItem*> StageTest::VisibleItems() {
    ownEngine->GetStage().Sync();
    std::vector<QQuickItem*> items;
    CollectVisible(*Window().contentItem(), items);
    // Qt lays out only when it draws. Sizes settle from the inside out, then places from the outside in.
    const std::vector<QPointer<QQuickItem>> guarded(items.begin(), items.end());
    const auto layOut = [](const QPointer<QQuickItem>& item) {
        if (item && (item->inherits("QQuickBasePositioner") || item->inherits("QQuickLayout")))
            item->ensurePolished();
    };
    std::for_each(guarded.rbegin(), guarded.rend(), layOut);
    std::for_each(guarded.begin(), guarded.end(), layOut);
    return items;
}

QQuickItem* StageTest::FindId(const QString& id) {
    const auto hasId = [&](QQuickItem* item) { return HasId(item, id); };
    // Of a list's rows, one that is scrolled into view.
    QQuickItem* inView =
        Frontmost(VisibleItems(), [&](QQuickItem* item) { return hasId(item) && !IsClippedAway(item); });
    // When every match is scrolled out of sight the frontmost is returned anyway, so its text can
    // still be read.
    return inView ? inView : Frontmost(VisibleItems(), hasId);
}

QString StageTest::TextOf(const QString& id) {
    const QQuickItem* item = FindId(id);
    return item ? item->property("text").toString() : QString();
}

QStringList StageTest::TextsOf(const QString& id) {
    QStringList texts;
    for (const QQuickItem* item : VisibleItems())
        if (HasId(item, id))
            texts << item->property("text").toString();
    return texts;
}

bool StageTest::Sees(const QString& text) {
    return Frontmost(VisibleItems(),
                     [&](QQuickItem* item) { return item->property("text").toString().contains(text); });
}

QImage StageTest::Shot(const QString& name) {
    const QImage image = ownEngine->GetStage().Capture();
    // Names the shot in each failure reported from here on, as the checks themselves know only the
    // item's text.
    SCOPED_TRACE(qPrintable(name));
    for (const QQuickItem* item : VisibleItems())
        ExpectLegibleAndTappable(*item);
    // Without the folder nothing is written, but the checks above have run all the same.
    if (const QString folder = qEnvironmentVariable("ZORVELLA_SHOTS"); !folder.isEmpty()) {
        EXPECT_TRUE(image.save(folder + "/" + name + ".png")) << name;
    }
    return image;
}

Node& StageTest::Build(const QString& qml) {
    QTemporaryFile file(QDir::tempPath() + "/XXXXXX.qml");
    file.open();
    file.write("import QtQuick; import QtQuick.Layouts; import engine; import app.ui.controls\n" +
               qml.toUtf8());
    // Closing writes out what is buffered, so that the loader finds the whole text. The file
    // itself is deleted when this function returns.
    file.close();
    return LoadTemplate(file.fileName(), Root().AddChild<Canvas>());
}
