/*
 * Finds what lies under a pixel by walking the shown canvases, and the tree under each, from last
 * to first. The search takes two stages: `TouchTargetAt` picks the foremost graphic that accepts
 * touches, then `PressReceiverAt` climbs from it to the nearest object with handlers. Groups and
 * masks are checked only once a graphic has been hit.
 */
#include "engine/ui/pointer.h"

#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace busline {
namespace {

// The corner test measures from a rectangle shrunk by the radius. With a 100 by 40 rectangle and
// radius 10, a point 48 right and 18 up of the centre gives (8, 8), whose length 11.3 exceeds 10,
// so it misses.
bool Covers(const RectTransform& transform, Vec2 pixel, float cornerRadius = 0) {
    const Rect bounds = transform.ScreenRect();
    if (!bounds.Contains(pixel) || bounds.Size().x <= 0 || bounds.Size().y <= 0) return false;
    const Rect rect = transform.LocalRect();
    const Vec2 half = rect.Size() / 2.0f;
    const float radius = std::min({cornerRadius, half.x, half.y});
    const Vec2 outside = glm::abs(transform.ScreenToLocal(pixel) - rect.Center()) - half + radius;
    return Length(glm::max(outside, 0.0f)) <= radius + 0.01f;
}

/// Whether the groups and masks over a graphic let a touch reach it.
bool LetsThrough(const SceneObject& target, Vec2 pixel) {
    for (const SceneObject* object = &target; object; object = object->Parent()) {
        const auto* group = EnabledOn<CanvasGroup>(*object);
        const auto* mask = EnabledOn<Mask>(*object);
        if (group && !group->blocksRaycasts) return false;
        if (mask && !Covers(mask->Transform(), pixel, mask->cornerRadius)) return false;
    }
    return true;
}

// Children are asked before their parent, and later siblings before earlier ones.
SceneObject* TargetUnder(SceneObject& object, Vec2 pixel) {
    const auto& children = object.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        SceneObject* target = IsShownWithParent(**child) ? TargetUnder(**child, pixel) : nullptr;
        if (target) return target;
    }
    const auto* graphic = EnabledOn<Graphic>(object);
    const bool isHit = graphic && graphic->isTouchTarget && Covers(graphic->Transform(), pixel);
    // A graphic that is hit but blocked gives null, so the search goes on to whatever lies behind
    // it.
    return isHit && LetsThrough(object, pixel) ? &object : nullptr;
}

}  // namespace

SceneObject* TouchTargetAt(Vec2 pixel) {
    const std::vector<Canvas*> canvases = Canvas::Shown();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        SceneObject* target = (*canvas)->receivesTouches ? TargetUnder((*canvas)->Owner(), pixel) : nullptr;
        if (target) return target;
    }
    return nullptr;
}

std::vector<Ref<Component>> PointerHandlersOn(const SceneObject& object) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<PointerHandler*>(component.get())) {
            handlers.emplace_back(component.get());
        }
    }
    return handlers;
}

SceneObject* PressReceiverAt(Vec2 pixel) {
    SceneObject* object = TouchTargetAt(pixel);
    while (object && PointerHandlersOn(*object).empty()) object = object->Parent();
    // When the nearest object with handlers is locked, nobody gets the press; it does not pass to
    // an ancestor further up.
    return object && GroupsAllowInteraction(*object) ? object : nullptr;
}

bool IsOverUi(Vec2 pixel) { return TouchTargetAt(pixel) != nullptr; }

}  // namespace busline
