/*
 * Turns button presses and movements of the vehicle's inputs into calls on the tutorial manager.
 * The hooks act on pointer events, while the detectors read the vehicle's inputs in each frame;
 * both routes end in `ActionLatch::Report`, which lets an action through once until the latch is
 * reset. The instances of a hook class share one static latch, whereas each detector owns its own,
 * so the manager can hear of the same action from several sources. The manager is looked up in
 * `OnStart`, and without it nothing is reported.
 */
#include "game/menus/tutorial/tutorial_hooks.h"

#include "game/menus/tutorial/bus_tutorial_manager.h"
#include "game/menus/tutorial/tutorial_polling.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/controls/dashboard_button.h"
#include "kits/vehicle/driver_inputs.h"
#include "kits/vehicle/gearbox.h"

namespace busline {
namespace {

using enum TutorialAction;

/// Gives the names of the actions that were news to the latch.
std::vector<const char*> ReportInputs(const DriverInputs& inputs, ActionLatch& latch, BusTutorialManager& tutorial) {
    std::vector<const char*> names;
    const auto watch = [&](float input, TutorialAction action, const char* name) {
        // The threshold is tested first because `Report` uses up the action: a throttle of 0.05
        // must not set the latch, so that a later 0.3 still counts.
        if (input > kTutorialInputThreshold && latch.Report(tutorial, action)) names.push_back(name);
    };
    watch(inputs.throttle, Accelerator, "Accelerator");
    watch(inputs.brake, Brake, "Brake");
    // Steering is signed, so its magnitude is compared: -0.4 counts just as 0.4 does.
    watch(std::abs(inputs.steer), Steering, "Steering");
    return names;
}

}  // namespace

bool ActionLatch::Report(BusTutorialManager& tutorial, TutorialAction action) {
    const auto index = static_cast<size_t>(action);
    if (reported[index]) return false;
    // Set before the manager is called, so that a report of the same action made during that call
    // returns false.
    reported.set(index);
    switch (action) {
        case Accelerator: tutorial.OnAcceleratorPressed(); break;
        case Brake: tutorial.OnBrakePressed(); break;
        case Steering: tutorial.OnSteered(); break;
        case Gear: tutorial.OnGearShifted(); break;
    }
    return true;
}

void Ostrel_DashboardButton_TutorialHook::OnStart() {
    tutorialManager = FindFirst<BusTutorialManager>(Inactive::Include);
    dashboardButton = Owner().Get<DashboardButton>();
    if (tutorialManager) return;
    Log::Warning("[DashboardTutorialHook] No BusTutorialManager found. Button: {}",
                 dashboardButton ? dashboardButton->TypeName() : "");
}

// A press and the click that follows it both lead here; the latch drops the second.
void Ostrel_DashboardButton_TutorialHook::NotifyTutorialOnce() const {
    // Indexed by the value of `TutorialAction`, so the order must match that enum.
    constexpr std::array kLines{"Accelerator pressed", "Brake pressed", "Steering input", "Gear button pressed"};
    if (!tutorialManager || !dashboardButton) return;
    // `NotifyType` lists the same four actions behind `Auto`, hence the 1 taken off:
    // `NotifyType::Brake` is 2 and becomes `TutorialAction::Brake`, which is 1. Both enums must
    // keep the same order.
    const TutorialAction action =
        notifyType == NotifyType::Auto ? InferType() : static_cast<TutorialAction>(static_cast<int>(notifyType) - 1);
    if (!notified->Report(*tutorialManager, action)) return;
    Log::Info("[DashboardTutorialHook] {}: {}", kLines[static_cast<size_t>(action)], dashboardButton->TypeName());
}

// The first match wins, so the order decides names that fit twice: an object called "Brake Left"
// gives `Brake`, since steering is tried later. A button that matches nothing counts as `Gear`.
TutorialAction Ostrel_DashboardButton_TutorialHook::InferType() const {
    const auto mentions = [this](const std::vector<std::string>& inType, const std::vector<std::string>& inName) {
        return ContainsAnyIgnoreCase(dashboardButton->TypeName(), inType) ||
               ContainsAnyIgnoreCase(Owner().Name(), inName);
    };
    if (dashboardButton->IsGearButton()) return Gear;
    if (mentions({"brake"}, {"brake"})) return Brake;
    if (mentions({"throttle", "acceler"}, {"accel", "throttle", "gas"})) return Accelerator;
    return mentions({"steer"}, {"steer", "left", "right"}) ? Steering : Gear;
}

void SimpleTutorialButtonHook::OnStart() { tutorialManager = FindFirst<BusTutorialManager>(Inactive::Include); }

void SimpleTutorialButtonHook::OnPointerDown(const PointerEvent&) {
    if (tutorialManager) notified->Report(*tutorialManager, inputType);
}

void Ostrel_MobileInputMonitor::OnStart() {
    tutorialManager = FindFirst<BusTutorialManager>(Inactive::Include);
    if (!tutorialManager) Log::Warning("[OstrelMobileInputMonitor] No BusTutorialManager found");
}

void Ostrel_MobileInputMonitor::OnFrame() {
    if (!tutorialManager) return;
    if (!activeVehicle) activeVehicle = FindFirst<CarController>();
    if (!activeVehicle || !activeVehicle->Inputs()) return;
    for (const char* name : ReportInputs(*activeVehicle->Inputs(), detected, *tutorialManager)) {
        Log::Info("[OstrelMobileInput] {} detected", name);
    }
}

// The vehicle and its inputs are cleared together, because `OnFrame` fetches the inputs only at
// the moment it finds a vehicle.
void AutoOstrelTutorialDetector::ResetAll() {
    detected.Reset();
    activeVehicle = nullptr;
    inputManager = nullptr;
}

void AutoOstrelTutorialDetector::OnStart() { tutorialManager = FindFirst<BusTutorialManager>(Inactive::Include); }

void AutoOstrelTutorialDetector::OnFrame() {
    if (!tutorialManager) return;
    if (!activeVehicle) {
        activeVehicle = FindFirst<CarController>();
        inputManager = activeVehicle ? activeVehicle->Inputs() : nullptr;
    }
    if (!inputManager) return;
    for (const char* name : ReportInputs(*inputManager, detected, *tutorialManager)) Log::Info("[AutoOstrel] {}", name);
    // `activeVehicle` is set by this point, because without a vehicle `inputManager` is null and
    // the method has returned.
    const Gearbox* gearbox = activeVehicle->GetGearbox();
    // `Report` comes last, so that gear 0 does not use up the action.
    if (gearbox && gearbox->CurrentGear() != 0 && detected.Report(*tutorialManager, Gear)) {
        Log::Info("[AutoOstrel] Gear shifted");
    }
}

}  // namespace busline
