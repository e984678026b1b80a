/*
 * Tells subclasses whether their parts go unseen, judged by one mesh renderer.
 */
#include "engine/render/animator.h"

#include "engine/render/mesh_renderer.h"

namespace busline {

bool Animator::IsCulled() const {
    if (culling == Culling::AlwaysAnimate) return false;
    const auto* body = Owner().GetInChildren<MeshRenderer>();
    // Having no renderer counts as culled.
    return !body || !body->IsVisible();
}

}  // namespace busline
