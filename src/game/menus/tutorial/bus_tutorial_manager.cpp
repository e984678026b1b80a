/*
 * Decides whether and when the driving lessons begin, and locks and unlocks the controls they
 * teach. For a new player OnStart hides the lesson parts and searches for the camera intro; the
 * end of that intro leads to a wait for the engine, and then to StartTutorial. If the search runs
 * out, a failsafe may start the lessons without either wait. StartTutorial resets the shared
 * flags, locks the controls and launches the step sequence, which then watches the flags that the
 * input handlers set.
 */
#include "game/menus/tutorial/bus_tutorial_manager.h"

#include "game/menus/onboarding/first_run.h"
#include "game/menus/tutorial/tutorial_hooks.h"
#include "game/menus/tutorial/tutorial_polling.h"
#include "game/shell/localization.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/scene_manager.h"
#include "kits/vehicle/vehicle_engine.h"

namespace busline {
namespace {

// In seconds. It takes the place of the camera and engine waits, which the failsafe path leaves
// out.
constexpr float kFailsafeDelay = 2;
constexpr float kPauseAfterEngineStart = 1;

// Keeps a reference that is already set. Otherwise the tagged object is tried first, and the whole
// scene only if that object is missing or lacks the component.
template <class T>
void FindGuideComponent(Ref<T>& component, const char* name) {
    if (component) return;
    const SceneObject* tagged = FindWithTag(kEngineStartGuideTag);
    component = tagged ? tagged->Get<T>() : nullptr;
    if (component) return Log::Info("[Tutorial] ✓ Found {} via tag!", name);
    component = FindFirst<T>();
    if (component) Log::Info("[Tutorial] ✓ Found {} via scene search!", name);
}

void ReportMissing(const char* name) {
    Log::Warning("[Tutorial] ⚠ {} not found after timeout!", name);
    Log::Warning("[Tutorial] Tag the object that carries {} '{}'.", name, kEngineStartGuideTag);
}

// No vehicle or no engine yet counts as not running, so the caller goes on waiting until both
// exist.
bool IsEngineRunning() {
    const CarController* car = VehicleSceneManager::ActivePlayerVehicle();
    return car && car->GetEngine() && car->GetEngine()->isRunning;
}

}  // namespace

// With `skipIfCompleted` off, a returning player gets the lessons too.
bool BusTutorialManager::IsSkipped() const { return skipIfCompleted && kFirstRunDone.Get() == 1; }

void BusTutorialManager::OnStart() {
    SetActive(tutorialOverlayPanel, false);
    SetActive(startPanel, false);
    // Returns before the subscription and the search, so a returning player gets free controls and
    // no lesson is set in motion from here.
    if (IsSkipped()) {
        Log::Info("[Tutorial] User has completed tutorial before. Skipping.");
        return SetAllTutorialControlsInteractable(true);
    }

    if (useLocalization) LocalizationManager::LanguageChanged.Add(this, &BusTutorialManager::OnLanguageChanged);
    textIDs.Validate();
    if (startPanel && !startPanelCanvasGroup) startPanelCanvasGroup = startPanel->Get<CanvasGroup>();
    for (SceneObject* part :
         {positiveFeedbackText, acceleratorPanel, brakePanel, steeringPanel, gearPanel, additionalControlsPanel}) {
        SetActive(part, false);
    }
    Start(AutoFindComponents());
}

Routine BusTutorialManager::AutoFindComponents() {
    Log::Info("[Tutorial] Starting auto-find for required components...");
    int attempts = 0;
    const auto findAll = [this, &attempts] {
        Log::Info("[Tutorial] Auto-find attempt #{}...", ++attempts);
        FindGuideComponent(cameraIntro, "FirstTimeCameraIntro");
        FindGuideComponent(engineStartGuide, "FirstTimeEngineStartGuide");
        // Success hangs on the camera intro alone. The guide is looked for in the same attempts,
        // but a missing guide neither prolongs the search nor holds up the start.
        return static_cast<bool>(cameraIntro);
    };
    if (!co_await KeepTrying(findAll, {.interval = retryInterval, .timeout = findTimeout})) {
        co_return co_await StartWithoutIntro();
    }
    Log::Info("[Tutorial] ✓ All required components found!");
    cameraIntro->WhenFinished(this, &BusTutorialManager::OnCameraIntroFinished);
    Log::Info("[Tutorial] ✓ Subscribed to camera intro event");
}

Routine BusTutorialManager::StartWithoutIntro() {
    if (!cameraIntro) ReportMissing("FirstTimeCameraIntro");
    if (!engineStartGuide) ReportMissing("FirstTimeEngineStartGuide");
    if (!startWithoutComponents) {
        co_return Log::Error("[Tutorial] Cannot start tutorial - required components not found and failsafe disabled");
    }
    Log::Info("[Tutorial] Starting tutorial without components (failsafe mode)");
    co_await Seconds(kFailsafeDelay);
    StartTutorial();
}

void BusTutorialManager::OnCameraIntroFinished() {
    Log::Info("[Tutorial] Camera intro finished. Waiting for engine start...");
    Start(WaitForEngineStartThenBeginTutorial());
}

// No time-out: the lessons begin with the accelerator, which would be praised while the bus stood still, and the
// engine's own hint would stay over them. The guide pulses the engine button for as long as it takes.
Routine BusTutorialManager::WaitForEngineStartThenBeginTutorial() {
    while (!IsEngineRunning()) co_await RealSeconds(kTutorialPoll);
    Log::Info("[Tutorial] Engine started! Beginning tutorial...");
    co_await Seconds(kPauseAfterEngineStart);
    StartTutorial();
}

void BusTutorialManager::StartTutorial() {
    // A second call while the lessons run stops here, before it could reset flags that a step is
    // waiting on.
    if (std::exchange(tutorialActive, true)) return;
    stepCompleted = playerPressedAccelerator = playerPressedBrake = playerSteered = playerShiftedGear = false;
    Ostrel_DashboardButton_TutorialHook::ResetNotifications();
    SimpleTutorialButtonHook::ResetAll();
    if (continueButton) continueButton->Clicked.Clear();
    SetActive(continueButton, true);
    // All seven controls are locked now, and steps 2 to 6 open 1, 1, 1, 2 and 2 of them.
    // CompleteTutorial unlocks nothing, so a control added to Controls() also needs a step that
    // opens it.
    SetAllTutorialControlsInteractable(false);
    if (allowGameUIBehindOverlay) ConfigureOverlayRaycasts();
    ShowTutorialUI();
    Start(TutorialSequence());
}

// Raises a flag and no more. Teach clears that flag as its step opens, so a press made earlier
// does not count; the three handlers below work the same way.
void BusTutorialManager::OnAcceleratorPressed() {
    playerPressedAccelerator = true;
    Log::Info("[Tutorial] Accelerator pressed detected");
}

void BusTutorialManager::OnBrakePressed() {
    playerPressedBrake = true;
    Log::Info("[Tutorial] Brake pressed detected");
}

void BusTutorialManager::OnSteered() {
    playerSteered = true;
    Log::Info("[Tutorial] Steering detected");
}

void BusTutorialManager::OnGearShifted() {
    playerShiftedGear = true;
    Log::Info("[Tutorial] Gear shift detected");
}

std::array<SceneObject*, 7> BusTutorialManager::Controls() const {
    return {acceleratorControl, brakeControl, steeringControl, gearRControl,
            gearDControl,       hornControl,  headlightControl};
}

void BusTutorialManager::SetControlInteractable(SceneObject* control, bool enabled) {
    if (!control) return;
    // DimWhileLocked reads `interactable` to fade its group, so where it watches this one the look
    // follows the lock.
    if (auto* group = control->Get<CanvasGroup>()) group->interactable = group->blocksRaycasts = enabled;
    // Inactive children are included so that a part shown later already has the right touch state.
    for (Graphic* graphic : control->GetAllInChildren<Graphic>(Inactive::Include)) graphic->isTouchTarget = enabled;
}

void BusTutorialManager::SetAllTutorialControlsInteractable(bool enabled) const {
    for (SceneObject* control : Controls()) SetControlInteractable(control, enabled);
}

}  // namespace busline
