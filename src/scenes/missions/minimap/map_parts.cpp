/*
 * Makes the widgets from which both maps are put together: the view of the town's picture, the
 * badges and the symbols. The callers place what they get back, except for the fuel badges, which
 * are pinned here.
 */
#include "scenes/missions/minimap/map_parts.h"

#include "game/bus/fuel/fuel_station_trigger.h"

namespace busline::map {
namespace {

// Passed on for both symbols whatever size the widget has; 64 is the most that either map asks
// for.
constexpr float kLargestSymbol = 64;
constexpr Color kFuelColor = Hex(0xEE8420);

ui::Widget<Image> Badge(SceneObject& parent, std::string icon, Color color, float size) {
    auto badge = ui::Shape(parent, color, Vec2{size}, kFullyRound);
    badge->borderWidth = 2;
    ui::Icon(badge, std::move(icon), size * 0.62f).At(ui::kCenter);
    return badge;
}

}  // namespace

ui::Widget<MapView> TownView(SceneObject& parent, const Town& town, float cornerRadius) {
    SceneObject& object = ui::Node(parent, "Map");
    MapView& view = object.Add<MapView>();
    view.picture = town.picture;
    view.pictureArea = town.pictureArea;
    view.cornerRadius = object.Add<Mask>().cornerRadius = cornerRadius;
    view.isTouchTarget = false;
    return view;
}

ui::Widget<Image> StopBadge(SceneObject& parent, float size) {
    return Badge(parent, "directions_bus", ui::kControlColor, size).Named("StopBadge");
}

ui::Widget<Image> FuelBadge(SceneObject& parent, float size) {
    return Badge(parent, "local_gas_station", kFuelColor, size).Named("FuelBadge");
}

ui::Widget<Image> BusArrow(SceneObject& parent, float size) {
    return ui::Picture(parent, art::SvgSprite("map/bus", kLargestSymbol), Vec2{size}).Named("BusArrow");
}

SpritePtr DestinationSprite() { return art::SvgSprite("map/destination", kLargestSymbol); }

void PinFuelStations(MapView& view, float size) {
    // Searches each root's whole tree but pins the root itself, so a root with two triggers gets
    // one badge. Stations must be in the scene before this runs.
    for (SceneObject* root : view.Owner().GetScene().Roots()) {
        if (root->GetInChildren<FuelStationTrigger>()) FuelBadge(view.Owner(), size).Add<MapPin>().target = root;
    }
}

}  // namespace busline::map
