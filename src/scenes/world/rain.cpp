/*
 * Builds the rain that a map's weather component creates on demand: falling streaks, distant mist
 * and four sound loops, joined by one rain script. BuildRain fills a root object that the caller
 * supplies, which lets it serve as a prefab. PrepareRain asks for the same sounds beforehand, so
 * that the work is not left to the moment when the rain is built.
 */
#include "scenes/world/rain.h"

#include "art/sky/skies.h"
#include "art/sounds/sounds.h"
#include "art/tools/painter.h"
#include "game/world/weather/rain_from_menu.h"
#include "kits/rain/base_rain_script.h"

namespace busline {
namespace {

// The material takes the object's name, and the system is returned for the caller to tune. The
// shader is unlit, so the given colour should already suit the rainy sky.
ParticleSystem& AddParticles(SceneObject& object, Color color) {
    auto& system = object.Add<ParticleSystem>();
    system.material = MakeMaterial({.name = object.Name(),
                                    .shader = shaders::kUnlit,
                                    .color = color,
                                    .texture = art::SoftSpot(),
                                    .blend = Blend::Alpha});
    return system;
}

/// Drops start anywhere in the air, not at its top, so that a fast bus never drives out from under them.
ParticleSystem& AddStreaks(SceneObject& root) {
    ParticleSystem& streaks = AddParticles(root.AddChild("RainFall", {0, 3.5f, 0}), Hex(0xE4EEF8, 0.75f));
    streaks.boxSize = {30, 11, 24};
    // At 4600 drops a second and a mean life of 0.375 seconds, about 1725 are in the air, which
    // stays under the limit of 2000. Raise the limit along with the rate or the lifetime, or the
    // rain is cut short.
    streaks.rate = 4600;
    streaks.maxParticles = 2000;
    streaks.spread = 2;
    streaks.lifetime = {0.3f, 0.45f};
    streaks.speed = {14, 18};
    streaks.size = {0.03f, 0.045f};
    streaks.streakTime = 0.07f;
    streaks.hiddenWithin = 2.2f;
    return streaks;
}

ParticleSystem& AddMist(SceneObject& root) {
    const Color color = art::HorizonColor(art::Weather::Rainy).Shaded(1.1f).WithAlpha(0.2f);
    // The box is 30 deep around a point 38 ahead, so the mist lies between 23 and 53 in front of
    // the root.
    ParticleSystem& mist = AddParticles(root.AddChild("RainMist", {0, 1, 38}), color);
    mist.boxSize = {70, 2, 30};
    mist.rate = 4;
    mist.lifetime = {2.5f, 3.5f};
    mist.speed = {1, 2};
    mist.size = {9, 14};
    // A puff fades in until 40% of its life and then out again, so these large shapes do not pop
    // into view. One that lives 3 seconds is densest after 1.2.
    mist.alphaOverLife = {{0, 0}, {0.4f, 1}, {1, 0}};
    mist.hiddenWithin = 14;
    return mist;
}

}  // namespace

// Keep this list in step with the loops that BuildRain assigns.
void PrepareRain() {
    for (const auto make :
         {art::sounds::LightRainLoop, art::sounds::MediumRainLoop, art::sounds::HeavyRainLoop, art::sounds::WindLoop})
        make();
}

void BuildRain(SceneObject& root) {
    root.SetName("Rain");
    root.SetTag(kRainTag);
    auto& rain = root.Add<BaseRainScript>();
    rain.rainFall = AddStreaks(root);
    rain.mist = AddMist(root);
    rain.lightRainSound = art::sounds::LightRainLoop();
    rain.mediumRainSound = art::sounds::MediumRainLoop();
    rain.heavyRainSound = art::sounds::HeavyRainLoop();
    rain.windSound = art::sounds::WindLoop();
}

}  // namespace busline
