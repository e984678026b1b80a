#pragma once

#include "game/missions/passengers/person_animator.h"

namespace busline {

/// Walks a person straight to a point.
class PedestrianWalker : public Component {
public:
    Ref<SceneObject> targetPoint;
    float speed = 1.5f;
    bool destroyOnReach = false;
    Ref<PersonAnimator> anim;  ///< The person's own when empty.

    bool HasReached() const { return reached; }
    void StartWalking(SceneObject* target);
    /// Someone who came from no pool is destroyed.
    void ReturnToPool();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void SetWalking(bool walking);

    bool reached = false;
    bool isWalking = false;
};

/// Has a person of the town stroll between the spawn point that they were put on and its first child.
class Stroller : public Component {
public:
    Ref<PedestrianWalker> walker;
    float longestPause = 4;

private:
    void OnEnable() override { Start(Stroll()); }
    Routine Stroll();
};

}  // namespace busline
