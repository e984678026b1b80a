#pragma once

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/menus/onboarding/first_time_camera_intro.h"
#include "game/menus/onboarding/first_time_engine_start_guide.h"
#include "game/menus/tutorial/tutorial_text_translations.h"

namespace busline {

/// Teaches a new player the driving controls in six steps, unlocking each as its turn comes. It begins once the camera
/// intro is over and the engine runs, and saves nothing. Any of its references may be empty.
class BusTutorialManager : public Component {
public:
    Ref<FirstTimeCameraIntro> cameraIntro;  ///< This and the guide are searched for when empty.
    Ref<FirstTimeEngineStartGuide> engineStartGuide;

    Ref<SceneObject> tutorialOverlayPanel;
    Ref<CanvasGroup> overlayCanvasGroup;
    Ref<SceneObject> startPanel;
    Ref<CanvasGroup> startPanelCanvasGroup;
    Ref<Label> tutorialText, titleText, stepCounterText, stepCounterNumberText, continueButtonText;
    Ref<Button> continueButton;
    Ref<SceneObject> acceleratorControl, brakeControl, steeringControl, gearRControl, gearDControl, hornControl,
        headlightControl;
    Ref<SceneObject> acceleratorPanel, brakePanel, steeringPanel, gearPanel, additionalControlsPanel;
    Ref<SceneObject> acceleratorHandAnimation, brakeHandAnimation, steeringHandAnimation, gearHandAnimation;
    Ref<SceneObject> tapHandAnimation, holdHandAnimation, swipeHandAnimation;  ///< Only ever hidden.
    Ref<SceneObject> positiveFeedbackText;
    ClipPtr stepCompleteSound, tutorialCompleteSound;
    Ref<ParticleSystem> celebrationParticles;
    Ref<SceneObject> checkmarkIcon;
    Ref<SceneObject> celebrationEffectsParent;
    std::vector<Ref<SceneObject>> celebrationImages;
    TutorialTextTranslations textIDs;

    float findTimeout = 10;  ///< Seconds that the search for the camera intro lasts.
    float retryInterval = 2;
    bool startWithoutComponents = true;
    bool skipIfCompleted = true;
    bool allowGameUIBehindOverlay = true;
    int totalSteps = 6;
    float outlineWidth = 5;  ///< At the top of its pulse.
    Color outlineColor = Hex(0xFFEB04);
    float startPanelFadeDuration = 0.5f;
    float celebrationDuration = 2;      ///< Seconds after the last burst.
    bool useBuiltInCelebration = true;  ///< Fireworks of plain squares when there are no `celebrationImages`.
    bool useLocalization = true;

    /// The last step is done and the celebration begins.
    Event<> Completed;
    /// The overlay has gone.
    Event<> Closed;

    /// For a returning player.
    bool IsSkipped() const;
    bool IsActive() const { return tutorialActive; }
    /// Skipped, or played to its end.
    bool IsOver() const { return IsSkipped() || (currentStep > 0 && !tutorialActive); }
    /// 0 before the first.
    int CurrentStep() const { return currentStep; }

    void StartTutorial();
    /// An action counts only while its own step waits for it.
    void OnAcceleratorPressed();
    void OnBrakePressed();
    void OnSteered();
    void OnGearShifted();

    static void SetControlInteractable(SceneObject* control, bool enabled);
    void SetAllTutorialControlsInteractable(bool enabled) const;
    std::string GetLocalizedText(const std::string& id, std::string_view fallback) const;

private:
    struct Lesson;

    // Getting started: bus_tutorial_manager.cpp.
    void OnCreate() override { SetAllTutorialControlsInteractable(IsSkipped()); }
    void OnStart() override;
    Routine AutoFindComponents();
    Routine StartWithoutIntro();
    void OnCameraIntroFinished();
    Routine WaitForEngineStartThenBeginTutorial();
    std::array<SceneObject*, 7> Controls() const;

    // The steps: bus_tutorial_steps.cpp.
    Routine TutorialSequence();
    Routine Step1_Welcome();
    Routine Step2_Accelerator();
    Routine Step3_Brake();
    Routine Step4_Steering();
    Routine Step5_Gears();
    Routine Step6_AdditionalControls();
    void BeginStep(int step);
    void OpenControls(const std::vector<Ref<SceneObject>>& controls);
    Routine Teach(Lesson lesson);
    Routine WaitForAction(Lesson lesson);
    Routine WaitForContinue();
    void CompleteTutorial();

    // The words: bus_tutorial_labels.cpp.
    void SetTutorialText(std::string text) const;
    void SetTitleText(std::string text) const;
    void SetContinueButtonText(std::string text) const;
    void UpdateStepCounter() const;
    std::string OtherControlsText(bool isRefresh) const;
    void WriteStepTexts(bool isRefresh) const;
    void OnLanguageChanged() const;

    // The overlay: bus_tutorial_overlay.cpp.
    void ConfigureOverlayRaycasts();
    bool IsPartOfTutorialControl(const SceneObject& object) const;
    void ShowTutorialUI();
    Routine FadeOutStartPanel();
    void HighlightControl(SceneObject& control);
    void HideAllHighlights() const;
    void HideAllHandAnimations() const;
    void ShowPositiveFeedback(std::string message);
    Routine HideOverlayAndContinue();

    // The celebration: bus_tutorial_celebration.cpp.
    Routine ShowCelebrationEffect();
    void CreateBurstAt(Vec2 centerPosition, Color burstColor);
    Routine ShowFireworkBurst();

    int currentStep = 0;
    bool tutorialActive = false;
    bool stepCompleted = false;
    bool playerPressedAccelerator = false;
    bool playerPressedBrake = false;
    bool playerSteered = false;
    bool playerShiftedGear = false;
    bool overlayRaycastsConfigured = false;
};

}  // namespace busline
