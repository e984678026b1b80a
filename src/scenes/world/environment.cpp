#include "scenes/world/environment.h"

#include "art/sky/skies.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"

namespace busline {

void PrepareEnvironment() { art::MakeSky(art::Weather::Sunny); }

void AddEnvironment(Scene& scene, EnvironmentOptions options) { AddDaylight(scene, options); }

void AddDaylight(Scene& scene, const EnvironmentOptions& options) {
    Light& sun = scene.Create("Sun", Vec3{0}, Euler(48, options.sunHeading + 180, 0)).Add<Light>();
    sun.type = Light::Type::Directional;
    sun.color = Hex(0xFFE6B8);
    sun.intensity = 0.62f;
    sun.shadows = Shadows::Soft;
    RenderSettings::Of(scene) = {.skybox = art::MakeSky(art::Weather::Sunny),
                                 .skyBodies = art::MakeSun(-sun.Owner().Forward()),
                                 .fog = true,
                                 .fogColor = art::HorizonColor(art::Weather::Sunny),
                                 .fogStart = options.fogStart,
                                 .fogEnd = options.fogEnd,
                                 .ambientSky = {0.60f, 0.65f, 0.76f},
                                 .ambientEquator = {0.70f, 0.69f, 0.72f},
                                 .ambientGround = {0.52f, 0.47f, 0.42f}};
}

}  // namespace busline
