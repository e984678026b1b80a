/*
 * Prepares the railway of a town in two steps: the train's template and length are worked out
 * first, and the returned builder lays out the scene from them. The `TrainManager` on the
 * "Railway" object ties the parts together. It holds the template, the spawn point and the
 * destination, and the triggers and level crossings all refer to it. Trains run west, from beyond
 * the eastern edge of the town to beyond the western one. A town without a railway gets a builder
 * that does nothing.
 */
#include "art/sounds/sounds.h"
#include "art/traffic/signals.h"
#include "art/traffic/train.h"
#include "game/world/train/level_crossing.h"
#include "game/world/train/train.h"
#include "scenes/traffic/stop_line.h"
#include "scenes/traffic/town_traffic.h"
#include "scenes/world/volumes.h"

namespace busline {
namespace {

constexpr int kCoaches = 4;
constexpr float kTrainSpeed = 22;
constexpr float kWest = -90;
constexpr float kRailTop = 0.08f;
/// The train sets out when the bus comes this near the line, and so reaches the first crossing about when it does.
constexpr float kStartDistance = 85;
constexpr float kTriggerHeight = 30;
constexpr float kStopLineDistance = 8;

// Measured from the train's origin, the middle of the locomotive, to the back of the last coach.
// With a locomotive of 20 and coaches of 25, that is 10 + 4 * 25 = 110.
float TrainLength() { return art::Locomotive().length / 2 + kCoaches * art::RailCoach().length; }

void AddRailCar(SceneObject& train, const char* name, const art::RailCarArt& art, float behind) {
    SceneObject& car = train.AddChild(name, -kForward * behind);
    AddModel(car, art.model);
    AddModel(car.AddChild("Shadow"), art.shadow).castsShadows = false;
    AddHull(car, art.collisionBox);
}

ObjectTemplate TrainTemplate() {
    return [loop = art::sounds::TrainLoop(), horn = art::sounds::TrainHorn()](SceneObject& root) {
        root.SetName("Train");
        root.SetLayer(Layer::Traffic);
        // Kinematic, so that a collision cannot push the train off its line.
        root.Add<RigidBody>().SetKinematic(true);
        AddRailCar(root, "Locomotive", art::Locomotive(), 0);
        for (int i = 0; i < kCoaches; ++i) {
            // Coaches are placed from the tail forwards. With the lengths 20 and 25, i = 0 gives
            // 110 - 12.5 = 97.5, and i = 3 gives 22.5, which is half a locomotive plus half a
            // coach and so closes up to the engine.
            const float behind = TrainLength() - art::RailCoach().length * (static_cast<float>(i) + 0.5f);
            AddRailCar(root, "Coach", art::RailCoach(), behind);
        }
        root.Add<TrainController>().speed = kTrainSpeed;

        AudioSource& rumble = root.Add<AudioSource>();
        rumble.clip = loop;
        rumble.minDistance = 30;
        rumble.maxDistance = 220;
        TrainAudioHandler& sound = root.Add<TrainAudioHandler>();
        sound.hornClip = horn;
        sound.minVolume = 0.6f;  // The coaches are still going by when the engine has passed.
    };
}

template <class Trigger>
void AddTrigger(TrainManager& manager, const char* name, Vec3 center, Vec2 extent) {
    SceneObject& object = manager.Owner().AddChild(name, center);
    AddTriggerAround(object, FromPlan(extent, kTriggerHeight));
    object.Add<Trigger>().trainManager = manager;
}

/// The train starts anywhere along the line, and is made ready again halfway down every road away from it.
void AddTriggers(TrainManager& manager, const Town& town) {
    const Rect& bounds = town.layout.bounds;
    // Needs a town with a railway; `PrepareRailway` has returned before this for any other.
    const float z = *town.layout.railwayZ;
    AddTrigger<TrainTrigger>(manager, "TrainStart", {bounds.Center().x, 0, z}, {bounds.Size().x, 2 * kStartDistance});
    const Vec2 extent{4 * art::kRoadHalfWidth};
    for (const art::Path& road : town.network.centerLines) {
        const Vec3 middle = road.PointAt(road.Length() / 2);
        // Keeps the reset zones clear of the start zone, which reaches 85 to either side of the
        // line. With a road half-width of 4 the extent is 16, so a road whose middle is less than
        // 101 from the line gets no reset zone.
        if (std::abs(middle.z - z) < kStartDistance + extent.y) continue;
        AddTrigger<DestroyTrigger>(manager, "TrainReset", middle, extent);
    }
}

// `yaw` turns the whole approach, so the same offsets serve both sides of the line. The stop line
// is a child of the lane and moves with it.
LevelCrossing::Approach AddApproach(SceneObject& crossing, float yaw) {
    SceneObject& approach = crossing.AddChild("Approach", Vec3{0}, Yaw(yaw));
    SceneObject& lane = approach.AddChild("Lane", -kRight * art::kLaneOffset);
    SceneObject& signal = approach.AddChild("Signal", art::kCrossingSignalPlace);
    const auto addPart = [&](const char* name, Vec3 place, const Model& model) {
        return &AddModel(signal.AddChild(name, place), model).Owner();
    };
    const Model lamp = art::CrossingLampLit();
    return {lane,
            AddStopLine(lane, {-kForward * kStopLineDistance}),
            addPart("Barrier", art::kCrossingBarrierPivot, art::CrossingBarrier()),
            {addPart("Lamp", art::kCrossingLampPlace, lamp),
             addPart("Lamp", art::kCrossingLampPlace * Vec3{-1, 1, 1}, lamp)}};
}

}  // namespace

SceneBuilder PrepareRailway(const TownPtr& town) {
    if (!town->layout.railwayZ) return [](Scene&) {};
    return [town, train = TrainTemplate(), length = TrainLength()](Scene& scene) {
        const art::MapLayout& layout = town->layout;
        SceneObject& railway = scene.Create("Railway");
        TrainManager& manager = railway.Add<TrainManager>();
        manager.trainPrefab = train;
        manager.fixedYRotation = kWest;
        // From inside one tunnel until the last coach is inside the other.
        const Vec3 eastMouth = layout.OnLand({layout.bounds.max.x, *layout.railwayZ});
        manager.spawnPoint = railway.AddChild("TrainSpawn", eastMouth + Vec3{art::Locomotive().length, kRailTop, 0});
        // The origin travels one train length past the western edge, which brings the back of the
        // last coach to that edge.
        manager.destination.x = layout.bounds.min.x - length;
        AddTriggers(manager, *town);

        for (const art::RoadNetwork::LevelCrossing& place : town->network.levelCrossings) {
            LevelCrossing& crossing = railway.AddChild("LevelCrossing", place.center).Add<LevelCrossing>();
            crossing.trainManager = manager;
            crossing.trainLength = length;
            crossing.approaches = {AddApproach(crossing.Owner(), 0), AddApproach(crossing.Owner(), 180)};
        }
    };
}

}  // namespace busline
