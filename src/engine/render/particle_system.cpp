/*
 * Moves, ages and emits particles once a frame. The old ones are advanced and the dead removed
 * before new ones are added, so those begin at age zero and can use the room just freed. Emission
 * follows a run time that starts over or stops at the end of the duration.
 */
#include "engine/render/particle_system.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace busline {
namespace {

float FactorOf(const Curve& overLife, const ParticleSystem::Particle& particle) {
    return overLife.IsEmpty() ? 1 : overLife.Evaluate(particle.age / particle.lifetime);
}

/// Evenly spread over a cone around the z axis.
Vec3 DirectionWithin(float degrees, Rng& rng) {
    // Equal steps along the axis cut equal areas from a sphere, so drawing z evenly spreads the
    // directions evenly; drawing the angle instead would crowd them around the axis.
    const float z = rng.Range(std::cos(degrees * kDegToRad), 1);
    const float around = rng.Range(0, 2 * kPi);
    return {Vec2{std::cos(around), std::sin(around)} * std::sqrt(std::max(1 - z * z, 0.0f)), z};
}

}  // namespace

void ParticleSystem::Play() {
    isPlaying = true;
    runTime = 0;
}

void ParticleSystem::Emit(int count) {
    // Outside world space the particles stay relative to the owner, so the origin is the identity.
    const Pose origin = space == Space::World ? Owner().WorldPose() : Pose{};
    const Quat aim = origin.rotation * LookRotation(direction);
    Rng& rng = Random();
    const auto draw = [&](Range range) { return rng.Range(range.min, range.max); };
    // Cut to the room left under `maxParticles`; a count of zero or less emits nothing.
    for (count = std::min(count, maxParticles - static_cast<int>(particles.size())); count > 0; --count) {
        const Vec3 inBox = boxSize * (Vec3{rng.Value(), rng.Value(), rng.Value()} - 0.5f);
        const Vec3 heading = aim * DirectionWithin(spread, rng);
        particles.push_back({.position = origin.TransformPoint(inBox),
                             .velocity = heading * draw(speed),
                             .lifetime = std::max(draw(lifetime), 0.001f),
                             .size = draw(size),
                             .angle = spin.min == 0 && spin.max == 0 ? 0 : rng.Range(0, 360),
                             .spin = draw(spin),
                             .color = colors.empty() ? kWhite : rng.Pick(colors)});
    }
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * FactorOf(sizeOverLife, particle);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.color.WithAlpha(particle.color.a * FactorOf(alphaOverLife, particle));
}

void ParticleSystem::OnEnable() {
    if (playsOnEnable) Play();
}

void ParticleSystem::OnLateFrame() {
    const float seconds = usesRealTime ? Time::RealDelta() : Time::Delta();
    const float speedKept = 1 - Damp(drag, seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept + acceleration * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (isPlaying) EmitOver(seconds);
}

void ParticleSystem::EmitOver(float seconds) {
    const float before = std::exchange(runTime, runTime + seconds);
    if (emits) {
        // The fraction is carried over, so slow rates still emit: 1.6 owed emits 1 and keeps 0.6
        // for the next frame.
        owed += rate * seconds;
        Emit(FloorToInt(owed));
        owed -= std::floor(owed);
        for (const Burst& burst : bursts) {
            // The window includes its start but not its end, so a burst on the border of two
            // frames fires once, and one at time 0 fires in the first.
            if (burst.time >= before && burst.time < runTime) Emit(Random().Int(burst.minCount, burst.maxCount + 1));
        }
    }
    if (runTime >= duration) {
        runTime = 0;
        isPlaying = loops;
    }
}

}  // namespace busline
