/*
 * Moves a person in a straight line to a target, frame by frame, and on arrival can hand them back
 * to the pool that is their parent. Stroller drives the same walker back and forth between two
 * points, waiting on HasReached() before each turn.
 */
#include "game/missions/crowds/pedestrian_walker.h"

#include "engine/physics/rigid_body.h"
#include "game/missions/crowds/city_people_manager.h"
#include "game/missions/nearest.h"

namespace busline {
namespace {

constexpr float kArrivalDistance = 0.1f;

}  // namespace

// Pooled people are enabled again and again, so the state of the last walk is cleared here and not
// just once in OnStart().
void PedestrianWalker::OnEnable() {
    reached = isWalking = false;
    if (!anim) anim = Owner().Get<PersonAnimator>();
    if (anim) anim->SetFlag(kWalkingFlag, false);
}

void PedestrianWalker::OnStart() {
    // OnFrame() sets the position itself, so physics must not move the body as well.
    if (auto* body = Owner().Get<RigidBody>()) body->SetKinematic(true);
}

void PedestrianWalker::StartWalking(SceneObject* target) {
    targetPoint = target;
    SetWalking(true);
}

void PedestrianWalker::SetWalking(bool walking) {
    isWalking = walking;
    reached = !walking;
    if (!anim) return;
    anim->SetFlag(kWalkingFlag, walking);
    anim->SetFlag(kArrivedFlag, !walking);
}

void PedestrianWalker::OnFrame() {
    if (!isWalking || !targetPoint) return;
    SceneObject& person = Owner();
    const Vec3 goal = targetPoint->Position();
    person.SetPosition(MoveTowards(person.Position(), goal, speed * Time::Delta()));
    // Height is dropped to keep the person upright on slopes. Straight above or below the goal no
    // direction is left, and the old rotation stays.
    if (const Vec3 ahead = Normalized(Flat(goal - person.Position())); ahead != Vec3{0})
        person.SetRotation(LookRotation(ahead));
    if (Distance(person.Position(), goal) >= kArrivalDistance) return;
    SetWalking(false);
    // This comes last because it may switch off or destroy the person.
    if (destroyOnReach) ReturnToPool();
}

void PedestrianWalker::ReturnToPool() {
    auto* pool = Owner().Parent() ? Owner().Parent()->Get<PeoplePoolManager>() : nullptr;
    pool ? pool->ReturnToPool(&Owner()) : Destroy(&Owner());
}

Routine Stroller::Stroll() {
    Ref<SceneObject> from = NearestTo(Owner().Position(), FindAllWithTag(kCitySpawnTag), kArrivalDistance);
    if (!from || from->Children().empty()) co_return;
    for (Ref<SceneObject> to = from->Children().front();; std::swap(from, to)) {
        co_await Seconds(Random().Range(0, longestPause));
        walker->StartWalking(to);
        // StartWalking() has cleared the reached flag, so this waits for the new leg and does not
        // pass on the arrival of the one before.
        co_await Until([this] { return walker->HasReached(); });
    }
}

}  // namespace busline
