/*
 * Keeps a route's line and destination pin on the map, converting the points again on each frame
 * in which the route is shown, because a moving map shifts even fixed places.
 */
#include "kits/minimap/route_display.h"

#include "kits/minimap/map_view.h"
#include "kits/minimap/ui_line_renderer.h"

namespace busline {

std::optional<float> RouteDisplay::DistanceLeft() const {
    if (!isShowingRoute || !startingPoint || !wayAhead || wayAhead().empty()) return std::nullopt;
    float distance = 0;
    Vec3 last = startingPoint->Position();
    // `std::exchange` yields the previous point while storing this one. From 0, points at 3 and 7
    // metres add 3 + 4 = 7.
    for (const Vec3 point : wayAhead()) distance += Distance(std::exchange(last, point), point);
    return distance;
}

void RouteDisplay::OnFrame() {
    if (!view || !view->IsActiveAndEnabled()) return;
    const bool isShown = isShowingRoute && startingPoint && destinationPoint;
    SetActive(destinationPin, isShown);
    SetActive(line, isShown);
    if (!isShown) return;

    destinationPin->target = destinationPoint;
    std::vector<Vec2> points{view->WorldToView(startingPoint->Position())};
    for (const Vec3 point : wayAhead()) points.push_back(view->WorldToView(point));
    line->SetPoints(std::move(points));
}

}  // namespace busline
