/*
 * Loads a small map with each saved weather mode and checks that sky, fog, walls, lamps, road and
 * rain agree on one weather. Load stores the mode, builds the scene and runs it for a second, and
 * ExpectLook then compares the result with what that weather calls for. The later tests change the
 * weather while the scene runs, through the day and night switch or the rain applier, and look
 * again after a step. The fixture's references tie the two halves together: BuildChunk fills them
 * and ExpectLook reads them.
 */
#include "scenes/world/environment.h"

#include <gtest/gtest.h>

#include "art/sky/skies.h"
#include "engine/core/scenes.h"
#include "engine/render/render_settings.h"
#include "game/world/weather/day_night.h"
#include "game/world/weather/rain_from_menu.h"
#include "kits/rain/base_rain_script.h"
#include "support/screenshot.h"
#include "support/test_engine.h"

namespace busline {
namespace {

using art::Weather;

/// A map with one house and one street lamp, in a chunk that is switched off.
class Environment : public testing::Test {
protected:
    // A second call points house, glow and spot at the newer chunk, so ExpectLook then judges that
    // one and no longer the first.
    void BuildChunk(SceneObject& chunk) {
        chunk.SetTag(kBuildingTag);
        house = AddModel(chunk.AddChild("House"), {{nullptr, dayWall}});
        SceneObject& lamp = chunk.AddChild("_lightv 3");
        glow = AddModel(lamp, {});
        spot = lamp.AddChild("Bulb").Add<Light>();
    }

    void Load(std::optional<int> savedMode) {
        // With no value the setting is deleted, not set to 0, so the default is tested as on a
        // first start.
        savedMode ? kEnvironmentMode.Set(*savedMode) : kEnvironmentMode.Delete();
        Scenes::SetBuildList({{"Map", [&](Scene& scene) {
                                   scene.Create([&](SceneObject& chunk) { BuildChunk(chunk); }).SetActive(false);
                                   AddEnvironment(scene, {{{dayWall, nightWall}}, {road}});
                               }}});
        Scenes::Load("Map");
        engine.Run(1);
    }

    void ExpectLook(Weather weather) {
        const bool isNight = weather == Weather::Night;
        EXPECT_EQ(RenderSettings::Current().skybox->texture, art::MakeSky(weather)->texture);
        EXPECT_EQ(RenderSettings::Current().fogColor, art::HorizonColor(weather));
        EXPECT_EQ(house->SharedMaterial(), isNight ? nightWall : dayWall);
        EXPECT_EQ(glow->IsEnabled(), isNight);
        EXPECT_EQ(spot->IsEnabled(), isNight);
        // Counting the scripts, not just finding one, also catches a second rain laid over the
        // first.
        EXPECT_EQ(FindAll<BaseRainScript>().size(), weather == Weather::Rainy ? 1u : 0u);
        EXPECT_EQ(road->color.r < 1, weather == Weather::Rainy);
    }

    static bool IsRainHeard() {
        return std::ranges::any_of(FindAll<AudioSource>(),
                                   [](const AudioSource* each) { return each->IsPlaying() && !each->mute; });
    }

    // Members are built in this order and destroyed in reverse, so the engine exists before the
    // materials are made and outlasts them.
    TestEngine engine;
    MaterialPtr dayWall = MakeMaterial({});
    MaterialPtr nightWall = MakeMaterial({});
    MaterialPtr road = MakeMaterial({});
    Ref<MeshRenderer> house;
    Ref<MeshRenderer> glow;
    Ref<Light> spot;
};

TEST_F(Environment, FollowsTheSavedWeatherAtAnyFrameRate) {
    // Mode 9 stands for a saved number outside the known modes and has to end as sunny, like no
    // saved number.
    const std::pair<std::optional<int>, Weather> cases[] = {{std::nullopt, Weather::Sunny},
                                                            {1, Weather::Rainy},
                                                            {2, Weather::Night},
                                                            {0, Weather::Sunny},
                                                            {9, Weather::Sunny}};
    // At 0.2 s a frame, the second that Load runs has only about five frames to settle the look
    // in.
    for (const float frameTime : {1.0f / 60, 0.2f}) {
        for (const auto& [saved, weather] : cases) {
            SCOPED_TRACE(fmt::format("mode {} at {} s a frame", saved.value_or(-1), frameTime));
            engine.frameTime = frameTime;
            Load(saved);
            ExpectLook(weather);
        }
    }
}

TEST_F(Environment, LateSceneryArrivesInTheNightAndDayBringsEverythingBack) {
    Load(2);
    Instantiate([&](SceneObject& chunk) {
        BuildChunk(chunk);
        chunk.Add<DayNightFollower>();
    });
    engine.Step();
    ExpectLook(Weather::Night);
    FindFirst<DayNight>()->ToggleDayNight();
    engine.Step();
    ExpectLook(Weather::Sunny);
}

TEST_F(Environment, ThereIsOneRainAndItFollowsTheCamera) {
    Load(1);
    auto& applier = *FindFirst<RainFromMenu>();
    // It is raining already, so this repeat must leave one rain script and not add another.
    applier.CM_ForceRainyNow();
    ExpectLook(Weather::Rainy);
    applier.CM_ForceSunnyNow();
    engine.Step();
    EXPECT_EQ(BaseRainScript::Instance(), nullptr);

    applier.CM_ForceRainyNow();
    LookFrom({500, 3, 0}, {600, 3, 0});
    engine.Run(1);
    const auto& drops = BaseRainScript::Instance()->rainFall->Particles();
    ASSERT_GT(drops.size(), 500u);
    // The camera has moved 500 along x, so drops between 490 and 530 show that the rain went with
    // it.
    EXPECT_NEAR(drops.front().position.x, 510, 20);
    EXPECT_LT(drops.front().velocity.y, -10);
}

TEST_F(Environment, MutedRainStaysSilentUntilItIsUnmuted) {
    // A mute asked for before the scene loads does not hold for the rain that comes with it, hence
    // the second call below.
    BaseRainScript::MuteRainAudio(true);
    Load(1);
    EXPECT_TRUE(IsRainHeard());
    BaseRainScript::MuteRainAudio(true);
    BaseRainScript::Instance()->rainIntensity = 0.2f;
    engine.Run(25);
    EXPECT_FALSE(IsRainHeard());
    BaseRainScript::MuteRainAudio(false);
    engine.Step();
    EXPECT_TRUE(IsRainHeard());
}

}  // namespace
}  // namespace busline
