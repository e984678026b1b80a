/*
 * Plays the first run in a fixed order: the language and terms panels, the engine and the welcome,
 * then the numbered lessons. A lesson is recognised by the counter on the screen, and `look` is
 * called before the input that answers it.
 */
#include "support/newcomer.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "game/bus/controls/control_mode_selector.h"

namespace busline {
namespace {

/// Long enough for whatever fades in or out.
constexpr float kSettleTime = 2;

}  // namespace

void Newcomer::GetIn(const std::string& language) const {
    ASSERT_TRUE(play.WaitForBoot());
    play.Run(1);
    look("intro");
    ASSERT_TRUE(play.RunUntil([&] { return CanClick("Language_" + language); }));
    play.Step();
    look("language");
    play.ui.Click("Language_" + language);
    play.Run(0.2f);
    look("terms");
    play.ui.Click("TERMS_ACCEPT");
    play.Run(0.5f);
}

void Newcomer::StartLessons() const {
    look("engine");
    play.ui.Click("Engine");
    ASSERT_TRUE(WaitForStep(1));
    play.Run(kSettleTime);
    look("step1");
    play.ui.Click("Continue");
}

bool Newcomer::WaitForStep(int step) const {
    // Step 3 is on when "3/6" shows; it has ten seconds to come.
    return play.RunUntil([&] { return IsShown(fmt::format("{}/6", step)); }, 10);
}

void Newcomer::DoStep(int step) const {
    ASSERT_TRUE(WaitForStep(step)) << "step " << step;
    play.Run(kSettleTime);
    look(fmt::format("step{}", step));
    if (step == 4) return Steer();
    // Steps 2 and 3 hold a pedal for a full second, while steps 5 and 6 need only a short press of
    // Drive or Continue.
    play.ui.Hold(step == 2 ? "Accelerator" : step == 3 ? "Brake" : step == 5 ? "Drive" : "Continue");
    play.Run(step <= 3 ? 1 : 0.1f);
    play.ui.Release();
}

void Newcomer::Steer() const {
    switch (ControlModeSelector::CurrentMode()) {
        case ControlModeSelector::Mode::SteeringWheel:
            // Both points lie 0.4 from (0.5, 0.5), a quarter turn apart.
            play.ui.Drag("SteeringWheel", {0.5f, 0.9f}, {0.9f, 0.5f}, 0.5f);
            break;
        case ControlModeSelector::Mode::Buttons: play.ui.Click("SteerLeft"); break;
        case ControlModeSelector::Mode::Tilt:
            // This mode is steered with a key, held for half a second, and not through a control
            // on the screen.
            Input::Push(input::KeyDown{Key::A});
            play.Run(0.5f);
            Input::Push(input::KeyUp{Key::A});
            break;
    }
}

void Newcomer::FinishLessons(int first) const {
    // A failed assertion in `DoStep` returns from that call alone, so the loop asks the test
    // whether to go on.
    for (int step = first; step <= 6 && !testing::Test::HasFatalFailure(); ++step) DoStep(step);
    play.Run(1);
    look("complete");
    ASSERT_TRUE(play.RunUntil([] { return !FindNamed("TutorialCard"); }, 10));
    play.Run(kSettleTime);
}

}  // namespace busline
