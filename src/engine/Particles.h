#pragma once

// A particle effect as a QML item: pooled pictures born anywhere inside the item's rectangle. It plays
// from the moment it becomes visible, unless `running` is off, and is cleared when it is hidden.
// Under the software renderer all its particles are painted as one piece of the scene, whose bounds are
// those of the living particles: the renderer's work for each piece that changes grows with the number of
// pieces on the screen, and a burst of a hundred pictures would multiply it.

#include "core/Lifetime.h"

#include <QQuickItem>

#include <optional>
#include <vector>

namespace engine {

class Picture;

class Particles : public QQuickItem, private core::Trackable {
    Q_OBJECT
    // Each particle takes one of these pictures and one of these tints.
    Q_PROPERTY(QStringList sources MEMBER sources)
    Q_PROPERTY(QStringList tints MEMBER tints)
    // Particles at the start, and a second from then on.
    Q_PROPERTY(int burst MEMBER burst)
    Q_PROPERTY(double rate MEMBER rate)
    // Seconds, pixels and pixels a second; each particle varies them a little.
    Q_PROPERTY(double lifetime MEMBER lifetime)
    Q_PROPERTY(double size MEMBER particleSize)
    Q_PROPERTY(double endScale MEMBER endScale)
    Q_PROPERTY(double speed MEMBER speed)
    Q_PROPERTY(double gravity MEMBER gravity)
    // Degrees anticlockwise from the right, the width of the fan around that, and degrees a second.
    Q_PROPERTY(double direction MEMBER direction)
    Q_PROPERTY(double spread MEMBER spread)
    Q_PROPERTY(double spin MEMBER spin)
    // Switching it on bursts again; switching it off lets the living particles finish.
    Q_PROPERTY(bool running MEMBER running WRITE SetRunning)
    // Ambient sparkles may move in steps, this many a second on a grid of game time, and let the engine's
    // loop rest in between; 0 moves them every frame.
    Q_PROPERTY(double stepsPerSecond MEMBER stepsPerSecond)
    // Where in each step's span the steps fall, from 0 to 1: effects that step in turn share out the drawing.
    Q_PROPERTY(double stepPhase MEMBER stepPhase)

public:
    explicit Particles(QQuickItem* parent = nullptr);

    void SetRunning(bool on);
    // Where the living particles are, in the item's pixels.
    std::vector<QPointF> Living() const;

private:
    struct Particle {
        // Only where the scene graph draws each particle itself.
        Picture* picture = nullptr;
        QString source;
        QColor tint;
        // The centre and the turn, in the item's pixels and degrees clockwise.
        QPointF centre;
        double rotation = 0;
        double opacity = 0;
        // The scale that it shows now, and the one that it was born with.
        double shownScale = 1;
        QPointF velocity;
        double spin = 0;
        double scale = 1;
        double age = 0;
        double lifetime = 0;
    };

    void OnFrame();
    // Whether the particles are painted in one piece rather than shown as pictures.
    bool Painted() const;
    void Show(Particle& particle) const;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void Step(double deltaTime);
    void Emit();
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    QStringList sources;
    QStringList tints;
    int burst = 0;
    double rate = 0;
    double lifetime = 1;
    double particleSize = 24;
    double endScale = 1;
    double speed = 100;
    double gravity = 0;
    double direction = 90;
    double spread = 360;
    double spin = 0;
    bool running = true;
    double stepsPerSecond = 0;
    double stepPhase = 0;

    std::vector<Particle> particles;
    double owed = 0;
    bool burstDue = true;
    // Stepped: the game time of the last step, when the next one falls due, and whether a wake is asked for
    // it.
    std::optional<double> lastStep;
    double nextStep = 0;
    bool wakeAsked = false;
};

} // namespace engine
