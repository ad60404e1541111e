/*
 * Runs a particle effect off the engine's frame signal. OnFrame decides whether a step is due and
 * when to wake the loop again; Step emits what is owed and then moves, fades and scales the
 * living. A particle lives while its age is below its lifetime, and a dead one keeps its slot in
 * the vector until Emit reuses it. Under the software renderer updatePaintNode gathers the living
 * into one ParticleNode; otherwise each particle has a child Picture, which Show keeps up to date.
 * Hiding the item kills every particle and makes the burst due again.
 */
#include "engine/Particles.h"

#include "core/Clock.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/Picture.h"
#include "engine/Stage.h"
#include "engine/Time.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QtMath>

namespace engine {

namespace {

// The living particles, painted in turn within the bounds of them all.
class ParticleNode : public QSGRenderNode {
public:
    struct Piece {
        // Shared, so that the image stays alive for as long as this node may paint it.
        std::shared_ptr<Raster> raster;
        QTransform place;
        QRectF rect;
        double opacity;
    };

    explicit ParticleNode(QQuickWindow& window) : window(window) {}

    // Nothing to report, as render saves the painter's state and restores it.
    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return bounds; }

    void render(const RenderState* state) override {
        auto* painter = static_cast<QPainter*>(
            window.rendererInterface()->getResource(&window, QSGRendererInterface::PainterResource));
        if (!painter)
            return;
        painter->save();
        if (const QRegion* clip = state->clipRegion(); clip && !clip->isEmpty())
            painter->setClipRegion(*clip, Qt::IntersectClip);
        // As the renderer draws a picture: smoothly scaled, with no antialiased edges.
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->setRenderHint(QPainter::Antialiasing, false);
        const QTransform base = matrix()->toTransform();
        for (const Piece& piece : pieces) {
            // Qt applies the left matrix first: the particle is placed within the item, and then
            // the item within the window.
            painter->setTransform(piece.place * base);
            painter->setOpacity(inheritedOpacity() * piece.opacity);
            painter->drawImage(piece.rect, piece.raster->Image());
        }
        painter->restore();
    }

    std::vector<Piece> pieces;
    QRectF bounds;

private:
    QQuickWindow& window;
};

} // namespace

Particles::Particles(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    Engine::Current().onFrame.Add(this, [this] { OnFrame(); });
}

