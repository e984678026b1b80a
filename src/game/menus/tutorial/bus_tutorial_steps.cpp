/*
 * Runs the six lessons one after another as routines. Steps 2 to 5 differ in data alone: each
 * fills a Lesson and hands it to Teach, which opens the controls, waits in WaitForAction and then
 * praises. An action is noticed through a flag that an input handler raises or, where the lesson
 * has an `input`, through the vehicle's own values. Steps 1 and 6 wait for the continue button
 * instead. CompleteTutorial then starts the celebration and the closing of the overlay without
 * waiting for either.
 */
#include "engine/audio/audio_source.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "game/menus/tutorial/bus_tutorial_manager.h"
#include "game/menus/tutorial/tutorial_polling.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/driver_inputs.h"
#include "kits/vehicle/scene_manager.h"

namespace busline {
namespace {

// In seconds, as is the next. Together they put at least 2.1 seconds between a detected action and
// the next step.
constexpr float kDetectedLineTime = 0.6f;
constexpr float kPraiseTime = 1.5f;
constexpr float kStepVolume = 0.7f;
constexpr int kPraiseVibration = 100;  ///< Milliseconds.

// Asked anew on each poll, so a vehicle that appears or changes during a step is picked up. On
// null the step relies on its flag.
const DriverInputs* TryGetOstrelInput() {
    const CarController* car = VehicleSceneManager::ActivePlayerVehicle();
    return car ? car->Inputs() : nullptr;
}

// Plays at the world origin when there is no main camera.
void PlayAtCamera(const ClipPtr& clip, float volume) {
    const Camera* camera = Camera::Main();
    Audio::PlayAt(clip, camera ? camera->Owner().Position() : Vec3{0}, volume);
}

}  // namespace

/// One of the steps in which the player works a control. Its lines are English fallbacks.
struct BusTutorialManager::Lesson {
    int step;
    Ref<SceneObject> panel;
    std::vector<Ref<SceneObject>> controls;
    Ref<SceneObject> hand;
    // Points to one of the player flags, so that Teach can clear, and WaitForAction watch, a
    // different one for each lesson.
    bool BusTutorialManager::* isDone;
    std::string promptId;
    const char* prompt;
    // Serves both `detected` and `praise`: a translation found under this id replaces both, and
    // the two lines differ only as fallbacks.
    std::string successId;
    const char* detected;
    const char* praise;
    float poll = kTutorialPoll;  ///< 0 is every frame.
    /// How far the vehicle's input shows the control worked, should no hook report it.
    float (*input)(const DriverInputs&) = nullptr;
    const char* inputName = "";
};

Routine BusTutorialManager::TutorialSequence() {
    Log::Info("[Tutorial] Starting tutorial sequence");
    co_await Step1_Welcome();
    co_await Step2_Accelerator();
    co_await Step3_Brake();
    co_await Step4_Steering();
    co_await Step5_Gears();
    co_await Step6_AdditionalControls();
    CompleteTutorial();
}

Routine BusTutorialManager::Step1_Welcome() {
    // WriteStepTexts writes no title for step 1, so text left in the label would stay.
    SetTitleText("");
    BeginStep(1);
    HideAllHighlights();
    HideAllHandAnimations();
    co_await WaitForContinue();

    if (startPanel && startPanel->IsActiveSelf()) {
        // The fade runs on its own while the sequence waits for the set time. Without an active
        // start panel both are skipped, and the sound follows the click at once.
        Start(FadeOutStartPanel());
        co_await Seconds(startPanelFadeDuration);
    }
    PlayAtCamera(stepCompleteSound, kStepVolume);
    Device::Get().Vibrate();
}

// Passes on the routine that Teach returns. The Lesson goes by value, so it lives on in that
// routine after this call has returned.
Routine BusTutorialManager::Step2_Accelerator() {
    return Teach({.step = 2,
                  .panel = acceleratorPanel,
                  .controls = {acceleratorControl},
                  .hand = acceleratorHandAnimation,
                  .isDone = &BusTutorialManager::playerPressedAccelerator,
                  .promptId = textIDs.accelerator_action,
                  .prompt = "Hold the accelerator pedal now!",
                  .successId = textIDs.accelerator_success,
                  .detected = "Great! You're accelerating!",
                  .praise = "Perfect!",
                  .poll = 0,
                  .input = [](const DriverInputs& inputs) { return inputs.throttle; },
                  .inputName = "Accelerator"});
}

// The stronger of the two brakes counts: pedal 0 and handbrake 1 give 1.
Routine BusTutorialManager::Step3_Brake() {
    return Teach({.step = 3,
                  .panel = brakePanel,
                  .controls = {brakeControl},
                  .hand = brakeHandAnimation,
                  .isDone = &BusTutorialManager::playerPressedBrake,
                  .promptId = textIDs.brake_action,
                  .prompt = "Tap the brake pedal now!",
                  .successId = textIDs.brake_success,
                  .detected = "Perfect stop!",
                  .praise = "Excellent!",
                  .input = [](const DriverInputs& inputs) { return std::max(inputs.brake, inputs.handbrake); },
                  .inputName = "Brake"});
}

// Steering to one side is negative, so the size alone is compared: a steer of -0.5 counts as 0.5.
Routine BusTutorialManager::Step4_Steering() {
    return Teach({.step = 4,
                  .panel = steeringPanel,
                  .controls = {steeringControl},
                  .hand = steeringHandAnimation,
                  .isDone = &BusTutorialManager::playerSteered,
                  .promptId = textIDs.steering_action,
                  .prompt = "Turn the wheel left or right!",
                  .successId = textIDs.steering_success,
                  .detected = "Smooth steering!",
                  .praise = "Great control!",
                  .input = [](const DriverInputs& inputs) { return std::abs(inputs.steer); },
                  .inputName = "Steering"});
}

// Has no `input`, so OnGearShifted is the one way to finish. It is not told which gear was chosen,
// so R counts as well as D.
Routine BusTutorialManager::Step5_Gears() {
    return Teach({.step = 5,
                  .panel = gearPanel,
                  .controls = {gearRControl, gearDControl},
                  .hand = gearHandAnimation,
                  .isDone = &BusTutorialManager::playerShiftedGear,
                  .promptId = textIDs.gears_action,
                  .prompt = "Tap D (Drive) to shift!",
                  .successId = textIDs.gears_success,
                  .detected = "Nice shift!",
                  .praise = "Pro driver!"});
}

Routine BusTutorialManager::Step6_AdditionalControls() {
    BeginStep(6);
    SetActive(additionalControlsPanel, true);
    OpenControls({hornControl, headlightControl});
    // Teach hid the button in steps 2 to 5. It returns here because this step ends with a click
    // and not with the use of a control.
    SetActive(continueButton, true);
    if (continueButton) continueButton->interactable = true;
    co_await WaitForContinue();

    HideAllHighlights();
    PlayAtCamera(stepCompleteSound, kStepVolume);
    Device::Get().Vibrate();
    SetActive(additionalControlsPanel, false);
}

void BusTutorialManager::BeginStep(int step) {
    // Set first, because both calls below read it.
    currentStep = step;
    UpdateStepCounter();
    WriteStepTexts(false);
}

// An empty entry is allowed: the highlight is skipped, and SetControlInteractable does its own
// null check.
void BusTutorialManager::OpenControls(const std::vector<Ref<SceneObject>>& controls) {
    for (SceneObject* control : controls) {
        if (control) HighlightControl(*control);
        SetControlInteractable(control, true);
    }
}

Routine BusTutorialManager::WaitForContinue() {
    // Cleared before listening, or the click that ended step 1 would end step 6 as well.
    stepCompleted = false;
    if (continueButton) continueButton->Clicked.Add(this, [this] { stepCompleted = true; });
    co_await Until([this] { return stepCompleted; });
    // Drops every listener on the button, not just the one added above, so a handler that other
    // code puts there does not outlast the step.
    if (continueButton) continueButton->Clicked.Clear();
}

Routine BusTutorialManager::Teach(Lesson lesson) {
    BeginStep(lesson.step);
    SetActive(lesson.panel, true);
    OpenControls(lesson.controls);
    SetActive(lesson.hand, true);
    if (lesson.hand) Log::Info("[Tutorial] Showing hand animation: {}", lesson.hand->Name());
    SetActive(continueButton, false);
    // Forgets an action made before this step, which would otherwise finish the lesson before the
    // player had tried it.
    this->*lesson.isDone = false;
    co_await WaitForAction(lesson);

    HideAllHighlights();
    HideAllHandAnimations();
    ShowPositiveFeedback(GetLocalizedText(lesson.successId, lesson.praise));
    PlayAtCamera(stepCompleteSound, kStepVolume);
    Device::Get().Vibrate(kPraiseVibration);
    co_await Seconds(kPraiseTime);
    SetActive(lesson.panel, false);
}

Routine BusTutorialManager::WaitForAction(Lesson lesson) {
    SetTutorialText(GetLocalizedText(lesson.promptId, lesson.prompt));
    // The flag may be raised by a handler between polls or by the input check below, which asks
    // for a value strictly above the threshold. Both ways leave the loop through the flag, so the
    // success line is written once.
    while (!(this->*lesson.isDone)) {
        const DriverInputs* inputs = TryGetOstrelInput();
        if (inputs && lesson.input && lesson.input(*inputs) > kTutorialInputThreshold) {
            this->*lesson.isDone = true;
            Log::Info("[Tutorial] {} detected via Ostrel input fallback", lesson.inputName);
        }
        co_await RealSeconds(lesson.poll);
    }
    SetTutorialText(GetLocalizedText(lesson.successId, lesson.detected));
    co_await RealSeconds(kDetectedLineTime);
}

void BusTutorialManager::CompleteTutorial() {
    Log::Info("[Tutorial] Tutorial complete!");
    for (Label* label : {titleText, stepCounterText, stepCounterNumberText}) SetText(label, "");
    Start(ShowCelebrationEffect());
    if (celebrationParticles) celebrationParticles->Play();
    SetActive(checkmarkIcon, true);
    SetTutorialText(
        GetLocalizedText(textIDs.complete_message, "Tutorial Complete!\n\nYou're ready to pick up passengers!"));
    SetActive(continueButton, false);
    PlayAtCamera(tutorialCompleteSound, 1);
    // Closing runs by itself and begins with a pause of 3 seconds. Completed is therefore raised
    // while the overlay is still up and IsActive() still true; Closed follows once it has gone.
    Start(HideOverlayAndContinue());
    Device::Get().Vibrate(VibrationPattern{0, 100, 100, 100, 100, 200});
    Completed.Raise();
}

}  // namespace busline
