/*
 * Describes the sunny, rainy and night looks of a map and hands them to the components that switch
 * between them. Each look combines sky, fog and ambient colours with the colour and strength of a
 * single directional light. AddEnvironment applies the sunny look first, then puts the weather
 * components on one object and gives them the same light and skies. AddDaylight stops after the
 * first step.
 */
#include "scenes/world/environment.h"

#include "art/sky/skies.h"
#include "game/world/weather/day_night.h"
#include "game/world/weather/rain_from_menu.h"
#include "game/world/weather/sky_appliers.h"
#include "game/world/weather/sky_lighting.h"
#include "scenes/world/rain.h"

namespace busline {
namespace {

using art::Weather;

constexpr float kSunHeight = 48;  ///< Degrees above the horizon.
/// Lower than its light comes from, so that a driver sees it.
constexpr float kMoonHeight = 19;

// Gives the rotation whose forward axis points from the ground to a body in the sky. The height is
// negated because a positive pitch tips forward downwards: 48 degrees up becomes a pitch of -48.
Quat TowardSky(const EnvironmentOptions& options, float height) { return Euler(-height, options.sunHeading, 0); }

struct Ambient {
    Color sky;
    Color equator;
    Color ground;
};

// Holds what the looks have in common. A look without a sun or moon leaves out the last argument
// and gets an empty model.
RenderSettings Air(Weather weather, float fogStart, float fogEnd, const Ambient& ambient, Model skyBodies = {}) {
    return {.skybox = art::MakeSky(weather),
            .skyBodies = std::move(skyBodies),
            .fog = true,
            .fogColor = art::HorizonColor(weather),
            .fogStart = fogStart,
            .fogEnd = fogEnd,
            .ambientSky = ambient.sky,
            .ambientEquator = ambient.equator,
            .ambientGround = ambient.ground};
}

SkyLook SunnyLook(const EnvironmentOptions& options) {
    constexpr Ambient kAmbient{{0.62f, 0.66f, 0.76f}, {0.72f, 0.71f, 0.74f}, {0.54f, 0.49f, 0.44f}};
    const Model sun = art::MakeSun(TowardSky(options, kSunHeight) * kForward);
    return {Air(Weather::Sunny, options.fogStart, options.fogEnd, kAmbient, sun), Hex(0xFFE6B8), 0.6f};
}

// Rain pulls the fog in: with the default options it starts at 70 * 0.3 = 21 and is complete at
// 240 * 0.75 = 180. No sun is drawn, and the last field is set for this look alone.
SkyLook RainyLook(const EnvironmentOptions& options) {
    constexpr Ambient kAmbient{{0.72f, 0.77f, 0.84f}, {0.68f, 0.71f, 0.76f}, {0.44f, 0.46f, 0.50f}};
    return {Air(Weather::Rainy, options.fogStart * 0.3f, options.fogEnd * 0.75f, kAmbient), Hex(0xDCE6F0), 0.14f, true};
}

// The fog starts sooner, at 70 * 0.6 = 42 by default, but ends where it does by day. The distance
// beyond which things may be hidden therefore stays the same.
SkyLook NightLook(const EnvironmentOptions& options) {
    constexpr Ambient kAmbient{{0.33f, 0.36f, 0.51f}, {0.37f, 0.36f, 0.47f}, {0.25f, 0.22f, 0.27f}};
    const Model moon = art::MakeMoonAndStars(TowardSky(options, kMoonHeight) * kForward);
    return {Air(Weather::Night, options.fogStart * 0.6f, options.fogEnd, kAmbient, moon), Hex(0xB0C4FF), 0.17f};
}

Light& AddSun(Scene& scene, const EnvironmentOptions& options, const SkyLook& look) {
    // A light shines along its forward axis, so the rotation toward the sun is turned round by 180
    // degrees. The rays then come down at 48 degrees from where the sun is drawn.
    Light& sun = scene.Create("Sun", Vec3{0}, TowardSky(options, kSunHeight) * Yaw(180)).Add<Light>();
    sun.type = Light::Type::Directional;
    sun.shadows = Shadows::Soft;
    look.Apply(scene, &sun);
    return sun;
}

// Splits the swaps into two parallel lists, so one index must mean the same material by day and by
// night. DayNight takes the intensities in hundredths: 0.6 becomes 60 and 0.17 becomes 17.
void SetUp(DayNight& dayNight, const SkyLook& day, const SkyLook& night, const std::vector<MaterialSwap>& swaps) {
    for (const auto& [usual, replacement] : swaps) {
        dayNight.materialDay.push_back(usual);
        dayNight.materialNight.push_back(replacement);
    }
    dayNight.isMoonLight = true;
    dayNight.skyBoxDay = day.settings.skybox;
    dayNight.skyColorDay = day.settings.ambientSky;
    dayNight.equatorColorDay = day.settings.ambientEquator;
    dayNight.sunLightColor = day.sunColor;
    dayNight.intenseSunLight = day.sunIntensity * 100;
    dayNight.skyBoxNight = night.settings.skybox;
    dayNight.skyColorNight = night.settings.ambientSky;
    dayNight.equatorColorNight = night.settings.ambientEquator;
    dayNight.moonLightColor = night.sunColor;
    dayNight.intenseMoonLight = night.sunIntensity * 100;
}

}  // namespace

void PrepareEnvironment() {
    // These are the weathers that the three looks use. A look with another weather needs it added
    // here too, or its sky is first asked for while the scene is being built.
    for (const Weather weather : {Weather::Sunny, Weather::Rainy, Weather::Night}) art::MakeSky(weather);
    PrepareRain();
}

// The options are taken by value so that the wet materials can be moved out of them. Only that
// list is moved, and the night materials are still read further down.
void AddEnvironment(Scene& scene, EnvironmentOptions options) {
    const SkyLook sunny = SunnyLook(options);
    const SkyLook rainy = RainyLook(options);
    const SkyLook night = NightLook(options);
    Light& sun = AddSun(scene, options, sunny);
    SceneObject& weather = scene.Create("Weather");

    auto& lighting = weather.Add<SkyLighting>();
    lighting.looks = {sunny, rainy, night};
    lighting.sun = sun;
    lighting.wetMaterials = std::move(options.wetMaterials);

    auto& dayNight = weather.Add<DayNight>();
    dayNight.directionalLight = sun;
    SetUp(dayNight, sunny, night, options.nightMaterials);
    weather.Add<ApplyEnvironmentFromMenu>().nightSkybox = night.settings.skybox;
    weather.Add<RainySkyboxApplier>().rainySkybox = rainy.settings.skybox;

    auto& rain = weather.Add<RainFromMenu>();
    // The function itself is stored, not called, so no rain objects exist until the component
    // builds them.
    rain.rainPrefab = BuildRain;
    rain.rainySkybox = rainy.settings.skybox;
}

// No weather object is made, so the lists of night and wet materials in the options have no effect
// here.
void AddDaylight(Scene& scene, const EnvironmentOptions& options) { AddSun(scene, options, SunnyLook(options)); }

}  // namespace busline
