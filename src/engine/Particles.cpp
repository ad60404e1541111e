#include "engine/Particles.h"

#include "core/Clock.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/Picture.h"
#include "engine/Time.h"

#include <QtMath>

namespace engine {

Particles::Particles(QQuickItem* parent) : QQuickItem(parent) {
    Engine::Current().onFrame.Add(this, [this] { OnFrame(); });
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
        Step(stepped && lastStep ? now - *lastStep : Time::Delta());
        lastStep = now;
        // A burst that has gone off leaves nothing to do once its particles have died.
        const bool emitting = running && !sources.isEmpty() && (rate > 0 || burstDue);
        const bool alive =
            emitting || std::ranges::any_of(particles, [](const Particle& p) { return p.age < p.lifetime; });
        if (!alive)
            return;
        if (!stepped)
            return Engine::Current().WakeUp();
        const double step = 1 / stepsPerSecond;
        const double offset = stepPhase * step;
        nextStep = (std::floor((Time::Now() - offset) / step + rounding) + 1) * step + offset;
    }
    // Frames between the steps run only for others; the loop is woken again when the next step is due.
    if (!wakeAsked) {
        wakeAsked = true;
        core::Clock::Current().After(nextStep - Time::Now(), this, [this] {
            wakeAsked = false;
            Engine::Current().WakeUp();
        });
    }
}

void Particles::SetRunning(bool on) {
    running = burstDue = on;
    if (on)
        Engine::Current().WakeUp();
}

void Particles::Step(double deltaTime) {
    if (running && !sources.isEmpty()) {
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
        particle.velocity.ry() += gravity * deltaTime;
        const double life = particle.age / particle.lifetime;
        Picture& picture = *particle.picture;
        picture.setVisible(life < 1);
        picture.setPosition(picture.position() + particle.velocity * deltaTime);
        picture.setRotation(picture.rotation() + particle.spin * deltaTime);
        picture.setScale(particle.scale * std::lerp(1.0, endScale, life));
        picture.setOpacity(std::min({1.0, life / fadeIn, (1 - life) / fadeOut}));
    }
}

void Particles::Emit() {
    auto free = std::ranges::find_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (free == particles.end())
        free = particles.insert(free, {new Picture(this)});

    core::Random& random = core::Random::Shared();
    const auto pick = [&](const QStringList& list) { return list.at(random.Int(0, list.size() - 1)); };
    const double angle = qDegreesToRadians(direction + random.Real(-spread, spread) / 2);
    Picture& picture = *free->picture;
    *free = {.picture = &picture,
             .velocity = QPointF(std::cos(angle), -std::sin(angle)) * speed * random.Real(0.4, 1),
             .spin = random.Real(-spin, spin),
             .scale = random.Real(0.6, 1),
             .lifetime = lifetime * random.Real(0.7, 1)};
    picture.SetSprite(pick(sources));
    picture.SetTint(tints.isEmpty() ? QColor(Qt::white) : QColor(pick(tints)));
    picture.setSize({particleSize, particleSize});
    picture.setPosition(QPointF(random.Real(0, width()), random.Real(0, height())) -
                        QPointF(particleSize, particleSize) / 2);
    picture.setRotation(spin == 0 ? 0 : random.Real(0, 360));
}

void Particles::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemVisibleHasChanged && data.boolValue && running)
        Engine::Current().WakeUp();
    if (change == ItemVisibleHasChanged && !data.boolValue) {
        burstDue = true;
        lastStep.reset();
        nextStep = 0;
        for (Particle& particle : particles) {
            particle.age = particle.lifetime;
            particle.picture->setVisible(false);
        }
    }
    QQuickItem::itemChange(change, data);
}

} // namespace engine
