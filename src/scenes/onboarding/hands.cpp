#include "game/bus/controls/control_mode_selector.h"
#include "game/menus/tutorial/bus_tutorial_manager.h"
#include "scenes/onboarding/onboarding_parts.h"

namespace busline::onboarding {
namespace {

using enum TutorialHandAnimator::AnimationType;
using Mode = ControlModeSelector::Mode;

constexpr Vec2 kHandSize{150, 200};
constexpr Vec2 kFingertip{0.39f, 0.95f};  ///< Fractions of the drawing, in which the finger points up.
constexpr float kHandAngle = 205;
constexpr float kFlatterGearHand = 35;  ///< Degrees more than `kHandAngle`.

/// Shown only while the player steers that way.
SceneObject& AddModePage(SceneObject& parent, Mode mode) {
    SceneObject& page = ui::Page(parent, "Mode");
    page.SetActive(kControlMode.Get() == static_cast<int>(mode));
    ControlModeSelector::OnChanged.Add(&page, [&page, mode](Mode chosen) { page.SetActive(chosen == mode); });
    return page;
}

void AddSteeringHands(SceneObject& area) {
    area.SetLocalScale({-1, 1, 1});  // Mirrored, so that the hands come from the middle of the screen.
    AddHand(AddModePage(area, Mode::SteeringWheel), Swipe, {0, 160}).moveDistance = 72;

    SceneObject& buttons = AddModePage(area, Mode::Buttons);
    for (const float side : {-1.0f, 1.0f}) AddHand(buttons, Tap, {side * 104, 40}).moveDistance = side * 16;

    auto phone = ui::Picture(AddModePage(area, Mode::Tilt), "onboarding/tilting", {300, 200});
    phone.At(ui::kCenter, {-16, 336}).Add<TutorialHandAnimator>().animationType = TiltPhone;
}

}  // namespace

ui::Widget<RectTransform> Over(SceneObject& page, SceneObject& control, std::string name) {
    const RectTransform& model = RectOf(control);
    auto rect = ui::Node(page, std::move(name)).Hidden();
    rect->SetAnchors(model.AnchorMin(), model.AnchorMax());
    rect->SetSizeDelta(model.SizeDelta());
    rect->SetAnchoredPosition(model.AnchoredPosition() + (ui::kCenter - model.Pivot()) * model.SizeDelta());
    return rect;
}

TutorialHandAnimator& AddHand(SceneObject& parent, TutorialHandAnimator::AnimationType motion, Vec2 tip) {
    // The animator takes charge of its own object's rotation, so the drawing is turned under it.
    auto hand = ui::Node(parent, "Hand").At(ui::kCenter, tip);
    auto drawing = ui::Picture(hand, "onboarding/hand", kHandSize);
    drawing.Transform().SetPivot(kFingertip);
    drawing.Object().SetLocalEuler({0, 0, kHandAngle});
    auto& animator = hand.Add<TutorialHandAnimator>();
    animator.animationType = motion;
    return animator;
}

void AddStepHands(BusTutorialManager& tutorial, SceneObject& overlay) {
    tutorial.acceleratorHandAnimation = Over(overlay, *tutorial.acceleratorControl, "AcceleratorHand");
    TutorialHandAnimator& holding = AddHand(*tutorial.acceleratorHandAnimation, Hold, {-32, 128});
    holding.moveDistance = 80;
    holding.animationSpeed = 3;

    tutorial.brakeHandAnimation = Over(overlay, *tutorial.brakeControl, "BrakeHand");
    AddHand(*tutorial.brakeHandAnimation, Tap, {-48, 80}).moveDistance = 16;

    tutorial.steeringHandAnimation = Over(overlay, *tutorial.steeringControl, "SteeringHand");
    AddSteeringHands(*tutorial.steeringHandAnimation);

    // The wipers and the horn stand just above D, so this hand comes in flatter, between them and the brake.
    tutorial.gearHandAnimation = Over(overlay, *tutorial.gearDControl, "GearHand");
    tutorial.gearHandAnimation->SetLocalEuler({0, 0, kFlatterGearHand});
    AddHand(*tutorial.gearHandAnimation, Tap, {-17, 61}).moveDistance = 16;
}

}  // namespace busline::onboarding
