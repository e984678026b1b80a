#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/core/scene_object.h"

namespace busline {

class MapPin;
class MapView;
class UILineRenderer;

/// Shows the way from one object to another on a map. Without a view it only keeps its state.
class RouteDisplay : public Component {
public:
    Ref<SceneObject> startingPoint;
    Ref<SceneObject> destinationPoint;

    Ref<MapView> view;
    Ref<UILineRenderer> line;
    Ref<MapPin> destinationPin;
    /// The way that is left from the starting point. There is no line while it is empty.
    std::function<std::span<const Vec3>()> wayAhead;

    bool IsShowingRoute() const { return isShowingRoute; }
    void ShowRoute() { isShowingRoute = true; }
    void HideRoute() { isShowingRoute = false; }
    /// Metres along the way; nothing while none is shown or planned.
    std::optional<float> DistanceLeft() const;

private:
    void OnFrame() override;

    bool isShowingRoute = false;
};

}  // namespace busline
