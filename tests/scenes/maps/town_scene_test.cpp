/*
 * Loads whole towns from their layout files and probes them with physics queries. LoadedTown
 * parses a layout, prepares the scene through the build list and steps once, so that the tests can
 * query a finished town. It also derives a road network from the same layout, which tells the
 * tests where lanes, turns, pavements and stops ought to be. The parameterised tests run on three
 * towns and both ways of culling, and the last one covers buildings that are kept apart as a town
 * piece.
 */
#include "scenes/maps/town_scene.h"

#include <gtest/gtest.h>

#include "art/city/plan/terrain.h"
#include "engine/core/resources.h"
#include "engine/physics/physics.h"
#include "game/bus/fuel/fuel_station_trigger.h"
#include "game/bus/player_tag.h"
#include "game/shell/chunks/chunk_bounds.h"
#include "kits/vehicle/addons/aero_dynamics.h"
#include "support/test_engine.h"

namespace busline {
namespace {

constexpr const char* kLargeTown = "../content/rozuzoru/layout.json";
constexpr QueryFilter kGround{.layers = {Layer::Ground}};
constexpr QueryFilter kObstacles{.layers = {Layer::Buildings}};

struct LoadedTown {
    LoadedTown(const char* file, TownCulling culling) : layout(art::MapLayout::Parse(Resources::Read(file).value())) {
        // The recipe refers to the culling parameter and not to a copy, so the scene has to be
        // loaded before this constructor returns.
        const auto prepare = [&](PrepareProgress& progress) { return PrepareTown("Town", layout, culling, progress); };
        Scenes::SetBuildList({SceneRecipe("Town", SceneRecipe::Prepare(prepare))});
        Scenes::Load("Town");
        engine.Step();
    }

