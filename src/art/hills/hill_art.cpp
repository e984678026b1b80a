/*
 * Gathers the shapes of a hill road into one `HillArt`. A `HillWorks` carries the layout, road,
 * land, random numbers and scenery through a fixed run of building steps, and answers their
 * questions about where bridges, tea and forest belong. The ground and the props are built into
 * cells only once every step has run. The wind turbine is made apart from all this and depends on
 * no layout.
 */
#include "art/hills/hill_works.h"
#include "art/tools/models.h"

namespace busline::art {
namespace {

/// Farther from the road than this, nothing is ever seen in its near form.
constexpr float kNearRoad = 55;
constexpr float kPatchLift = 0.3f;

}  // namespace

MapLayout HillBoards(const HillLayout& layout) {
    MapLayout boards;
    // The order must match `HillBoard`: the two place names, the two words, then the factories, so
    // factory 2 is board `kFirstFactoryBoard + 2`.
    for (const PlaceName& name : {layout.start, layout.finish, {"START", "ආරම්භය"}, {"FINISH", "අවසානය"}})
        boards.landmarks.push_back({.name = name});
    for (const HillLayout::Factory& factory : layout.factories) boards.landmarks.push_back({.name = factory.name});
    return boards;
}

// `rng` is declared ahead of `nursery`, which takes it. The layout, road and land are held by
// reference, also in the lambda, and must outlive the works.
HillWorks::HillWorks(const HillLayout& layout, const HillRoad& road, const HillLand& land)
    : layout(layout),
      road(road),
      land(land),
      rng(layout.seed),
      nursery(rng),
      ground({}),
      props([&land](Vec2 place) { return land.At(place).height + kPatchLift; }),
      boards(HillBoards(layout)) {}

Pose HillWorks::Roadside(float along, float right) const {
    return road.center.PoseAt(along) * Pose{kRight * right, Yaw(90 * Sign(right))};
}

bool HillWorks::IsBridge(float along) const {
    return land.At(ToPlan(road.center.PointAt(along))).fromWater < HillLand::kBridgeReach;
}

void HillWorks::Plant(const std::vector<Prop>& specimens, Vec2 place, float scale) {
    const Prop& specimen = rng.Pick(specimens);
    // Scaled before the pose is worked out, since the depth of sinking depends on it: a slope of
    // 0.4 at scale 1 sinks the plant 0.2 m. Each plant draws from the shared `rng`, so one draw
    // more or less changes all that is drawn later.
    scale *= rng.Range(0.8f, 1.2f);
    // Sunk so far that its downhill side still meets the ground.
    const Pose pose{land.On(place) - kUp * (Length(land.SlopeAt(place)) * scale * 0.5f), Yaw(rng.Range(0, 360))};
    if (land.At(place).fromRoad > kNearRoad) {
        props.Place(specimen.Distant(), pose, scale);
    } else {
        props.Place(specimen, pose, scale);
    }
}

bool HillWorks::IsCleared(Vec2 place) const {
    return std::ranges::any_of(clearings, [&](const auto& each) { return Distance(place, each.first) < each.second; });
}

float HillWorks::ForestAt(Vec2 place) const {
    // Distance adds to the noise, 0.5 at 210 m from the road, so forest thickens away from it.
    const float wildness = PerlinNoise(place.x / 95 + 4, place.y / 95 + 11) + land.At(place).fromRoad / 420;
    return InverseLerp(0.68f, 0.76f, wildness);
}

float HillWorks::TeaAt(Vec2 place) const {
    const HillLand::Sample here = land.At(place);
    const float slope = Length(land.SlopeAt(place));
    // The tightest limit decides. Tea needs over 9 m to road and water, a slope between 0.12 and
    // 0.95, and forest below a half; 11 m from the road gives at most 0.5.
    const float room = std::min({(here.fromRoad - 9) / 4, (here.fromWater - 9) / 4, (slope - 0.12f) * 12,
                                 (0.95f - slope) * 8, (0.5f - ForestAt(place)) * 4});
    return room > 0 && IsCleared(place) ? 0 : room;
}

HillArt BuildHillArt(const HillLayout& layout, const HillRoad& road, const HillLand& land) {
    HillWorks works(layout, road, land);
    // The steps share the clearings and the random numbers, so their order shapes the result.
    for (const auto step : {BuildHillRoad, BuildBridges, BuildSettlements, BuildHillWaters, LaySlopes, PlantHills})
        step(works);
    works.art.land = works.ground.Build(Scenery::Corners::Welded);
    works.art.props = works.props.Build();
    // The barriers keep the bus from all of it.
    for (SceneryCell& cell : works.art.props) cell.solids.clear();
    return std::move(works.art);
}

TurbineArt WindTurbine() {
    constexpr Vec3 kHub{0, 29, -2.6f};
    constexpr Color kShell = Hex(0xF8FAFC);
    MeshBuilder tower;
    // The foot goes 3 m below the origin, so that sloping ground doesn't bare it.
    tower.Paint(kShell).Lathe({{{1.5f, -3}, {0.75f, kHub.y}}}, 8);
    tower.BevelledBox({0, kHub.y, 0.6f}, {2.1f, 2.1f, 5.4f}, 0.5f);

    MeshBuilder rotor;
    rotor.Paint(kShell).Ellipsoid(Vec3{0}, {1, 1, 1.6f}, 6);
    for (const float roll : {0.0f, 120.0f, 240.0f}) {
        // Flattened to a quarter along the rotor's axis, which makes a blade of a round shape. The
        // red tip starts at the radius where the white ends.
        const auto blade = rotor.At(Vec3{0}, Euler(0, 0, roll), {1, 1, 0.25f});
        rotor.Paint(kShell).Lathe({{{0.4f, 0}, {1.15f, 4}, {0.5f, 14}}}, 4);
        rotor.Paint(Hex(0xE5484D)).Lathe({{{0.5f, 14}, {0.12f, 17.5f}}}, 4);
    }
    return {{{tower.Build(), MattPaint()}}, {{rotor.Build(), MattPaint()}}, kHub};
}

}  // namespace busline::art
