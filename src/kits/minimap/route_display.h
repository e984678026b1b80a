#pragma once

#include "engine/core/scene_object.h"

namespace busline {

/// The way from one object to another, for a minimap to show.
class RouteDisplay : public Component {
public:
    Ref<SceneObject> startingPoint;
    Ref<SceneObject> destinationPoint;

    bool IsShowingRoute() const { return isShowingRoute; }
    void ShowRoute() { isShowingRoute = true; }
    void HideRoute() { isShowingRoute = false; }

private:
    bool isShowingRoute = false;
};

}  // namespace busline
