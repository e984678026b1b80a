/*
 * Puts a round, clickable map into the HUD and ties it to the full map. One object holds the
 * toggle, the marker, the route display and the router. The map view is made before the marker and
 * the router, since both need its transform. The view is framed by a camera with a
 * `MinimapFollow`, and the route reaches the display through a function that asks the router for
 * the way ahead.
 */
#include "scenes/missions/minimap/minimap.h"

#include "game/bus/controls/shown_with_hud.h"
#include "game/missions/guidance/gps_style_minimap_router.h"
#include "game/missions/guidance/minimap_follow.h"
#include "game/missions/guidance/mission_minimap_marker.h"
#include "scenes/driving/hud_parts.h"
#include "scenes/missions/minimap/map_parts.h"

namespace busline {
namespace {

constexpr float kDiameter = 320;
constexpr float kRimWidth = 10;
// The camera, the router and the marker all use this span. If one of them had another, its route
// or marker would be out of scale with the picture.
constexpr float kMetresAcross = 220;
constexpr float kBadgeSize = 34;

/// It draws nothing: the minimap only takes its view from it.
Camera& AddMinimapCamera(SceneObject& parent) {
    SceneObject& object = parent.AddChild("MinimapCam", Vec3{0}, Euler(90, 0, 0));
    object.Add<MinimapFollow>().playerName = kPlayerBusName;
    Camera& camera = object.Add<Camera>();
    camera.isOrthographic = true;
    camera.orthographicSize = kMetresAcross / 2;
    camera.SetEnabled(false);
    return camera;
}

void AddCompass(SceneObject& frame, MapView& view) {
    auto north = ui::Shape(frame, ui::kNavy, Vec2{36}, kFullyRound).Named("North");
    north.Add<MapCompass>().view = view;
    ui::Caption(north, "MAP_NORTH").TextSize(22).Bold().OneLine().Tint(ui::kGold).At(ui::kCenter);
}

MapView& AddRoundMap(const Town& town, MapToggle& toggle) {
    Camera& camera = AddMinimapCamera(toggle.Owner());
    auto canvas = ui::Canvas(toggle.Owner(), "Minimap Canvas", kHudSortOrder);
    canvas.Add<ShownWithHud>();
    auto frame = ui::Shape(canvas, ui::kNavy, Vec2{kDiameter}, kFullyRound)
                     .Named("MapButton")
                     .At(ui::kTopLeft, Vec2{ui::kMargin});
    frame->borderWidth = ui::kHairlineWidth;
    frame->borderColor = Grey(1, 0.3f);
    frame->shadowSize = 16;
    // `TownView` makes the map no touch target, so a tap on it reaches this frame.
    ui::Clickable(frame).OnClick(toggle, &MapToggle::ToggleMap).Keys({Key::M});

    // Leaves 10 free on each side, so the map is 300 across in a frame of 320 and the navy shows
    // as a rim.
    auto view = map::TownView(frame, town, kFullyRound).Named("Minimap").Fill(Padding{kRimWidth});
    view->camera = camera;
    map::PinFuelStations(view, kBadgeSize);
    for (const auto& stop : town.network.stops)
        map::StopBadge(view, kBadgeSize).Add<MapPin>().place = stop.pose.position;
    AddCompass(frame, view);
    // A child of the frame and without a pin, unlike the badges, so the map slides beneath it and
    // does not clip it.
    map::BusArrow(frame, 44);
    hud::KeyCap(frame, "M", 32).At(ui::kBottomRight, {24, 24});
    return view;
}

GPSStyleMinimapRouter& AddRouter(SceneObject& object, MapView& view) {
    auto& router = object.Add<GPSStyleMinimapRouter>();
    router.minimapRect = view.Transform();
    router.minimapWorldSize = kMetresAcross;
    router.autoDetectWorldSize = false;
    router.routeLineWidth = 9;
    // Opaque, or the segments would show where they overlap.
    router.upcomingRouteColor = map::kRouteColor;
    router.traveledPathColor = Hex(0x7C8AA0);
    return router;
}

void AddMarker(SceneObject& object, MapView& view) {
    auto& marker = object.Add<MissionMinimapMarker>();
    marker.minimapRect = view.Transform();
    marker.minimapWorldSize = kMetresAcross;
    marker.defaultMarkerSprite = map::DestinationSprite();
    marker.markerColor = kWhite;
    marker.markerSize = Vec2{52};
    marker.edgePadding = 28;
    // The picture is not mirrored, so the marker must not be.
    marker.androidInvertX = marker.androidInvertY = false;
}

void BuildMinimap(Scene& scene, const Town& town) {
    SceneObject& object = scene.Create("GPS");
    MapToggle& toggle = object.Add<MapToggle>();
    MapView& view = AddRoundMap(town, toggle);
    AddMarker(object, view);

    RouteDisplay& route = object.Add<RouteDisplay>();
    // The router is added to the object here, inside the capture. The display asks it anew on each
    // call.
    route.wayAhead = [router = Ref<GPSStyleMinimapRouter>(AddRouter(object, view))] { return router->RouteAhead(); };
    // Comes last because it fills in fields of both the toggle and the route.
    map::AddFullMap(town, toggle, route);
}

}  // namespace

// The builder holds the town's pointer by value, so the town lives as long as the builder does.
SceneBuilder PrepareMinimap(const TownPtr& town) {
    return [town](Scene& scene) { BuildMinimap(scene, *town); };
}

}  // namespace busline
