/*
 * Loads small scenes under a city performance profile and checks what it changes and what it puts
 * back. The fixture's Load registers a single scene, loads it and steps twice so that the profile
 * can react. One test compares global quality settings across city and menu visits, and the other
 * looks at individual materials, particles and renderers.
 */
#include "game/world/city_ultra_low_spec.h"

#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "engine/render/particle_system.h"
#include "engine/render/terrain.h"
#include "support/test_engine.h"

namespace busline {
namespace {

class CityProfile : public testing::Test {
protected:
    void Load(const std::string& name, const SceneBuilder& furnish = [](Scene&) {}) {
        // The builder holds the name and the furnishing callback by reference, so the scene has to
        // be built before Load returns.
        Scenes::SetBuildList({{name, [&](Scene& scene) {
                                   scene.Create("MinimapCam").Add<Camera>();
                                   scene.Create("Mirror").Add<Camera>().target = MakeRenderTexture({8, 8});
                                   // The camera that gets checked is created last, behind a
                                   // minimap camera and one that draws into a texture, so acting
                                   // on the first one created would leave it untouched.
                                   camera = scene.Create("Eye").Add<Camera>();
                                   furnish(scene);
                               }}});
        Scenes::Load(name);
        engine.Step(2);
    }

    TestEngine engine;
    CityUltraLowSpecBuiltinBI& profile = engine.Spawn<CityUltraLowSpecBuiltinBI>();
    QualitySettings& quality = Quality::Settings();
    Ref<Camera> camera;
};

TEST_F(CityProfile, EachVisitGivesBackTheLevelThatItFound) {
    // Two different levels are needed: if the profile remembered only what it found on its first
    // visit, the second pass would get level 3's settings back instead of level 1's.
    for (const int level : {3, 1}) {
        Quality::SetLevel(level);
        // This is a copy, while quality refers to the live settings that the profile changes.
        const QualitySettings chosen = quality;
        Load("old rurudid");
        EXPECT_EQ(camera->farClip, 180);
        EXPECT_EQ(quality.shadows, Shadows::None);
        EXPECT_EQ(quality.textureMipLimit, 3);

        Load("Menu");
        EXPECT_EQ(quality.shadows, chosen.shadows);
        EXPECT_EQ(quality.antiAliasing, chosen.antiAliasing);
        EXPECT_EQ(quality.textureMipLimit, 0);
    }
}

TEST_F(CityProfile, AMarkerMakesACityWhoseSceneryIsLightened) {
    profile.disableAllShadows = false;
    profile.cityPixelLightCount = 7;
    const auto lit = [] {
        // Each call makes a separate material with the same content, so what sets the three apart
        // is the name and position of the object that wears them.
        return MakeMaterial({.texture = MakeTexture(Bitmap(8, 8)), .keywords = {kEmissionKeyword}});
    };
    const MaterialPtr nearSign = lit();
    const MaterialPtr farSign = lit();
    const MaterialPtr wall = lit();
    Load("Plain", [&](Scene& scene) {
        // Neither the lower-case name nor being inactive may keep the marker from being found.
        scene.Create("cityperformancemarker").SetActive(false);
        scene.Create("Bus");
        AddModel(scene.Create("Shop sign"), {{nullptr, nearSign}});
        AddModel(scene.Create("Far sign", {600, 0, 0}), {{nullptr, farSign}});
        AddModel(scene.Create("Wall"), {{nullptr, wall}});
        scene.Create("Sparks").Add<ParticleSystem>().bursts = {{0, 10, 40}};
        SceneObject& bush = scene.Create("Hill").Add<Terrain>().Owner().AddChild("Bush");
        bush.SetLayer(Layer::Props);
        AddModel(bush, {});
    });

    // Seven lights were asked for and four arrive, so the wanted count is not taken as it stands.
    EXPECT_EQ(quality.pixelLightCount, 4);
    EXPECT_FALSE(nearSign->keywords.contains(kEmissionKeyword));
    EXPECT_EQ(nearSign->texture->minMipLevel, 2);
    EXPECT_TRUE(farSign->keywords.contains(kEmissionKeyword) && wall->keywords.contains(kEmissionKeyword));
    const ParticleSystem::Burst burst = FindFirst<ParticleSystem>()->bursts[0];
    // The burst was 10 to 40 particles. The upper end comes down to 25, while the lower end is
    // already below that and stays.
    EXPECT_EQ(std::pair(burst.minCount, burst.maxCount), std::pair(10, 25));
    EXPECT_EQ(FindNamed("Bush")->Get<MeshRenderer>()->maxDistance, 40);
}

}  // namespace
}  // namespace busline
