/*
 * Walks a six-step tutorial from start to celebration by calling its input methods directly, with
 * plain images standing in for the driving controls. Build spawns the tutorial, Pass performs one
 * step and waits for the next, and PlayThrough chains all six. Progress is read from the current
 * step, the labels and the images that accept touches. The hook and detector tests look at log
 * lines instead, since their reports have no other visible effect here. The last test concerns the
 * animated hand alone.
 */
#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/ui/image.h"
#include "game/menus/onboarding/first_run.h"
#include "game/menus/tutorial/bus_tutorial_manager.h"
#include "game/menus/tutorial/tutorial_hints.h"
#include "game/menus/tutorial/tutorial_hooks.h"
#include "game/shell/localization.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/controls/dashboard_button.h"
#include "kits/vehicle/driver_inputs.h"
#include "kits/vehicle/gearbox.h"
#include "support/test_engine.h"

namespace busline {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A tutorial with bare controls and labels, and no bus.
class Tutorial : public testing::Test {
protected:
    // The change is applied last inside the spawn callback, so it can override the fields set
    // above it, and it takes effect before the tutorial gets its first frame in the Step below.
    void Build(const std::function<void(BusTutorialManager&)>& change = [](auto&) {}) {
        tutorial = engine.Spawn<BusTutorialManager>([&](BusTutorialManager& made) {
            made.acceleratorControl = Control("accelerator");
            made.brakeControl = Control("brake");
            made.steeringControl = Control("steering");
            made.gearRControl = Control("R");
            made.gearDControl = Control("D");
            made.hornControl = Control("horn");
            made.headlightControl = Control("lights");
            made.tutorialOverlayPanel = CreateObject("Overlay");
            made.continueButton = made.tutorialOverlayPanel->AddChild("Continue").Add<Button>();
            made.tutorialText = CreateObject("Text").Add<Label>();
            made.titleText = CreateObject("Title").Add<Label>();
            made.positiveFeedbackText = CreateObject("Praise");
            change(made);
        });
        engine.Step();
    }

    SceneObject& Control(const char* name) { return controls.emplace_back(&CreateObject(name).Add<Image>())->Owner(); }

    // A control counts as unlocked when its image accepts touches; whether it is visible plays no
    // part.
    std::vector<std::string> Unlocked() const {
        std::vector<std::string> names;
        for (const Image* control : controls) {
            if (control->isTouchTarget) names.push_back(control->Owner().Name());
        }
        return names;
    }

    /// Does what the present step asks, and waits for the next.
    void Pass() {
        // Noted before the actions, because they may already move the tutorial on.
        const int step = tutorial->CurrentStep();
        tutorial->continueButton->Click();
        // Every action is sent in every step, and only the one that the step asks for may count.
        // The others serve as early or late input.
        tutorial->OnAcceleratorPressed();
        tutorial->OnBrakePressed();
        tutorial->OnSteered();
        tutorial->OnGearShifted();
        // After the sixth step one frame is enough, so that a test can read the closing text and
        // time the celebration from its beginning.
        step == 6 ? engine.Step() : engine.Run(2.5f);
    }

    // Starts the tutorial by hand instead of waiting for it to begin by itself, and returns one
    // frame after the last action.
    void PlayThrough() {
        tutorial->StartTutorial();
        for (int step = 1; step <= 6; ++step) Pass();
    }

