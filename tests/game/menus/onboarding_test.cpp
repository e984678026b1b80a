/*
 * Plays the first run of the game in a simulated engine and checks which camera, panels and hints
 * are showing at given moments. The fixture builds the cameras, the engine button and the panels,
 * after which a test moves simulated time on and looks at the result. Two stored values link the
 * parts: one says that the first run is done, the other that the menu is entered from the intro.
 * Tests set them before the code that reads them gets to run. The later tests spawn the bus
 * trigger and the menu manager alone, each in an engine of its own.
 */
#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/bus/player_tag.h"
#include "game/menus/onboarding/first_pickup.h"
#include "game/menus/onboarding/first_time_camera_intro.h"
#include "game/menus/onboarding/first_time_engine_start_guide.h"
#include "game/menus/onboarding/first_time_onboarding_trigger.h"
#include "game/menus/onboarding/first_time_player_object_control.h"
#include "game/menus/onboarding/menu_intro_manager.h"
#include "game/shell/scene_names.h"
#include "support/test_engine.h"

namespace busline {
namespace {

// The object is switched off right after it is made, which is why Build looks up "Above" with
// Inactive::Include.
SceneObject& Hidden(const char* name) {
    SceneObject& object = CreateObject(name);
    object.SetActive(false);
    return object;
}

/// The intro with its cameras, the engine guide and the panels.
class Onboarding : public testing::Test {
protected:
    // The cameras, the tagged button and the key have to exist before the intro and the guide are
    // spawned, because nothing here hands these objects over. Only the guide is given something
    // directly, namely the intro it depends on.
    void Build() {
        SceneObject& eye = CreateObject("Main Camera");
        eye.SetTag(kMainCameraTag);
        eye.Add<Camera>();
        brain = eye.Add<CameraBrain>();
        for (const char* name : {"Desktop", "Above", "inside", "Back"}) Hidden(name).Add<VirtualCamera>();
        FindNamed("Above", Inactive::Include)->SetTag("TopCam");

        button = CreateObject("Engine").Add<Button>();
        button->Owner().SetTag("StartEngineButton");
        glow = button->Owner().AddChild("Glow").Add<CanvasGroup>();
        key = CreateObject("Key");
        key->SetTag("Key");

        intro = engine.Spawn<FirstTimeCameraIntro>();
        engine.Spawn<FirstTimeEngineStartGuide>([&](auto& guide) { guide.cameraIntro = intro; });
        AddPanels();
    }

    // Kept apart from Build so that a test can have the panels without any intro.
    void AddPanels() {
        panels = engine.Spawn<FirstTimePlayerObjectControl>([](auto& made) {
            made.targetObject = Hidden("Target");
            made.languagePanel = Hidden("Language");
            made.termsPanel = Hidden("Terms");
        });
    }

    // Needs Build to have run, since the brain is not set before that.
    std::string Live() const { return brain->Live()->Owner().Name(); }

