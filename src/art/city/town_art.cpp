/*
 * Holds the shared state of a town under construction and runs the building steps over it.
 * `BuildTownArt` hands one `TownWorks` to the steps in turn, so land claims, random draws and
 * placed scenery carry over from one step to the next. The finished scenery becomes cells only
 * after the last step.
 */
#include "art/city/town_works.h"
#include "art/nature/plants.h"

namespace busline::art {
namespace {

constexpr int kSpecimens = 6;
constexpr Color kGreens[kSpecimens]{kLeafGreen, Hex(0x48943C), Hex(0x7CB83C), Hex(0x3C8844), kLeafGreen, Hex(0x6CAC44)};
constexpr Color kBlossoms[]{Hex(0xF85C30), Hex(0xF8CC38), Hex(0xF078B0)};

}  // namespace

// The order of these calls decides what each specimen draws from the generator, so swapping two
// changes the town that a seed gives.
Nursery::Nursery(Rng& rng) {
    for (const Color green : kGreens) {
        palms.push_back(CoconutPalm(rng));
        trees.push_back(ShadeTree(rng, green));
        thickets.push_back(Thicket(rng, green));
        bananas.push_back(BananaPlant(rng));
        bushes.push_back(Bush(rng, green));
        tufts.push_back(GrassTuft(rng));
        boulders.push_back(Boulder(rng));
    }
    for (const Color blossom : kBlossoms) {
        bloomingTrees.push_back(ShadeTree(rng, blossom));
        bushes.push_back(Bush(rng, blossom));
    }
}

// Keeps references to the layout and the network, which must outlive it. Members are initialised
// in the order of their declaration, so `rng` has to stay above `nursery`, which draws from it.
TownWorks::TownWorks(const MapLayout& layout, const RoadNetwork& network)
    : layout(layout),
      network(network),
      signs(layout),
      rng(layout.seed),
      nursery(rng),
      land(GroundArea(layout)),
      scenery([&layout](Vec2 place) { return layout.HeightAt(place) + kKerbHeight + 0.02f; }) {}

Plot TownWorks::PlotNear(Vec2 place, float width, float depth) const {
    const Vec3 point = FromPlan(place);
    // There must be at least one kerb.
    const Path& kerb =
        *std::ranges::min_element(network.kerbs, {}, [&](const Path& each) { return each.DistanceTo(point); });
    return {kerb.PoseAt(kerb.Nearest(point)) * Pose{{-kPavementWidth, kKerbHeight, 0}, Yaw(-90)}, width, depth};
}

void TownWorks::Plant(const std::vector<Prop>& specimens, Vec3 place, float scale) {
    const Prop& specimen = rng.Pick(specimens);
    const Pose pose{OnGround(layout, ToPlan(place)), Yaw(rng.Range(0, 360))};
    // A scale of 3 comes out between 2.55 and 3.45.
    scale *= rng.Range(0.85f, 1.15f);
    if (land.At(ToPlan(place)) == Use::Backland) {
        scenery.Place(specimen.Distant(), pose, scale);
    } else {
        scenery.Place(specimen, pose, scale);
    }
}

void TownWorks::Occupy(const Plot& footprint) {
    land.Claim(footprint, Use::Built);
    art.buildings.push_back(footprint);
}

void TownWorks::Park(TrafficKind kind, const Pose& pose) {
    constexpr int kColors = 4;
    const int color = rng.Int(0, kColors);
    const TrafficArt& vehicle = TrafficVehicle(kind, color);
    // The first vehicle of a kind and colour finds an empty model here and fills it for the rest.
    Model& model = parkedModels[{kind, color}];
    if (model.empty()) model = ParkedVehicle(kind, color);
    art.parked.push_back({pose, model});
    // The scenery gets just the obstacle and its shadow; the visible vehicle is in `art.parked`.
    Prop footing;
    footing.AddSolid(vehicle.collisionBox.Center(), vehicle.collisionBox.Size());
    footing.AddPatch(Finish::Shadow, Vec2{0}, ToPlan(vehicle.collisionBox.Size()) * 0.9f, Grey(0, 0.55f));
    scenery.Place(footing, pose);
}

bool TownWorks::IsNearStop(Vec3 point, float distance) const {
    return std::ranges::any_of(network.stops, [&](const RoadNetwork::Stop& stop) {
        return Distance(stop.platform.position, point) < distance;
    });
}

TownArt BuildTownArt(const MapLayout& layout, const RoadNetwork& network) {
    TownWorks works(layout, network);
    for (const auto step :
         {BuildRoads, PaintRoadMarkings, BuildRailway, BuildWaterfronts, BuildLandmarks, BuildFuelStations,
          BuildShelters, LineStreetsWithBuildings, FurnishStreets, CloseTownEdge, PlantOpenLand, LayGround}) {
        step(works);
    }
    works.art.cells = works.scenery.Build();
    // A member of a local is not moved implicitly, so without `std::move` the whole town would be
    // copied.
    return std::move(works.art);
}

}  // namespace busline::art
