#pragma once

#include <optional>

#include "engine/core/core.h"
#include "engine/ui/ui.h"

namespace busline {

/// Shows one bus at a time, and slides it out along x as the next slides in. The buses may be interface rectangles.
class BusCarouselLinearGO : public Component {
public:
    std::vector<Ref<SceneObject>> buses;  ///< Without a `centerSlot`, it opens on the first that is active.
    Ref<Button> prevButton, nextButton;
    float slideDistance = 900;
    float duration = 0.25f;  ///< Seconds.
    bool useUnscaledTime = true;
    Ref<SceneObject> centerSlot;

    Event<int> OnIndexChanged;

    int CurrentIndex() const { return index; }
    bool IsSliding() const { return sliding.has_value(); }
    void Next() { Slide(1); }
    void Prev() { Slide(-1); }
    /// Ignored while a slide is running.
    void Slide(int dir);
    void SetIndexInstant(int i);

private:
    struct Passage {
        int from, to;
    };

    void OnCreate() override;
    void OnDisable() override { FinishSlide(); }

    int Wrapped(int i) const;
    Vec3 PlaceOf(SceneObject& object) const;
    void Place(SceneObject* bus, float offset = 0) const;
    Routine Travel(float distance);
    void FinishSlide();

    int index = 0;
    std::optional<Passage> sliding;
    bool useRect = false;
    Vec3 center{0};
};

}  // namespace busline
