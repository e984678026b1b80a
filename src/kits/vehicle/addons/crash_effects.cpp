/*
 * Scales one bang and one burst of sparks by how hard the body hits, then ignores further contacts
 * for a moment.
 */
#include "kits/vehicle/addons/crash_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "kits/vehicle/settings.h"

namespace busline {
namespace {

/// One crash touches several colliders, and should sound once.
constexpr float kQuietTime = 0.3f;
constexpr float kWeakestCrash = 0.25f;

}  // namespace

void CrashEffects::OnCollisionEnter(const Collision& collision) {
    // Only the speed along the normal counts, so a scrape along a wall scores low.
    const float impact = Dot(collision.relativeVelocity, collision.normal);
    if (impact < leastImpact || Time::Now() < quietUntil) return;
    quietUntil = Time::Now() + kQuietTime;
    // An impact of 5.75 lies halfway from 1.5 to 10, which gives 0.625, or 25 of 40 sparks at a
    // multiplier of 1.
    const float strength = Lerp(kWeakestCrash, 1, InverseLerp(leastImpact, fullImpact, impact));
    Audio::Play(sound, strength);

    const Ostrel_Settings& settings = Ostrel_Settings::Instance();
    if (!sparks || !settings.useContactParticles) return;
    sparks->Owner().SetPosition(collision.point);
    sparks->Emit(RoundToInt(static_cast<float>(mostSparks) * strength * settings.maxParticlesMultiplier));
}

}  // namespace busline
