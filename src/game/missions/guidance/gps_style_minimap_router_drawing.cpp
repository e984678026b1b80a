/*
 * Turns the stored route and trail, both in world space, into lines on the minimap. Each late
 * frame projects their points around the bus and hands them to two line renderers, which have to
 * be created before anything shows. The projection reads the bus and the minimap's rect unchecked,
 * so callers test both first. The debug drawing skips the projection and uses the world points as
 * they are.
 */
#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "game/missions/guidance/gps_style_minimap_router.h"
#include "game/missions/guidance/polyline.h"

namespace busline {
namespace {

constexpr float kRouteWidthInTrails = 1.2f;
constexpr int kFramesBetweenLogs = 300;

}  // namespace

void GPSStyleMinimapRouter::CreateRouteRenderers() {
    if (!minimapRect) return Log::Error("[GPS Minimap] Cannot create renderers - minimapRect is NULL!");
    SceneObject& minimap = minimapRect->Owner();
    // Each line is made only while its reference is empty, so a second call adds no duplicates.
    if (!traveledPathRenderer) {
        traveledPathRenderer = AddLine(minimap, "TraveledPath", traveledPathColor, routeLineWidth);
        traveledPathRenderer->Owner().SetSiblingIndex(0);
        Log::Info("[GPS Minimap] Created traveled path renderer");
    }
    if (!upcomingRouteRenderer) {
        upcomingRouteRenderer =
            AddLine(minimap, "UpcomingRoute", upcomingRouteColor, routeLineWidth * kRouteWidthInTrails);
        upcomingRouteRenderer->Owner().SetSiblingIndex(1);
        Log::Info("[GPS Minimap] Created upcoming route renderer");
    }
}

void GPSStyleMinimapRouter::OnLateFrame() { UpdateRouteVisualization(); }

void GPSStyleMinimapRouter::UpdateRouteVisualization() {
    if (!playerBus || !minimapRect) return;
    // With fewer than two points the line is not touched here and keeps its last shape.
    if (traveledPathRenderer && traveledPoints.size() > 1) ShowLine(*traveledPathRenderer, {}, traveledPoints);
    if (!upcomingRouteRenderer || fullRoutePoints.size() < 2) return;

    // The zero vector is the bus's own place, so the line starts at the bus and runs on to the
    // first point ahead. RouteAhead needs currentWaypointIndex to be no greater than the number of
    // route points.
    ShowLine(*upcomingRouteRenderer, {Vec2{0}}, RouteAhead());
    if (showDebugLogs && Time::Frame() % kFramesBetweenLogs == 0) {
        const std::vector<Vec2>& points = upcomingRouteRenderer->Points();
        Log::Info("[GPS Minimap] 📍 Route visible: {} points. Sample: {} → {}", points.size(),
                  PointText(points.front()), PointText(points.back()));
    }
}

void GPSStyleMinimapRouter::ShowLine(UILineRenderer& line, std::vector<Vec2> points, std::span<const Vec3> path) const {
    // Taken once for the whole line, because working out the scale may search for a camera.
    const float unitsPerMetre = UnitsPerMetre();
    for (const Vec3 point : path) points.push_back(Project(point, unitsPerMetre));
    line.SetPoints(std::move(points));
    line.SetEnabled(true);
}

Vec2 GPSStyleMinimapRouter::WorldToMinimapPosition(Vec3 point) const {
    return playerBus && minimapRect ? Project(point, UnitsPerMetre()) : Vec2{0};
}

float GPSStyleMinimapRouter::UnitsPerMetre() const {
    const Camera* camera = autoDetectWorldSize ? FindFirst<Camera>() : nullptr;
    // An orthographic size is half the height in view: size 100 spans 200 m, which on a 300 by 200
    // minimap gives 200 / 200 = 1 unit per metre. The span must not be zero, as it is the divisor.
    const float span = camera && camera->isOrthographic ? 2 * camera->orthographicSize : minimapWorldSize;
    const Vec2 size = minimapRect->Size();
    return std::min(size.x, size.y) / span;
}

Vec2 GPSStyleMinimapRouter::Project(Vec3 point, float unitsPerMetre) const {
    const SceneObject& bus = *playerBus;
    const Vec3 offset = Flat(point - bus.Position());
    // Turning the offset into the bus's own axes keeps its heading at the top. Nothing is clamped,
    // so distant points land outside the rect.
    return ToPlan(rotateWithPlayer ? bus.InverseTransformDirection(offset) : offset) * unitsPerMetre;
}

void GPSStyleMinimapRouter::OnDrawDebug() {
    if (!showDebugGizmos) return;
    DrawDebugPolyline(fullRoutePoints, {1, 0.92f, 0.016f}, 2);
    DrawDebugPolyline(traveledPoints, Grey(0.5f), 3);
    if (playerBus) DebugLines::Sphere(playerBus->Position() + kUp * 3.0f, 5, {0, 1, 0});
}

}  // namespace busline
