/*
 * Watches the mission's state until boarding at the start gives way to driving, then starts the
 * trigger's passenger scene and switches itself off. `CardAnimator` answers the "Play" request by
 * popping in its card.
 */
#include "game/menus/onboarding/first_pickup.h"

#include "game/bus/controls/shown_with_hud.h"
#include "game/effects/motion.h"
#include "game/menus/onboarding/first_run.h"
#include "game/missions/career/mission_manager.h"

namespace busline {
namespace {

constexpr fx::PopIn kCardPop{.scale = {{1, 0.45f, Ease::OutBack}}, .fadeTime = 0.25f};

}  // namespace

void FirstPickupCue::OnFrame() {
    if (!trigger || !IsNewPlayer()) return;
    if (!mission) mission = FindByTagOrType<MissionManager>(kMissionManagerTag);
    if (!mission) return;

    const bool isBoarding = mission->State() == MissionManager::MissionState::BoardingAtStart;
    // The exchange returns the last frame's value, so only a direct step from boarding to driving
    // counts.
    if (std::exchange(wasBoarding, isBoarding) && mission->State() == MissionManager::MissionState::DrivingToEnd) {
        if (!trigger->playerController) trigger->playerController = FindWithTag(kHudTag);
        trigger->Start(trigger->PlayAfterMission());
        SetEnabled(false);
    }
}

void CardAnimator::SetTrigger(std::string_view name) {
    if (name == "Play") Play(kCardPop, card);
}

}  // namespace busline
