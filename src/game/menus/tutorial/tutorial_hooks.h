#pragma once

#include <bitset>

#include "engine/core/core.h"
#include "engine/ui/pointer.h"

// The ways in which the tutorial hears that a control has been used: two hooks for controls, and two detectors that
// watch the vehicle. Each finds the tutorial when it starts.

namespace busline {

class BusTutorialManager;
class CarController;
class DashboardButton;
class DriverInputs;

enum class TutorialAction { Accelerator, Brake, Steering, Gear };

/// Passes each kind of action on to the tutorial once.
class ActionLatch {
public:
    /// False when that action has been reported already.
    bool Report(BusTutorialManager& tutorial, TutorialAction action);
    void Reset() { reported.reset(); }

private:
    std::bitset<4> reported;
};

/// Reports a press of the `DashboardButton` on its object.
class Ostrel_DashboardButton_TutorialHook : public Component, public PointerHandler {
public:
    /// `Auto` goes by the button's type and its object's name.
    enum class NotifyType { Auto, Accelerator, Brake, Steering, Gear };

    NotifyType notifyType = NotifyType::Auto;

    static void ResetNotifications() { notified->Reset(); }

private:
    void OnStart() override;
    void OnPointerDown(const PointerEvent&) override { NotifyTutorialOnce(); }
    void OnPointerClick(const PointerEvent&) override { NotifyTutorialOnce(); }
    void NotifyTutorialOnce() const;
    TutorialAction InferType() const;

    static inline Static<ActionLatch> notified;
    Ref<BusTutorialManager> tutorialManager;
    Ref<DashboardButton> dashboardButton;
};

/// Reports a press of any control.
class SimpleTutorialButtonHook : public Component, public PointerHandler {
public:
    using InputType = TutorialAction;

    InputType inputType = InputType::Accelerator;

    static void ResetAll() { notified->Reset(); }

private:
    void OnStart() override;
    void OnPointerDown(const PointerEvent&) override;

    static inline Static<ActionLatch> notified;
    Ref<BusTutorialManager> tutorialManager;
};

/// Reports the first use of the pedals and the steering, by whatever means.
class Ostrel_MobileInputMonitor : public Component {
public:
    void ResetDetection() { detected.Reset(); }

private:
    void OnStart() override;
    void OnFrame() override;

    ActionLatch detected;
    Ref<BusTutorialManager> tutorialManager;
    Ref<CarController> activeVehicle;
};

/// The same, and also the gearbox's first move out of first gear.
class AutoOstrelTutorialDetector : public Component {
public:
    void ResetAll();

private:
    void OnStart() override;
    void OnFrame() override;

    ActionLatch detected;
    Ref<BusTutorialManager> tutorialManager;
    Ref<CarController> activeVehicle;
    Ref<DriverInputs> inputManager;
};

}  // namespace busline
