/*
 * Fits root canvases to the screen and answers what the groups above an object do to it. Each
 * canvas adds itself to the list in `UiSystem` when created, and `Shown` filters and sorts that
 * list.
 */
#include "engine/ui/canvas.h"

#include "engine/device/screen.h"
#include "engine/ui/ui_system.h"

namespace busline {

float Canvas::PixelsPerUnit() {
    // At least one pixel a side, so the scale is never 0. A screen of 2560 by 1080 gives 1.33 and
    // 1; the smaller wins, and the canvas is 2560 units wide.
    const Vec2 scale = Vec2{glm::max(screen->size, 1)} / kReferenceSize;
    return std::min(scale.x, scale.y);
}

std::vector<Canvas*> Canvas::Shown() {
    std::vector<Canvas*> shown;
    for (Canvas* canvas : Engine::Get<UiSystem>().canvases) {
        if (canvas && canvas->IsActiveAndEnabled()) shown.push_back(canvas);
    }
    std::ranges::sort(shown, {}, [](const Canvas* each) { return std::pair(each->sortOrder, each->Owner().Id()); });
    return shown;
}

void Canvas::FitToScreen() {
    const Vec2 pixels{screen->size};
    const SceneObject* parent = Owner().Parent();
    Transform().ImposeSize(pixels / PixelsPerUnit());
    Transform().SetScreenPosition(pixels * Transform().Pivot());
    // Divides out the parent's scale, with a floor that prevents division by zero.
    Owner().SetLocalScale(PixelsPerUnit() / (parent ? std::max(parent->WorldScale().x, 1e-3f) : 1));
}

void Canvas::OnCreate() {
    auto& canvases = Engine::Get<UiSystem>().canvases;
    // Entries of destroyed canvases are dropped here, which is why `Shown` tests for null.
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    canvases.emplace_back(this);
    FitToScreen();
    RebuildLayout(Owner());
}

float GroupAlpha(const SceneObject& object) {
    const CanvasGroup* group = EnabledOn<CanvasGroup>(object);
    // Factors multiply up the tree: 0.5 within 0.5 gives 0.25. A disabled group counts as none.
    return (group ? group->alpha : 1) * (object.Parent() ? GroupAlpha(*object.Parent()) : 1);
}

bool GroupsAllowInteraction(const SceneObject& object) {
    const CanvasGroup* group = EnabledOn<CanvasGroup>(object);
    // One locked group anywhere above is enough, and an inner one cannot unlock it.
    return (!group || group->interactable) && (!object.Parent() || GroupsAllowInteraction(*object.Parent()));
}

}  // namespace busline
