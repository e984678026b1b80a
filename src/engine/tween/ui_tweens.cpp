/*
 * Supplies the tweens that need interface components. Each finds its component first, then hands
 * `To` a getter and a setter that hold a `Ref` to it.
 */
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"

namespace busline {

Tween Tween::Move(SceneObject* object, Vec2 to, float duration) {
    // Checked here and not left to `Launch`, because the next line already dereferences the
    // object.
    if (!object) return {};
    const Ref<RectTransform> rect = RectOf(*object);
    return To(
        object, to, duration, [rect] { return rect->AnchoredPosition(); },
        [rect](Vec2 position) { rect->SetAnchoredPosition(position); });
}

Tween Tween::Fade(SceneObject* object, float to, float duration) {
    if (!object) return {};
    const Ref<CanvasGroup> group = object->GetOrAdd<CanvasGroup>();
    return To(object, to, duration, [group] { return group->alpha; }, [group](float alpha) { group->alpha = alpha; });
}

Tween Tween::Tint(SceneObject* object, Color to, float duration) {
    const Ref<Graphic> graphic = object ? object->Get<Graphic>() : nullptr;
    // Covers both a null object and one without a graphic. Nothing is added in that case, unlike
    // in `Fade`.
    if (!graphic) return {};
    return To(
        object, to, duration, [graphic] { return graphic->color; }, [graphic](Color color) { graphic->color = color; });
}

}  // namespace busline
