#include "engine/core/find.h"
#include "game/bus/player_bus.h"
#include "game/shell/localization.h"
#include "kits/minimap/ui_line_renderer.h"
#include "scenes/missions/minimap/map_parts.h"

namespace busline::map {
namespace {

/// Over the HUD and the notices of the map, under the pause panel.
constexpr int kFullMapSortOrder = 55;
constexpr float kSideWidth = 424;
constexpr float kBadgeSize = 44;
constexpr float kMarkerSize = 64;
constexpr float kRouteWidth = 10;
/// Metres of land shown beyond the outermost roads, which leaves room for the stops' names.
constexpr Vec2 kLandAround{95, 55};

ui::Text InOwnLanguage(const art::PlaceName& name) {
    const LocalizationManager* language = LocalizationManager::Instance();
    return ui::Literal(language && language->IsSinhala() ? name.sinhala : name.english);
}

Rect AreaOfRoads(const art::RoadNetwork& network) {
    Bounds roads;
    for (const art::Path& kerb : network.kerbs) {
        for (const Vec3 point : kerb.Points()) roads.Include(point);
    }
    return {ToPlan(roads.min) - kLandAround, ToPlan(roads.max) + kLandAround};
}

/// 1 above the stop or -1 below it: away from the nearest other stop, so that their names do not meet. Names are
/// wide, so a stop beside this one is nearer to meeting it than one as far above.
float NameSide(const art::RoadNetwork& network, const art::RoadNetwork::Stop& stop) {
    constexpr float kNameAspect = 4;
    const auto& nearest = *std::ranges::min_element(network.stops, {}, [&](const art::RoadNetwork::Stop& other) {
        const Vec2 apart = ToPlan(other.pose.position - stop.pose.position);
        return &other == &stop ? kFloatMax : Length(Vec2{apart.x / kNameAspect, apart.y});
    });
    return Sign(stop.pose.position.z - nearest.pose.position.z);
}

void PinStops(MapView& view, const art::RoadNetwork& network) {
    for (const art::RoadNetwork::Stop& stop : network.stops)
        StopBadge(view.Owner(), kBadgeSize).Add<MapPin>().place = stop.pose.position;
}

/// Pinned apart from their badges and made last, so that the bus and the destination pass under them.
void NameStops(MapView& view, const art::RoadNetwork& network) {
    for (const art::RoadNetwork::Stop& stop : network.stops) {
        auto name = ui::Node(view.Owner(), "StopName").Size(kBadgeSize, kBadgeSize);
        name.Add<MapPin>().place = stop.pose.position;
        ui::Caption(name, InOwnLanguage(stop.name))
            .Tint(kWhite)
            .Bold()
            .OneLine()
            .Outlined(4)
            .At(ui::kCenter, {0, NameSide(network, stop) * kBadgeSize});
    }
}

void AddChart(SceneObject& parent, const Town& town, RouteDisplay& route) {
    // Anchored, not in a row: the pins are placed before the layout of the frame in which the map opens.
    Padding margin{ui::kMargin};
    margin.left += kSideWidth + ui::kMargin;
    auto view = TownView(parent, town, ui::kRadius).Fill(margin);
    view->framedArea = AreaOfRoads(town.network);
    route.view = view;
    route.line = AddLine(view, "RouteLine", kRouteColor, kRouteWidth);
    PinFuelStations(view, kBadgeSize);
    PinStops(view, town.network);

    auto destination = ui::Picture(view, DestinationSprite(), Vec2{kMarkerSize}).Named("Destination");
    destination.Object().SetLocalEuler({0, 0, 180});
    route.destinationPin = destination.Add<MapPin>();

    MapPin& bus = BusArrow(view, kMarkerSize).Add<MapPin>();
    bus.target = FindPlayerBus();
    bus.turnsWithTarget = true;
    NameStops(view, town.network);
}

void AddLegend(SceneObject& parent) {
    auto card = ui::Card(parent, {.gap = 16});
    const auto line = [&](const char* text) -> SceneObject& {
        auto row = ui::Row(card, {.gap = 16});
        auto symbol = ui::Node(row, "Symbol").Size(56, 56);
        ui::Body(row, text).OneLine().Left().Grow();
        return symbol;
    };
    BusArrow(line("MAP_YOUR_BUS"), 48);
    ui::Picture(line("MAP_NEXT_STOP"), DestinationSprite(), Vec2{56}).Object().SetLocalEuler({0, 0, 180});
    ui::Shape(line("MAP_ROUTE"), kRouteColor, {kBadgeSize, kRouteWidth}, kFullyRound);
    StopBadge(line("MAP_BUS_STOP"), kBadgeSize);
    FuelBadge(line("MAP_FUEL_STATION"), kBadgeSize);
}

}  // namespace

void AddFullMap(const Town& town, MapToggle& toggle, RouteDisplay& route) {
    auto panel = ui::Backdrop(ui::Canvas(toggle.Owner(), "Full Map Canvas", kFullMapSortOrder), "FullMap").Hidden();
    toggle.fullMapPanel = panel;

    auto side = ui::Column(panel, {.gap = 16}).At(ui::kLeft, {ui::kMargin, 0}).Size(kSideWidth, -2 * ui::kMargin);
    side.Transform().SetAnchors(ui::kBottomLeft, ui::kTopLeft);
    ui::Caption(side, "KEYS_MAP").Left();
    ui::Heading(side, InOwnLanguage(town.layout.name)).OneLine().Left();
    AddLegend(side);
    ui::Spacer(side);
    ui::Button(side, "MAP_CLOSE", "close", ui::Main).Keys({Key::Escape, Key::M}).OnClick(toggle, &MapToggle::ToggleMap);

    AddChart(panel, town, route);
}

}  // namespace busline::map