    TestEngine engine;
    art::MapLayout layout;
    // Has to stay below layout, because members are built in the order of declaration and this one
    // reads the layout.
    art::RoadNetwork network{layout};
};

/// What the town itself has put in the way of an upright box that stands on the pose.
int SolidsIn(const Pose& pose, Vec3 size) {
    // The box starts 0.3 above the pose, so the surface underfoot does not count: at a height of
    // 3.5 its centre lies 1.75 + 0.3 = 2.05 up.
    const auto found = Physics::OverlapBox(pose * Pose{kUp * (size.y / 2 + 0.3f)}, size);
    return static_cast<int>(
        std::ranges::count_if(found, [](Collider* each) { return each->Owner().Name() == "Solid"; }));
}

class Towns : public testing::TestWithParam<std::pair<const char*, TownCulling>> {
protected:
    LoadedTown town{GetParam().first, GetParam().second};
};

TEST_P(Towns, LanesAreSolidAndClearAndSoAreFootpathsAndForecourts) {
    std::vector<art::Path> ways;
    for (const auto& lane : town.network.lanes) ways.push_back(lane.path);
    for (const auto& turn : town.network.turns) ways.push_back(turn.path);
    for (const art::Path& way : ways) {
        for (const Pose& pose : way.Every(3)) {
            SCOPED_TRACE(fmt::format("{}", pose.position));
            const std::optional<Hit> road = Physics::Raycast(pose.position + kUp, -kUp, 2, kGround);
            ASSERT_TRUE(road && road->collider->Owner().HasTag(kRoadTag));
            // The ray starts 1 above the lane, so a distance near 1 means that the road surface
            // lies at the height the network gives.
            ASSERT_NEAR(road->distance, 1, 0.06f);
            ASSERT_EQ(SolidsIn(pose, {7, 3.5f, 3}), 0);
        }
    }
    for (const art::Path& pavement : town.network.Pavements()) {
        for (const Pose& pose : pavement.Every(1)) {
            ASSERT_EQ(SolidsIn(pose, {0.5f, 1.5f, 1}), 0) << fmt::format("{}", pose.position);
        }
    }
    const std::vector<FuelStationTrigger*> stations = FindAll<FuelStationTrigger>();
    EXPECT_EQ(stations.size(), town.layout.fuelStations.size());
    for (const FuelStationTrigger* station : stations)
        EXPECT_EQ(SolidsIn(station->Owner().WorldPose(), {36, 3.5f, 5}), 0);
}

TEST_P(Towns, TheEdgeIsClosedAndThereIsGroundUpToIt) {
    const Rect bounds = town.layout.bounds;
    for (float heading = 0; heading < 360; heading += 3) {
        const Vec3 outward = Yaw(heading) * kForward;
        // The point is thrown 2000 outwards and clamped back, which puts it one unit inside the
        // edge for whatever shape the bounds have.
        const Vec2 inside =
            glm::clamp(bounds.Center() + ToPlan(outward) * 2000.0f, bounds.min + 1.0f, bounds.max - 1.0f);
        const Vec3 start = art::OnGround(town.layout, inside) + kUp;
        // Dividing by the size turns an oblong town into a square, so the ray meets the edge at no
        // more than about 45 degrees. From one unit inside, the wall is then about 1.4 away at
        // most, well within the reach of 4.
        const Vec3 toEdge = FromPlan(Normalized((inside - bounds.Center()) / bounds.Size()));
        EXPECT_TRUE(Physics::Raycast(start, -kUp, 2, kGround)) << heading;
        EXPECT_TRUE(Physics::Raycast(start, toEdge, 4, kObstacles)) << heading;
    }
}

TEST_P(Towns, SceneryIsOnlySwitchedOffBeyondTheFogAndNeverTakesACollider) {
    SceneObject& bus = CreateObject("Bus");
    bus.SetTag(kPlayerTag);
    SceneObject& chunks = *FindNamed("CityChunker");
    // Chunks get switched off, and a collider among them would vanish with them. Inactive objects
    // are searched too, since some may be off already.
    EXPECT_FALSE(chunks.GetInChildren<Collider>(Inactive::Include));

    const auto& stops = town.network.stops;
    int switchedOff = 0;
    for (const Pose& pose : town.network.Drive(town.network.spawn, stops[3].pose).Every(0.5f)) {
        bus.SetPose(pose);
        // Culling gets one step to react to the new place, so a chunk that comes back late fails
        // the check below.
        town.engine.Step();
        for (SceneObject* chunk : chunks.Children()) {
            if (chunk->IsActive()) continue;
            ++switchedOff;
            ASSERT_GT(DistanceToBox(pose.position, RendererBounds(*chunk)), 240) << chunk->Name();
        }
    }
    // Without this the test would also pass if culling never switched anything off.
    EXPECT_GT(switchedOff, 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, Towns,
                         testing::Values(std::pair{"maps/map1.json", TownCulling::ChunkGrid},
                                         std::pair{"maps/map2.json", TownCulling::Radius},
                                         std::pair{kLargeTown, TownCulling::Radius}));

TEST(TownPieces, HoldTheBuildingsThatTheirTownLeavesOut) {
    LoadedTown town(kLargeTown, TownCulling::Radius);
    const std::string& key = town.layout.pieces.at(0).key;
    const Rect area = town.layout.pieces.at(0).area;
    const auto wallsInArea = [&] {
        return std::ranges::count_if(FindAll<MeshRenderer>(), [&](const MeshRenderer* renderer) {
            const Bounds& bounds = renderer->WorldBounds();
            // Both corners must lie in the area, so a building that straddles its border is not
            // counted.
            return renderer->Owner().Name() == "Walls" && area.Contains(ToPlan(bounds.min)) &&
                   area.Contains(ToPlan(bounds.max));
        });
    };
    EXPECT_EQ(wallsInArea(), 0);
    Instantiate(PrepareTownPiece(town.layout, key));
    // Only the piece was added since the count of 0, so these walls come from it.
    EXPECT_GT(wallsInArea(), 20);
    EXPECT_THROW(PrepareTownPiece(town.layout, "elsewhere"), std::runtime_error);
}

}  // namespace
}  // namespace busline