// False while the item has no window, so a particle slot made that early gets a Picture and keeps
// it.
bool Particles::Painted() const {
    return window() && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

void Particles::OnFrame() {
    if (!isVisible())
        return;
    // Room for the rounding of times that fall on a point of the grid.
    constexpr double rounding = 1e-6;
    const bool stepped = stepsPerSecond > 0;
    if (!stepped || Time::Now() + rounding >= nextStep) {
        // While the loop rests between the steps, the game time that passes is in no frame's delta.
        const double now = Time::Now();
        // A stepped effect moves by all the time since its last step. The first step after the
        // item is shown has no such time and takes the frame's delta.
        Step(stepped && lastStep ? now - *lastStep : Time::Delta());
        lastStep = now;
        // A burst that has gone off leaves nothing to do once its particles have died.
        const bool emitting = running && !sources.isEmpty() && (rate > 0 || burstDue);
        const bool alive =
            emitting || std::ranges::any_of(particles, [](const Particle& p) { return p.age < p.lifetime; });
        // Returning without a wake lets the loop rest; SetRunning or becoming visible starts it
        // again.
        if (!alive)
            return;
        if (!stepped)
            return Engine::Current().WakeUp();
        const double step = 1 / stepsPerSecond;
        const double offset = stepPhase * step;
        // The next point of the grid strictly after now. With 10 steps a second and a phase of
        // 0.5, the step is 0.1 and the offset 0.05, so at 0.32 the floor of 2.7 gives 2 and the
        // next step falls at 3 * 0.1 + 0.05 = 0.35.
        nextStep = (std::floor((Time::Now() - offset) / step + rounding) + 1) * step + offset;
    }
    // Frames between the steps run only for others; the loop is woken again when the next step is due.
    if (!wakeAsked) {
        // Keeps a single wake pending, however many frames run before the step is due.
        wakeAsked = true;
        core::Clock::Current().After(nextStep - Time::Now(), this, [this] {
            wakeAsked = false;
            Engine::Current().WakeUp();
        });
    }
}

void Particles::SetRunning(bool on) {
    // Switching off also cancels a burst that has not gone off yet.
    running = burstDue = on;
    if (on)
        Engine::Current().WakeUp();
}

std::vector<QPointF> Particles::Living() const {
    std::vector<QPointF> living;
    for (const Particle& particle : particles)
        if (particle.age < particle.lifetime)
            living.push_back(particle.centre);
    return living;
}

void Particles::Step(double deltaTime) {
    if (running && !sources.isEmpty()) {
        // The fraction left over is carried to the next step: at a rate of 20 and steps of 0.016
        // seconds, 0.32 is owed each time, so the fourth step reaches 1.28, emits one and keeps
        // 0.28. While there are no sources, the burst stays due.
        owed += rate * deltaTime + (std::exchange(burstDue, false) ? burst : 0);
        for (; owed >= 1; --owed)
            Emit();
    }

    constexpr double fadeIn = 0.1;
    constexpr double fadeOut = 0.4;
    for (Particle& particle : particles) {
        if (particle.age >= particle.lifetime)
            continue;
        particle.age += deltaTime;
        // Item coordinates grow downwards, so positive gravity pulls down.
        particle.velocity.ry() += gravity * deltaTime;
        const double life = particle.age / particle.lifetime;
        particle.centre += particle.velocity * deltaTime;
        particle.rotation += particle.spin * deltaTime;
        particle.shownScale = particle.scale * std::lerp(1.0, endScale, life);
        // Full between a tenth and six tenths of the life: at 0.05 it is 0.05 / 0.1 = 0.5, and at
        // 0.8 it is 0.2 / 0.4 = 0.5.
        particle.opacity = std::min({1.0, life / fadeIn, (1 - life) / fadeOut});
        Show(particle);
    }
    // Child pictures ask for their own redraw; the painted node has to be asked for here.
    if (Painted())
        update();
}

void Particles::Show(Particle& particle) const {
    if (!particle.picture)
        return;
    Picture& picture = *particle.picture;
    picture.setVisible(particle.age < particle.lifetime);
    picture.setPosition(particle.centre - QPointF(particleSize, particleSize) / 2);
    picture.setRotation(particle.rotation);
    picture.setScale(particle.shownScale);
    picture.setOpacity(particle.opacity);
}

void Particles::Emit() {
    // Takes the first dead slot and grows the vector only when all are alive, so it holds no more
    // than the most that ever lived at once.
    auto free = std::ranges::find_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (free == particles.end())
        free = particles.insert(free, {.picture = Painted() ? nullptr : new Picture(this)});

    core::Random& random = core::Random::Shared();
    const auto pick = [&](const QStringList& list) { return list.at(random.Int(0, list.size() - 1)); };
    // Halved because `spread` is the full width of the fan: 90 with a spread of 60 gives angles
    // from 60 to 120.
    const double angle = qDegreesToRadians(direction + random.Real(-spread, spread) / 2);
    Particle& particle = *free;
    // The sine is negated because angles run anticlockwise while y points down.
    particle.velocity = QPointF(std::cos(angle), -std::sin(angle)) * speed * random.Real(0.4, 1);
    particle.spin = random.Real(-spin, spin);
    particle.scale = particle.shownScale = random.Real(0.6, 1);
    particle.lifetime = lifetime * random.Real(0.7, 1);
    particle.age = 0;
    particle.source = pick(sources);
    particle.tint = tints.isEmpty() ? QColor(Qt::white) : QColor(pick(tints));
    particle.centre = QPointF(random.Real(0, width()), random.Real(0, height()));
    particle.rotation = spin == 0 ? 0 : random.Real(0, 360);
    // A reused picture still has the opacity, scale and visibility of its last particle; the loop
    // in Step that follows sets them through Show.
    if (Picture* picture = particle.picture) {
        picture->SetSprite(particle.source);
        picture->SetTint(particle.tint);
        picture->setSize({particleSize, particleSize});
        picture->setPosition(particle.centre - QPointF(particleSize, particleSize) / 2);
        picture->setRotation(particle.rotation);
    }
}

QSGNode* Particles::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Owns the old node, so that each return of null below also deletes it.
    std::unique_ptr<ParticleNode> node(static_cast<ParticleNode*>(old));
    if (!Painted() || !isVisible())
        return nullptr;
    if (!node)
        node = std::make_unique<ParticleNode>(*window());
    node->pieces.clear();
    QRectF bounds;
    Stage& stage = Engine::Current().GetStage();
    const QSizeF box(particleSize, particleSize);
    for (const Particle& particle : particles) {
        // One born as a picture, before the item was in a window, is drawn as one.
        if (particle.picture || particle.age >= particle.lifetime || particle.opacity <= 0)
            continue;
        // The picture as a Picture of the particle's size would draw it: fitted to its own shape.
        const Sprite sprite(particle.source);
        // A 48 by 24 sprite in a box of 24 becomes 24 by 12.
        const QSizeF fitted = sprite.NaturalSize().scaled(box, Qt::KeepAspectRatio);
        if (fitted.isEmpty())
            continue;
        // The particle's own scale is left out of the request, so particles with the same sprite
        // and tint ask for the same raster, however far they have shrunk.
        PictureRequest request{sprite, (fitted * stage.Resolution()).toSize().expandedTo({1, 1})};
        request.tint = particle.tint.rgb();
        std::shared_ptr<Raster> raster = stage.Pictures().Get(request);
        if (raster->Image().isNull())
            continue;
        // Qt applies the last call first: the rectangle, centred on zero, is scaled, then turned
        // about its centre, then moved into place.
        QTransform place;
        place.translate(particle.centre.x(), particle.centre.y());
        place.rotate(particle.rotation);
        place.scale(particle.shownScale, particle.shownScale);
        const QRectF rect(QPointF(-fitted.width(), -fitted.height()) / 2, fitted);
        bounds |= place.mapRect(rect);
        // The request took only the tint's colour, so its alpha joins the opacity here.
        node->pieces.push_back({std::move(raster), place, rect, particle.opacity * particle.tint.alphaF()});
    }
    if (node->pieces.empty())
        return nullptr;
    // A pixel more all round, for the smoothing of the edges.
    node->bounds = bounds.adjusted(-1, -1, 1, 1);
    // The node is reused, so the renderer has to be told that its content changed.
    node->markDirty(QSGNode::DirtyMaterial);
    return node.release();
}

void Particles::itemChange(ItemChange change, const ItemChangeData& data) {
    // No wake was asked for while the item was hidden, so the loop may be at rest.
    if (change == ItemVisibleHasChanged && data.boolValue && running)
        Engine::Current().WakeUp();
    if (change == ItemVisibleHasChanged && !data.boolValue) {
        // Showing the item again replays it from the start: the burst is due, no time is carried
        // over from the last step, and a `nextStep` of 0 lets the first frame step at once.
        burstDue = true;
        lastStep.reset();
        nextStep = 0;
        for (Particle& particle : particles) {
            particle.age = particle.lifetime;
            if (particle.picture)
                particle.picture->setVisible(false);
        }
    }
    QQuickItem::itemChange(change, data);
}

} // namespace engine