    TestEngine engine;
    Ref<BusTutorialManager> tutorial;
    std::vector<Image*> controls;
};

// The first step is a welcome and unlocks nothing. The next three add the accelerator, the brake
// and the steering, then come both gears, then the horn and the headlights: 0, 1, 2, 3, 5, 7.
TEST_F(Tutorial, EachControlOpensInItsOwnStepAndEarlyActionsDoNotCount) {
    Build();
    EXPECT_THAT(Unlocked(), IsEmpty());
    tutorial->StartTutorial();
    for (int step = 1; const size_t unlocked : {0, 1, 2, 3, 5, 7}) {
        // Starting again in the middle of a run must change nothing; a restart would put the step
        // back to 1 and fail the check below.
        tutorial->StartTutorial();
        engine.Run(3);
        EXPECT_EQ(tutorial->CurrentStep(), step++);
        EXPECT_EQ(Unlocked().size(), unlocked);
        Pass();
    }
    EXPECT_EQ(tutorial->tutorialText->text, "Tutorial Complete!\n\nYou're ready to pick up passengers!");
    // The count is exact, so an action that was counted twice and buzzed again would show up here.
    EXPECT_EQ(Device::Get().Vibrations().size(), 7u);
    EXPECT_THAT(Device::Get().Vibrations().back(), ElementsAre(0, 100, 100, 100, 100, 200));

    engine.Run(1.5f);
    EXPECT_EQ(FindNamed("FireworkBurst")->Children().size(), 80u);
    // The burst is up after 1.5 seconds while the tutorial is still running; it ends within the
    // two seconds that follow.
    EXPECT_FALSE(tutorial->IsOver());
    engine.Run(2);
    EXPECT_TRUE(tutorial->IsOver());
    EXPECT_FALSE(tutorial->tutorialOverlayPanel->IsActive());
    // Finishing the tutorial does not by itself end the first run.
    EXPECT_TRUE(IsNewPlayer());
}

TEST_F(Tutorial, AReturningPlayerHasEveryControlAndNoOverlay) {
    kFirstRunDone.Set(1);
    Build();
    // Longer than the twelve seconds after which a new player's tutorial starts by itself, so an
    // overlay that came late would be noticed.
    engine.Run(15);
    EXPECT_EQ(Unlocked().size(), 7u);
    EXPECT_FALSE(tutorial->tutorialOverlayPanel->IsActive());
}

TEST_F(Tutorial, WithoutAnIntroItStartsAfterTwelveSeconds) {
    Build();
    // The two checks, at 11.8 and 12.3 seconds, enclose the moment of the start.
    engine.Run(11.8f);
    EXPECT_FALSE(tutorial->IsActive());
    engine.Run(0.5f);
    EXPECT_TRUE(tutorial->IsActive());
    EXPECT_EQ(engine.log.Count("Auto-find attempt"), 5);
}

TEST_F(Tutorial, AnIntroThatIsFoundOnlyAfterItsEndStillCounts) {
    Build();
    // With all its times at zero the intro is over before the tutorial's next search finds it. The
    // tutorial therefore has to ask whether it has finished, as waiting for the ending would last
    // until the twelve-second start.
    engine.Spawn<FirstTimeCameraIntro>(
        [](auto& intro) { intro.firstScanTimeout = intro.delayBeforeSwitch = intro.blendDuration = 0; });
    engine.Run(2.5f);
    EXPECT_TRUE(engine.log.Has("Waiting for engine start"));
}

TEST_F(Tutorial, PraiseIsGoneAndBackInPlaceSoonAfterTheNextStepBegins) {
    Build();
    tutorial->StartTutorial();
    Pass();
    // The second Pass returns just as the third step begins, with the praise for the second still
    // on screen. It must then vanish and return to its own place, or the next praise would start
    // from where this one stopped.
    Pass();
    EXPECT_TRUE(tutorial->positiveFeedbackText->IsActive());
    engine.Run(0.3f);
    EXPECT_FALSE(tutorial->positiveFeedbackText->IsActive());
    EXPECT_EQ(RectOf(*tutorial->positiveFeedbackText).AnchoredPosition(), Vec2{0});
}

TEST_F(Tutorial, OnlyTwelveOfItsOwnImagesFly) {
    Build([](BusTutorialManager& made) {
        // Two more than may fly, and all inactive, so each active one later on has been launched
        // by the celebration.
        for (int i = 0; i < 14; ++i) made.celebrationImages.emplace_back(CreateObject("Spark"))->SetActive(false);
    });
    const auto flying = [&] { return std::ranges::count_if(tutorial->celebrationImages, &SceneObject::IsActive); };
    PlayThrough();
    engine.Run(0.2f);
    EXPECT_EQ(flying(), 12);
    // Twelve images share the circle at 30 degrees each, so image 3 flies at 90 degrees, straight
    // up. Spread over all fourteen it would head for about 77.
    EXPECT_LT(Angle(RectOf(*tutorial->celebrationImages[3]).AnchoredPosition(), Vec2{0, 1}), 0.1f);
    EXPECT_FALSE(FindNamed("FireworkBurst"));
    engine.Run(2.5f);
    EXPECT_EQ(flying(), 0);
}

TEST_F(Tutorial, TextsFollowTheLanguageAndFallBackToEnglish) {
    auto& languages = engine.Spawn<LocalizationManager>();
    Build([](BusTutorialManager& made) {
        // One ID has blanks around it and must still yield the accelerator's action text. The
        // other has no entry, so the welcome title falls back to its English wording.
        made.textIDs.accelerator_action = " 42 ";
        made.textIDs.welcome_title = "NO_SUCH_TEXT_1";
    });
    tutorial->StartTutorial();
    EXPECT_THAT(tutorial->tutorialText->text, testing::StartsWith("Welcome to your bus!\n\n"));
    Pass();
    EXPECT_EQ(tutorial->tutorialText->text, Localized("ACCELERATOR_ACTION"));
    EXPECT_EQ(tutorial->titleText->text, "ACCELERATOR");
    // A change of language redraws the step in progress: it returns from the action text to the
    // intro text, and the title and font change with it.
    languages.SetLanguage(kSinhala);
    engine.Step(2);
    EXPECT_EQ(tutorial->tutorialText->text, Localized("ACCELERATOR_INTRO"));
    EXPECT_EQ(tutorial->titleText->text, "ඇක්සලරේටරය");
    EXPECT_EQ(tutorial->titleText->style.font, languages.sinhalaFont);

    // Every title is the same word in English as without the table, and has a Sinhala of its own.
    for (int step = 3; step <= 6; ++step) {
        Pass();
        // Copied, because the switch to English overwrites the label. The first Pass of the loop
        // leaves the accelerator step, so step 3 is the brake and index 0 of the array.
        const std::string sinhala = tutorial->titleText->text;
        languages.SetLanguage(kEnglish);
        engine.Step();
        EXPECT_EQ(tutorial->titleText->text, (std::array{"BRAKE", "STEERING", "GEARS", "OTHER CONTROLS"}[step - 3]));
        EXPECT_NE(sinhala, tutorial->titleText->text);
        languages.SetLanguage(kSinhala);
        engine.Step();
    }

    // The word ends at the first blank. If that blank leads the text, or there is none, the text
    // is kept whole.
    EXPECT_EQ(StepWord("Step {0}/{1}"), "Step");
    EXPECT_EQ(StepWord(" Step {0}"), " Step {0}");
    EXPECT_EQ(StepWord("Step{0}"), "Step{0}");
}

TEST_F(Tutorial, ADashboardHookInfersItsActionAndReportsItOnceARun) {
    using enum DashboardButton::Type;
    Build();
    // The cases fix the order of precedence. A gear type beats the name, "brake" beats "gas", and
    // "gas" in capitals beats "right". "Bright" contains "right" and so counts as steering despite
    // its type, and only a name without any such word leaves the choice to the type.
    const std::tuple<const char*, DashboardButton::Type, const char*> kCases[] = {
        {"Left brake", GearD, "Gear shift detected"},
        {"Gas brake", Start, "Brake pressed detected"},
        {"Right GAS", Start, "Accelerator pressed detected"},
        {"Bright", Headlights, "Steering detected"},
        {"Lamps", Headlights, "Gear shift detected"}};
    for (const auto& [name, type, line] : kCases) {
        SceneObject& button = CreateObject(name);
        button.Add<DashboardButton>().type = type;
        PointerHandler& hook = button.Add<Ostrel_DashboardButton_TutorialHook>();
        engine.Step();
        // What has been reported is shared by all hooks. The first and the last case both report a
        // gear shift, so without the reset the last one would stay silent.
        Ostrel_DashboardButton_TutorialHook::ResetNotifications();
        engine.log.Clear();
        hook.OnPointerDown({});
        hook.OnPointerClick({});
        EXPECT_EQ(engine.log.Count(line), 1) << name;
    }
}

TEST_F(Tutorial, TheDetectorsReportEachInputOnceUntilReset) {
    Build();
    SceneObject& bus = Instantiate([](SceneObject& root) {
        root.Add<CarController>();
        // Disabled so that it does not overwrite the throttle and steering that are set by hand
        // below.
        root.Add<DriverInputs>().SetEnabled(false);
        root.Add<Gearbox>();
    });
    auto& monitor = engine.Spawn<Ostrel_MobileInputMonitor>();
    engine.Spawn<AutoOstrelTutorialDetector>();
    // Too light a touch to count, as the last check shows, while half a turn to the left does
    // count despite its negative sign.
    bus.Get<DriverInputs>()->throttle = 0.05f;
    bus.Get<DriverInputs>()->steer = -0.5f;
    bus.Get<Gearbox>()->Select(GearSelector::R);
    engine.Step(3);
    // Only the monitor is reset, so it reports the steering that is still held a second time, and
    // the other detector does not.
    monitor.ResetDetection();
    engine.Step(3);
    EXPECT_EQ(engine.log.Count("[OstrelMobileInput] Steering detected"), 2);
    EXPECT_EQ(engine.log.Count("[AutoOstrel] Steering"), 1);
    EXPECT_EQ(engine.log.Count("[AutoOstrel] Gear shifted"), 1);
    EXPECT_FALSE(engine.log.Has("Accelerator"));
}

TEST(TutorialHand, ReturnsToItsRestPoseWhenHidden) {
    TestEngine engine;
    // The position is set before the first frame, so it is the rest pose. After fifteen frames the
    // hand is about 30 units lower and 1.15 times as large, and hiding it must undo both.
    auto& hand = engine.Spawn<TutorialHandAnimator>([](auto& made) { made.Transform().SetAnchoredPosition({5, 100}); });
    engine.Step(15);
    EXPECT_NEAR(hand.Transform().AnchoredPosition().y, 70, 0.5f);
    EXPECT_FLOAT_EQ(hand.Owner().LocalScale().x, 1.15f);
    hand.Owner().SetActive(false);
    EXPECT_EQ(hand.Transform().AnchoredPosition(), Vec2(5, 100));
    EXPECT_EQ(hand.Owner().LocalScale(), Vec3{1});
}

}  // namespace
}  // namespace busline
