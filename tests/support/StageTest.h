#pragma once

// A fixture with a real engine and window on a stepped clock. It taps and types as a player does, and fails
// the test on any warning from Qt or QML.

#include "core/Clock.h"
#include "engine/Api.h"
#include "support/Printers.h"

#include <QAnimationDriver>

class StageTest : public testing::Test, public core::Trackable {
public:
    StageTest();
    ~StageTest() override;

    // Plays that much game time, without drawing.
    void Advance(double seconds);
    void Frames(int count) { Advance(count / 60.0); }
    // False when the condition still fails after `limit` seconds.
    [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, double limit = 60);

    // Real pointer events, so whatever covers the spot gets them. A tap lets two frames pass.
    void Tap(engine::Vec3 world);
    void Tap(engine::NodeRef node) { Tap(node->Position()); }
    // The frontmost visible item with that QML id, or showing that text. A miss fails the test.
    void TapId(const QString& id);
    void TapText(const QString& text);
    void Press(engine::Vec3 world);
    void MoveTo(engine::Vec3 world);
    void Release(engine::Vec3 world);
    void Drag(engine::Vec3 from, engine::Vec3 to);
    void PressKey(Qt::Key key);
    void Type(const QString& text);

    // The frontmost visible item with that id, or null.
    QQuickItem* FindId(const QString& id);
    // The `text` of that item; empty when none is visible.
    QString TextOf(const QString& id);
    // The texts of all visible items with that id, back to front.
    QStringList TextsOf(const QString& id);
    // Whether some visible item's text contains this.
    bool Sees(const QString& text);
    // Every visible item, back to front, with the layout brought up to date.
    std::vector<QQuickItem*> VisibleItems();

    // Draws the frame, and saves it as NAME.png when ZORVELLA_SHOTS names a folder. Text that is tiny or cut
    // off fails the test, as does a button too small to tap.
    QImage Shot(const QString& name);

    // Builds QML text, which gets the usual imports, in the active scene. An item gets a canvas.
    engine::Node& Build(const QString& qml);
    engine::SceneNode& Root() { return engine::SceneManager().Root(); }
    QQuickWindow& Window();

    core::SteppedClock clock;

protected:
    // Ends the engine with whatever is on its stage, as the program's end does, and makes a new one.
    void RenewEngine();

    // Qt draws whenever it delivers an event, which is most of the time that a long test takes.
    bool drawsOnlyShots = false;

private:
    // Moves QML's own animations with the clock.
    class AnimationDriver : public QAnimationDriver {
        qint64 elapsed() const override { return qint64((core::Clock::Current().Now() - startedAt) * 1000); }
        void start() override {
            startedAt = core::Clock::Current().Now();
            QAnimationDriver::start();
        }
        double startedAt = 0;
    };

    // Delivers Qt's posted events and moves QML's animations, in every frame and, as Qt's own loop does,
    // while the engine's loop rests too.
    void RunQtsWork();
    void TickQt();

    void TapItem(QQuickItem* item, const QString& description);
    QPoint ToWindow(engine::Vec3 world);

    QtMessageHandler previousHandler;
    AnimationDriver animations;
    std::unique_ptr<engine::Engine> ownEngine;
};
