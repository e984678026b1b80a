/*
 * Holds the waiting objects inactive from creation if an unfinished tutorial is found, and
 * releases them when it closes. On completion the bus is measured against this object's own
 * position and heading.
 */
#include "game/menus/onboarding/practice_ground.h"

#include "game/bus/player_bus.h"
#include "game/menus/tutorial/bus_tutorial_manager.h"
#include "game/missions/career/mission_manager.h"
#include "game/shell/placement/player_scene_binder.h"

namespace busline {

void PracticeGround::OnCreate() {
    auto* tutorial = FindFirst<BusTutorialManager>(Inactive::Include);
    if (!tutorial || tutorial->IsOver()) return;
    waiting.emplace_back(FindWithTag(kMissionManagerTag));
    SetWaiting(true);
    tutorial->Completed.Add(this, &PracticeGround::FetchStrayBus);
    tutorial->Closed.Add(this, [this] { SetWaiting(false); });
}

void PracticeGround::SetWaiting(bool isWaiting) const {
    for (SceneObject* object : waiting) SetActive(object, !isWaiting);
}

void PracticeGround::FetchStrayBus() const {
    auto* binder = FindOnPlayerBus<PlayerSceneBinder>();
    if (!binder) return;
    const SceneObject& bus = binder->Owner();
    const Vec3 offset = Owner().InverseTransformPoint(bus.Position());
    // The offset is in this object's axes, x sideways and z along its heading. With a reach of {2,
    // 18}, x 1.5 and z -17 is near, but x 2.5 is not.
    const bool isNear = std::abs(offset.x) <= reach.x && std::abs(offset.z) <= reach.y;
    if (!isNear || Angle(bus.Rotation(), Owner().Rotation()) > maxTurn) binder->BindToScene(Owner().GetScene());
}

}  // namespace busline
