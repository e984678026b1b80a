#pragma once

#include "game/menus/tutorial/tutorial_hints.h"
#include "scenes/driving/hud.h"
#include "scenes/widgets/widgets.h"

namespace busline {

class BusTutorialManager;
class FirstTimePlayerObjectControl;

}  // namespace busline

/// The builders of the first drive's screens, and what they share.
namespace busline::onboarding {

/// Over the HUD and a map's notices, under the pause panel.
inline constexpr int kSortOrder = 30;

/// A hidden rectangle of `page` that lies just over a control of the HUD.
ui::Widget<RectTransform> Over(SceneObject& page, SceneObject& control, std::string name);
/// A drawn hand that reaches down to `tip`, which counts from the centre of `parent`.
TutorialHandAnimator& AddHand(SceneObject& parent, TutorialHandAnimator::AnimationType motion, Vec2 tip);

/// Each gives its hidden panel, as a child of `layer`.
SceneObject& AddLanguagePanel(SceneObject& layer);
SceneObject& AddTermsPanel(SceneObject& layer, FirstTimePlayerObjectControl& panels);

void AddTutorial(BusTutorialManager& tutorial, SceneObject& layer, const DrivingHud& hud);
/// The explanation of each step, as rows of the tutorial's card.
void AddStepPanels(BusTutorialManager& tutorial, SceneObject& card);
void AddStepHands(BusTutorialManager& tutorial, SceneObject& overlay);

}  // namespace busline::onboarding
