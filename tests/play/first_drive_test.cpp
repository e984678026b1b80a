/*
 * Plays the game as a newcomer does, from an empty save through language, terms and lessons to a
 * first career drive, and checks what is shown, locked and saved along the way. Newcomer performs
 * the first screens and the lessons, and CareerDriver then parks and drives in the same
 * PlaySession, which has to outlive both. The FirstRun suite repeats the whole path for several
 * languages, screen sizes and steering modes, while the FirstDrive tests try interruptions and
 * failures on the way.
 */
#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "game/bus/controls/control_mode_selector.h"
#include "game/menus/onboarding/first_run.h"
#include "game/shell/localization.h"
#include "kits/camera_rig/camera_brain.h"
#include "support/career_driver.h"
#include "support/newcomer.h"

namespace busline {
namespace {

using State = MissionManager::MissionState;

std::string LiveCamera() { return FindFirst<CameraBrain>()->Live()->Owner().Name(); }

// The name leaves out the steering, so two rows of the suite may not share both language and size,
// or their test names would clash. Rows that omit the steering get a value-initialised one.
struct Edition {
    std::string language;
    IVec2 size;
    ControlModeSelector::Mode steering;

    std::string Name() const { return fmt::format("{}_{}x{}", language, size.x, size.y); }
    friend void PrintTo(const Edition& edition, std::ostream* out) { *out << edition.Name(); }
};

class FirstRun : public testing::TestWithParam<Edition> {};

/// The hand of the gears' step rests on no button but the one it points at. Its drawing fills the middle of its
/// rectangle, which is what is sampled.
void ExpectGearHandOverDriveAlone() {
    SceneObject* hand = FindVisible("GearHand");
    ASSERT_TRUE(hand);
    SceneObject& drawing = hand->GetInChildren<Image>()->Owner();
    const Rect local = RectOf(drawing).LocalRect();
    // Drive is not in this list because it is the button the hand points at.
    for (const char* other : {"Wipers", "Horn", "Lights", "Engine", "Brake", "Accelerator", "Reverse"}) {
        const Rect button = RectOf(*FindNamed(other)).ScreenRect();
        // Points are spread over the drawing by fractions of its size, so u = v = 0.5 is its
        // centre. Each is transformed before the check, so the hand is measured where it appears
        // on screen.
        for (float u = 0.2f; u <= 0.8f; u += 0.1f) {
            for (float v = 0.2f; v <= 0.9f; v += 0.1f) {
                const Vec3 point = drawing.TransformPoint(Vec3{local.min + local.Size() * Vec2{u, v}, 0});
                EXPECT_FALSE(button.Contains(Vec2{point})) << other << " at " << u << ", " << v;
            }
        }
    }
}

TEST_P(FirstRun, LeadsFromAnEmptyFolderToACareerDrive) {
    const Edition& edition = GetParam();
    PlaySession play({.size = edition.size});
    // The wheel editions leave the setting unwritten, so they run on whatever steering an empty
    // save gives.
    if (edition.steering != ControlModeSelector::Mode::SteeringWheel) {
        kControlMode.Set(static_cast<int>(edition.steering));
    }
    Newcomer player(play);
    // Newcomer calls this with a screen's name as it goes along, so it has to be set before GetIn.
    player.look = [&](const std::string& screen) {
        play.Shot(fmt::format("first-{}-{}", edition.Name(), screen));
        if (screen == "step5") ExpectGearHandOverDriveAlone();
    };

    // A fatal failure inside a helper returns only from that helper. This wrapper ends the test
    // too, instead of letting it play on from the wrong screen.
    ASSERT_NO_FATAL_FAILURE(player.GetIn(edition.language));
    EXPECT_EQ(kLanguage.Get(), edition.language);
    EXPECT_EQ(kTermsAccepted.Get(), 1);
    EXPECT_EQ(LiveCamera(), "Inside Camera");
    ASSERT_NO_FATAL_FAILURE(player.StartLessons());
    ASSERT_NO_FATAL_FAILURE(player.FinishLessons());
    EXPECT_EQ(LiveCamera(), "Follow Camera");
    player.look("free");

    CareerDriver career(play);
    ASSERT_TRUE(career.PullIn());
    ASSERT_TRUE(career.WaitFor(State::DrivingToEnd));
    play.Run(1);
    EXPECT_TRUE(IsShown(Localized("FIRST_PASSENGERS")));
    EXPECT_FALSE(CanClick("Accelerator"));
    player.look("passengers");
    // The notice holds the controls back for a while: the accelerator is locked after 1 second and
    // must be free within 6 more.
    ASSERT_TRUE(play.RunUntil([] { return CanClick("Accelerator"); }, 6));
    EXPECT_FALSE(FindVisible("FirstPassengers"));
    // The end point is asked of the mission under way, so it is read after the wait for
    // DrivingToEnd. The route starts from where the bus stands now.
    const Pose end = CareerDriver::Manager().GetCurrentEndPoint()->WorldPose();
    ASSERT_TRUE(career.driver.FollowUntil(career.network.Drive(Driver::Bus().WorldPose(), end),
                                          [] { return IsShown(Localized("FAREWELL_TITLE")); }));
    play.Run(1);
    player.look("farewell");

    // Nothing is clicked before this wait: the farewell must lead to the menu by itself.
    ASSERT_TRUE(play.WaitForScene(kMenuScene));
    play.Run(1);
    EXPECT_FALSE(IsNewPlayer());
    EXPECT_EQ(kFromIntro.Get(), 0);
    EXPECT_EQ(kShowPanelInMenu.Get(), 0);
    // A name in Sinhala script checks that the field takes text beyond ASCII.
    play.ui.Type("NameField", "නිමල්");
    play.ui.Type("NumberField", kTestPhoneNumber);
    play.ui.Click("ENTRY_START");
    ASSERT_TRUE(play.RunUntil([] { return CanClick("ClaimGifts"); }));
    play.Run(0.5f);
    player.look("gifts");
    play.ui.Click("ClaimGifts");
    for (const char* choice :
         {"MENU_PLAY", "MODE_CAREER", "MENU_NEXT", "CITY_MAP1", "MENU_NEXT", "WEATHER_SUNNY", "MENU_DRIVE"}) {
        play.Run(0.6f);
        ASSERT_TRUE(play.ui.ClickWhenReady(choice));
    }

    ASSERT_TRUE(play.WaitForScene(kWorldScene));
    ASSERT_TRUE(play.WaitForBoot());
    EXPECT_TRUE(CanClick("Accelerator"));
    EXPECT_EQ(LiveCamera(), "Follow Camera");
    EXPECT_TRUE(career.PullIn());

    // The next start must skip the language, terms and lessons and open at the menu, since the
    // player is no longer new.
    play.Restart();
    ASSERT_TRUE(play.WaitForScene(kMenuScene));
    play.Run(1);
    EXPECT_TRUE(CanClick("MENU_PLAY"));
    EXPECT_EQ(kLanguage.Get(), edition.language);
}

using enum ControlModeSelector::Mode;

// Both languages meet all three screen sizes, and each steering mode comes twice: Tilt, for
// example, with Sinhala at 1024x768 and with English at 2400x1080.
INSTANTIATE_TEST_SUITE_P(Editions, FirstRun,
                         testing::Values(Edition{kEnglish, {1280, 720}, SteeringWheel},
                                         Edition{kSinhala, {1280, 720}, SteeringWheel},
                                         Edition{kEnglish, {1024, 768}, Buttons}, Edition{kSinhala, {1024, 768}, Tilt},
                                         Edition{kEnglish, {2400, 1080}, Tilt},
                                         Edition{kSinhala, {2400, 1080}, Buttons}),
                         [](const auto& test) { return test.param.Name(); });

TEST(FirstDrive, APageThatCannotBeOpenedFromTheTermsSaysSo) {
    for (const Edition& edition :
         {Edition{kEnglish, {1280, 720}}, Edition{kSinhala, {1280, 720}}, Edition{kEnglish, {1024, 768}},
          Edition{kSinhala, {1024, 768}}, Edition{kEnglish, {2400, 1080}}, Edition{kSinhala, {2400, 1080}}}) {
        SCOPED_TRACE(edition.Name());
        PlaySession play({.size = edition.size});
        ASSERT_TRUE(play.WaitForBoot());
        ASSERT_TRUE(play.ui.ClickWhenReady("Language_" + edition.language));
        play.Run(0.5f);
        // Set again for each new session. The operation has already failed when it is returned, so
        // the game has to cope with an answer that comes at once.
        Device::Get().browser = [](const std::string&) {
            const Operation<> opened;
            opened.Fail("no browser");
            return opened;
        };
        play.ui.Click("TERMS_READ_TERMS");
        play.Run(0.5f);
        EXPECT_TRUE(IsShown(Localized("LINK_FAILED")));
        EXPECT_TRUE(CanClick("TERMS_ACCEPT"));
        play.Shot(fmt::format("terms-link-failed-{}", edition.Name()));
    }
}

TEST(FirstDrive, StandingInTheFirstBayMidTutorialStartsNoBoardingAndAStrayBusIsBroughtBack) {
    PlaySession play;
    Newcomer player(play);
    ASSERT_NO_FATAL_FAILURE(player.GetIn(kEnglish));
    ASSERT_NO_FATAL_FAILURE(player.StartLessons());
    ASSERT_NO_FATAL_FAILURE(player.DoStep(2));

    CareerDriver career(play);
    const Pose bay = career.network.StopNamed(art::MapLayout::Load("map1").chain[0]).pose;
    Input::Push(input::KeyDown{Key::W});
    ASSERT_TRUE(play.RunUntil([&] { return Distance(Driver::Bus().Position(), bay.position) < 10; }));
    Input::Push(input::KeyUp{Key::W});
    career.driver.Stop();
    // Takes the bay's place and heading but keeps the bus's present height.
    Driver::Bus().SetPose({Flat(bay.position) + kUp * Driver::Bus().Position().y, bay.rotation});
    play.Run(3);
    // A wheel that can still be used shows that no boarding began, since boarding locks the
    // controls for a time, as the full run above checks on the accelerator.
    EXPECT_TRUE(CanClick("SteeringWheel"));

    ASSERT_NO_FATAL_FAILURE(player.FinishLessons(4));
    EXPECT_LT(Distance(Driver::Bus().Position(), career.network.spawn.position), 3);
    EXPECT_TRUE(career.PullIn());
}

TEST(FirstDrive, TheLessonsWaitBehindTheTermsForTheEngineAndNoHintCoversThem) {
    PlaySession play;
    ASSERT_TRUE(play.WaitForBoot());
    ASSERT_TRUE(play.ui.ClickWhenReady("Language_si"));
    // Longer frames shorten the work of the long wait: 150 seconds are 3000 frames of 0.05.
    play.frameTime = 0.05f;
    play.Run(150);
    EXPECT_FALSE(FindVisible("TutorialCard"));

    // Escape leads back from the terms to the language choice, and the later Enter accepts the
    // terms without a click.
    play.ui.PressKey(Key::Escape);
    play.Step();
    play.ui.Click("Language_en");
    play.Run(0.2f);
    play.ui.PressKey(Key::Enter);
    play.Run(5);
    EXPECT_FALSE(FindVisible("TutorialCard"));
    EXPECT_TRUE(FindVisible("EngineHand"));

    play.ui.PressKey(Key::E);
    play.Run(2);
    EXPECT_TRUE(IsShown("Welcome to your bus!"));
    EXPECT_TRUE(CanClick("Continue"));
    EXPECT_FALSE(FindVisible("EngineHand"));
    play.ui.Click("Continue");
    ASSERT_TRUE(play.RunUntil([] { return IsShown("2/6"); }));
    // Nothing presses the accelerator here, so the praise for it must not come with time alone.
    play.Run(3);
    EXPECT_FALSE(IsShown("Great! You're accelerating!"));
}

TEST(FirstDrive, ThePausePanelCanChangeTheSteeringOrRestartMidTutorial) {
    PlaySession play;
    Newcomer player(play);
    ASSERT_NO_FATAL_FAILURE(player.GetIn(kEnglish));
    ASSERT_NO_FATAL_FAILURE(player.StartLessons());
    play.ui.PressKey(Key::Escape);
    play.ui.Click("PAUSE_MODE_BUTTONS");
    play.ui.Click("PAUSE_RESUME");
    play.Step(2);
    // The steering has just been changed to buttons, but they must not be usable while the lessons
    // still wait at step 2.
    EXPECT_FALSE(CanClick("SteerLeft"));
    for (const int step : {2, 3, 4}) ASSERT_NO_FATAL_FAILURE(player.DoStep(step));
    ASSERT_TRUE(player.WaitForStep(5));

    play.ui.PressKey(Key::Escape);
    play.ui.Click("PAUSE_RESTART");
    play.Run(0.5f);
    // GetIn has to work a second time: a restart in the middle of the lessons leads through the
    // first screens again.
    ASSERT_NO_FATAL_FAILURE(player.GetIn(kEnglish));
    ASSERT_NO_FATAL_FAILURE(player.StartLessons());
    ASSERT_NO_FATAL_FAILURE(player.FinishLessons());
    EXPECT_TRUE(CareerDriver(play).PullIn());
}

}  // namespace
}  // namespace busline
