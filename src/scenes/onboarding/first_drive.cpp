/*
 * Builds what a new player meets in the world scene before and during the first drive, and the
 * welcome that waits in the menu. AddFirstDrive hangs the panels, the camera intro, the tutorial
 * and the engine hint under one root that stays inactive until the level has loaded. The camera
 * intro links them: it hides the HUD until it has finished, the engine guide holds a reference to
 * it, and the tutorial reports its completion to it. Some pieces sit on the HUD itself, outside
 * that root.
 */
#include "game/menus/onboarding/first_time_player_object_control.h"
#include "game/menus/onboarding/menu_intro_manager.h"
#include "game/menus/tutorial/bus_tutorial_manager.h"
#include "game/shell/boot/scene_binding_events.h"
#include "scenes/menu/menu_panels.h"
#include "scenes/onboarding/onboarding.h"
#include "scenes/onboarding/onboarding_parts.h"
#include "scenes/rewards/menu_rewards.h"

namespace busline {
namespace {

using namespace onboarding;

/// The loading panel still covers the first half second.
constexpr float kOverheadTime = 3;
constexpr float kBarHeight = 152;

/// Bars above and below, as in a film. It also keeps fingers and keys off the controls.
SceneObject& AddTitleCard(SceneObject& canvas) {
    auto card = ui::Modal(canvas, "IntroTitle").Tint(kClear);
    const auto bar = [&](Vec2 edge) {
        auto shape = ui::Shape(card, ui::kNavy).At(edge).Height(kBarHeight);
        // Both anchors take the y of the edge while x runs from 0 to 1, so the bar stretches over
        // the full width and keeps its fixed height.
        shape.Transform().SetAnchors({0, edge.y}, {1, edge.y});
        return shape;
    };
    ui::Heading(bar(ui::kTop), "INTRO_TITLE").Tint(ui::kGold).OneLine().Fill(ui::kGap);
    ui::Title(bar(ui::kBottom), "INTRO_CAPTION").TextSize(40).OneLine().Fill(ui::kGap);
    return card;
}

// Overrides two things it doesn't own, the overhead camera's blend time and the HUD's opacity, and
// gives both back when the intro finishes.
FirstTimeCameraIntro& AddCameraIntro(SceneObject& object, SceneObject& canvas, const Driving& driving) {
    auto& intro = object.Add<FirstTimeCameraIntro>();
    intro.delayBeforeSwitch = kOverheadTime;
    intro.firstTimeUserObject = AddTitleCard(canvas);

    const Ref<VirtualCamera> overhead = driving.cameras.overhead;
    const Ref<CanvasGroup> hud = driving.hud.canvas->Owner().GetOrAdd<CanvasGroup>();
    overhead->blendOutTime = intro.blendDuration;
    // The HUD is hidden through its alpha alone, so its objects stay active. An intro that has
    // already finished by the time the level loads leaves it visible.
    SceneBindingEvents::OnLevelLoaded.Add(&intro, [&intro, hud] { hud->alpha = intro.HasFinished() ? 1 : 0; });
    intro.OnIntroFinished.Add(&intro, [&intro, overhead, hud] {
        SetActive(intro.firstTimeUserObject, false);
        // Drops the override set above, so that later blends out of the overhead camera no longer
        // use the intro's duration.
        overhead->blendOutTime.reset();
        hud->alpha = 1;
    });
    return intro;
}

void AddEngineGuide(FirstTimeCameraIntro& intro, SceneObject& layer, SceneObject& button) {
    // The fill is clear, so just the gold border can show. The negative margin sets the ring 12
    // outside the button, and its group starts at alpha 0.
    auto glow = ui::Shape(button, kClear, {0, 0}, kFullyRound).Named("Pulse").Fill(-12);
    glow->borderWidth = 8;
    glow->borderColor = ui::kGold;
    glow.Add<CanvasGroup>().alpha = 0;

    // The HUD's own prompt and its arrow stand above the button, so this hand comes up from below.
    auto hint = Over(layer, button, "EngineHand").Tagged("Key");
    // Adds to the 205 degrees by which AddHand turns the drawing: 205 + 130 = 335, which is 25
    // short of upright, so the finger points up at the button.
    hint.Object().SetLocalEuler({0, 0, 130});
    AddHand(hint, TutorialHandAnimator::AnimationType::Tap, {-20, 36}).moveDistance = 12;

    auto& guide = intro.Owner().Add<FirstTimeEngineStartGuide>();
    guide.cameraIntro = intro;
    guide.keyObjects = {hint.Object()};
}

}  // namespace

void AddFirstDrive(Scene& scene, const Driving& driving) {
    // Callers needn't check for a new player themselves; for anyone else the scene and the HUD
    // stay untouched.
    if (!IsNewPlayer()) return;

    // It all waits for the map: the intro would otherwise play out behind the loading panel.
    SceneObject& root = scene.Create("First Drive");
    root.SetActive(false);
    SceneBindingEvents::OnLevelLoaded.Add(&root, [&root] { root.SetActive(true); });

    auto canvas = ui::Canvas(root, "First Drive Canvas", kSortOrder);

    auto& panels = root.Add<FirstTimePlayerObjectControl>();
    panels.targetObject = canvas;
    panels.languagePanel = AddLanguagePanel(menus::AddQueuedLayer(canvas, "Language"));
    // The terms panel gets `panels` itself, because its buttons look up both panel fields when
    // clicked. The field for the terms panel is still unset while that panel is being built.
    panels.termsPanel = AddTermsPanel(menus::AddQueuedLayer(canvas, "Terms"), panels);

    SceneObject& guide = root.AddChild("EngineStartGuide");
    guide.SetTag(kEngineStartGuideTag);
    FirstTimeCameraIntro& intro = AddCameraIntro(guide, canvas, driving);

    auto& tutorial = root.AddChild("Tutorial").Add<BusTutorialManager>();
    // This also adds components to the HUD's own controls, not just screens to the layer.
    AddTutorial(tutorial, menus::AddQueuedLayer(canvas, "Lessons"), driving.hud);
    tutorial.Completed.Add(&intro, &FirstTimeCameraIntro::OnLevelComplete);

    // Needs the intro from above: the guide is added to the same object and keeps a reference to
    // it.
    AddEngineGuide(intro, menus::AddQueuedLayer(canvas, "Engine Hint"), *driving.hud.engine);
}

void AddMenuIntro(Menu& menu) {
    menu.scene.Create("MenuIntroManager").Add<MenuIntroManager>().firstTimeMissionUI = AddWelcomeGifts(menu);
}

}  // namespace busline