    // Declared first, so it is constructed before the references below and destroyed after them.
    TestEngine engine;
    Ref<CameraBrain> brain;
    Ref<FirstTimeCameraIntro> intro;
    Ref<FirstTimePlayerObjectControl> panels;
    Ref<Button> button;
    Ref<CanvasGroup> glow;
    Ref<SceneObject> key;
};

// The checks fall at 1.9, 4.9 and 5.8 seconds. Accepting the terms at 1.9 must not bring the
// panels forward, and at 4.9 the view is already inside while the hint and the panels still wait.
TEST_F(Onboarding, TheIntroGoesFromAboveToInsideAndThenOpensTheHintAndThePanels) {
    Build();
    engine.Run(1.9f);
    EXPECT_EQ(Live(), "Above");
    panels->acceptclicked();
    EXPECT_TRUE(panels->isclicked());
    engine.Run(3);
    EXPECT_EQ(Live(), "inside");
    EXPECT_FALSE(panels->languagePanel->IsActive() || key->IsActive());
    EXPECT_EQ(glow->alpha, 0);

    engine.Run(0.9f);
    EXPECT_TRUE(panels->languagePanel->IsActive() && panels->termsPanel->IsActive() && key->IsActive());
    EXPECT_GT(glow->alpha, 0.9f);
    // Starting the engine ends the hint: the key and the glow have two frames to go.
    button->Click();
    engine.Step(2);
    EXPECT_FALSE(key->IsActive());
    EXPECT_EQ(glow->alpha, 0);
}

TEST_F(Onboarding, AReturningPlayerSeesNoneOfIt) {
    // Has to be set before Build, as the intro and the panels are spawned there. Twelve seconds
    // then outlast both the intro and the ten-second wait used without one, so a panel that opened
    // late would be caught.
    kFirstRunDone.Set(1);
    Build();
    engine.Run(12);
    EXPECT_FALSE(intro->HasFinished());
    EXPECT_TRUE(intro->vcamBack->Owner().IsActive());
    EXPECT_FALSE(panels->targetObject->IsActive() || panels->languagePanel->IsActive() || key->IsActive());
}

TEST_F(Onboarding, WithoutAnIntroTheLanguagePanelOpensAfterTenSeconds) {
    AddPanels();
    engine.Run(9.5f);
    EXPECT_FALSE(panels->languagePanel->IsActive());
    engine.Run(1);
    EXPECT_TRUE(panels->languagePanel->IsActive());
}

TEST(OnboardingTrigger, AnswersOnlyToANewPlayersBusAndOnlyOnce) {
    TestEngine engine;
    auto& trigger = engine.Spawn<FirstTimeOnboardingTrigger>();
    trigger.Owner().Add<BoxCollider>().isTrigger = true;
    // Each call adds another vehicle at the trigger's own place and leaves the earlier ones there.
    // The body is kinematic, so neither gravity nor contact moves it.
    const auto driveIn = [&](const char* tag) {
        SceneObject& vehicle = CreateObject("Vehicle");
        vehicle.SetTag(tag);
        vehicle.Add<RigidBody>().SetKinematic(true);
        vehicle.Add<BoxCollider>();
        engine.Run(0.1f);
    };
    driveIn("Traffic");
    kFirstRunDone.Set(1);
    driveIn(kPlayerTag);
    // Both entries are logged although neither counts: the first has the wrong tag, the second a
    // player whose first run is done.
    EXPECT_EQ(engine.log.Count("Trigger entered by: Vehicle"), 2);
    EXPECT_FALSE(trigger.triggered);
    EXPECT_FALSE(engine.log.Has("HandleOnboarding"));

    kFirstRunDone.Set(0);
    driveIn(kPlayerTag);
    driveIn(kPlayerTag);
    // With the time scale at zero the wait can only end if it counts unscaled time. The two calls
    // above have used about 0.2 seconds, so the checks fall near 4.7 and 5.2.
    Time::SetScale(0);
    engine.Run(4.5f);
    EXPECT_EQ(kFromIntro.Get(), 0);
    engine.Run(0.5f);
    EXPECT_EQ(kFromIntro.Get(), 1);
    EXPECT_TRUE(trigger.triggered);
    EXPECT_NE(Scenes::Active().Name(), kMenuScene);
    // The menu scene does not become active here, and the failure is logged once. A second error
    // would mean that the second bus had started the sequence again.
    EXPECT_THAT(engine.log.Problems(Log::Level::Error),
                testing::Contains(
                    testing::AllOf(testing::HasSubstr("[FirstTimeOnboardingTrigger]"), testing::HasSubstr(kMenuScene)))
                    .Times(1));
}

TEST(OnboardingTrigger, ThePassengerSceneTakesTheControlsAwayForFiveSecondsAndPlaysOnceAtATime) {
    TestEngine engine;
    SceneObject& controls = CreateObject("Controls");
    auto& trigger = engine.Spawn<FirstTimeOnboardingTrigger>([](FirstTimeOnboardingTrigger& made) {
        made.passengersObject = Hidden("Passengers");
        made.Owner().Add<CardAnimator>().card = made.passengersObject;
    });
    trigger.playerController = controls;
    trigger.Start(trigger.PlayAfterMission());
    // Comes while the first scene is still playing and must neither restart nor lengthen it: the
    // controls are back after 5.1 seconds in all.
    trigger.Start(trigger.PlayAfterMission());
    engine.Run(1);
    EXPECT_FALSE(controls.IsActive());
    EXPECT_TRUE(trigger.passengersObject->IsActive());
    EXPECT_EQ(trigger.passengersObject->LocalScale(), Vec3{1});
    engine.Run(4.1f);
    EXPECT_TRUE(controls.IsActive());
    EXPECT_FALSE(trigger.passengersObject->IsActive());
    EXPECT_FALSE(trigger.triggered);
}

TEST(OnboardingTrigger, ThePassengerSceneCutShortGivesTheControlsBack) {
    TestEngine engine;
    SceneObject& controls = CreateObject("Controls");
    auto& trigger = engine.Spawn<FirstTimeOnboardingTrigger>(
        [](FirstTimeOnboardingTrigger& made) { made.passengersObject = Hidden("Passengers"); });
    trigger.playerController = controls;
    trigger.Start(trigger.PlayAfterMission());
    engine.Run(1);
    // Disabling the component cuts the scene off after one second, before its own ending can run,
    // so the controls must be handed back by the disabling itself.
    trigger.SetEnabled(false);
    EXPECT_TRUE(controls.IsActive());
    EXPECT_FALSE(trigger.passengersObject->IsActive());
    EXPECT_FALSE(trigger.triggered);
}

TEST(MenuIntro, WelcomesOnlyAPlayerFromTheTriggerButAlwaysEndsTheFirstRun) {
    for (const bool isFromIntro : {false, true}) {
        TestEngine engine;
        kFromIntro.Set(isFromIntro);
        auto& intro = engine.Spawn<MenuIntroManager>();
        intro.firstTimeMissionUI = Hidden("Welcome");
        intro.defaultMenuPanel = Hidden("Menu");
        // The panels are assigned after the spawn, so the manager has to choose between them in
        // its first frame. Exactly one is open afterwards, and the from-intro value is used up in
        // both cases.
        engine.Step();
        EXPECT_EQ(intro.firstTimeMissionUI->IsActive(), isFromIntro);
        EXPECT_EQ(intro.defaultMenuPanel->IsActive(), !isFromIntro);
        EXPECT_EQ(kFromIntro.Get(), 0);
        EXPECT_FALSE(IsNewPlayer());
    }
}

}  // namespace
}  // namespace busline
