/*
 * Lets a scripted driver take the bus through a town and checks the traffic around it. BusyTown
 * prepares the session, the road network and the driver; a test can replace the driver's runFrame
 * to step the game and then look at the scene. In the long tours TrafficWatch does that looking:
 * it fails on a bad frame at once and gathers waits, knocks and view counts for the limits at the
 * end. The other tests cover the train, the queue behind a standing bus, and traffic and lamps by
 * weather.
 */
#include <gtest/gtest.h>

#include <map>

#include "art/sounds/sounds.h"
#include "engine/audio/audio_system.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/missions/career/mission_manager.h"
#include "game/world/traffic/traffic_system.h"
#include "game/world/train/level_crossing.h"
#include "game/world/train/train.h"
#include "game/world/weather/day_night.h"
#include "support/driver.h"
#include "support/play_session.h"
#include "support/town_routes.h"

namespace busline {
namespace {

using Civis::TrafficCar;
using Civis::TrafficSystem;

/// A town with its traffic and no missions.
struct BusyTown : PlaySession {
    BusyTown(const std::string& map, const char* file, int weather = 0)
        : PlaySession({.saved = ReturningPlayer({{kDisableMissions.Name(), 1}, {"ENV_MODE", weather}}), .scene = map}),
          layout(art::MapLayout::Load(file)) {
        // Set before the boot, as the traffic system chooses its limits by the device's memory.
        // The tours expect 50 vehicles and a radius of 175 m for 8192 MB.
        Device::Get().info.memoryMegabytes = 8192;
        // An EXPECT, because ASSERT returns from the function and cannot be used in a constructor.
        EXPECT_TRUE(WaitForBoot());
    }

    art::MapLayout layout;
    // Built from layout, so it has to be declared after it.
    art::RoadNetwork network{layout};
    Driver driver{*this};
};

// Both conditions have to hold: the renderer reports the mesh as visible, and the line of sight
// from the camera reaches a point above the car's origin, clear of the road surface.
bool IsInView(const TrafficCar* car) {
    return car->Owner().Get<MeshRenderer>()->IsVisible() &&
           Civis::IsInSight(Camera::Main()->Owner().Position(), car->Owner().Position() + kUp, 0);
}

// The range is measured from the bus, not from the camera. Without one, all cars in view count.
int CarsInView(float range = kFloatMax) {
    return static_cast<int>(std::ranges::count_if(FindAll<TrafficCar>(), [&](const TrafficCar* car) {
        return Distance(car->Owner().Position(), Driver::Bus().Position()) < range && IsInView(car);
    }));
}

/// Counts the knocks that a vehicle takes from others.
class KnockCounter : public Component {
public:
    // Has to be set before the first collision, and what it points to has to outlive the
    // component.
    int* count = nullptr;

private:
    void OnCollisionEnter(const Collision& collision) override {
        // Touching the ground is part of driving and is not a knock.
        if (collision.other.Owner().GetLayer() != Layer::Ground) ++*count;
    }
};

/// Looks over the traffic once a frame, and fails the test for whatever a player would find wrong with it.
class TrafficWatch {
public:
    explicit TrafficWatch(const art::RoadNetwork& network) : network(network) {
        // The cars that are there at the start are entered here, so Follow does not take them for
        // new ones: they may stand in view, and they get no knock counter.
        for (const TrafficCar* car : FindAll<TrafficCar>()) lastMoved[car->Owner().Id()] = Time::Now();
    }

    void Look() {
        const std::vector<TrafficCar*> cars = FindAll<TrafficCar>();
        ASSERT_LE(std::ssize(cars), FindFirst<TrafficSystem>()->actualMaxVehicles);
        for (TrafficCar* car : cars) Follow(*car);
        // Every car is followed on each frame, but inspected only on every 30th, which is once a
        // second at the tours' 30 frames per second.
        if (Time::Frame() % kFramesPerInspection != 0) return;
        for (const TrafficCar* car : cars) Inspect(*car);
        inView.push_back(CarsInView());
    }

    int MedianInView() {
        // Sorts the counts in place. With an even number of them the upper middle one is taken: 1,
        // 3, 4, 6 gives 4. At least one inspection must have run, or at() throws.
        std::ranges::sort(inView);
        return inView.at(inView.size() / 2);
    }

    int knocks = 0;
    float longestWait = 0;

private:
    static constexpr int kFramesPerInspection = 30;

    void Follow(TrafficCar& car) {
        // A car already known keeps its old time, as try_emplace does not overwrite an entry.
        const auto [entry, isNew] = lastMoved.try_emplace(car.Owner().Id(), Time::Now());
        if (isNew) {
            car.Owner().Add<KnockCounter>().count = &knocks;
            // A new car has to appear out of the player's sight.
            EXPECT_FALSE(IsInView(&car)) << fmt::format("appeared at {}", car.Owner().Position());
        }
        // Moving resets the car's clock, so the wait is the time since it last moved: last moving
        // at 100 s and still standing at 112 s makes 12.
        if (car.GetSpeed() > Civis::kStandingSpeed) entry->second = Time::Now();
        longestWait = std::max(longestWait, Time::Now() - entry->second);
    }

    void Inspect(const TrafficCar& car) const {
        const Pose pose = car.Owner().WorldPose();
        SCOPED_TRACE(fmt::format("{} at {} after {} s", car.Owner().Name(), pose.position, Time::Now()));
        const auto [lane, along] = network.NearestLane(pose);
        const art::Path& path = network.lanes[lane].path;
        // Within the lane a car has to keep to its line. At either end, where lanes meet, that
        // line says little, so it is enough that the point 0.8 m to the car's left is on the road
        // and the height fits.
        if (along > 0 && along < path.Length()) {
            EXPECT_LT(Distance(path.PointAt(along), pose.position), 1.5f) << "out of the left lane";
        } else {
            EXPECT_EQ(network.DistanceFromRoad(pose.TransformPoint(-kRight * 0.8f)), 0);
            EXPECT_NEAR(pose.position.y, path.PointAt(along).y, 1.5f);
        }
        EXPECT_LT(Angle(car.Owner().Up(), kUp), 60) << "overturned";  // A knock may rock it.
        EXPECT_LT(car.GetSpeed(), car.carSetting.limitSpeed + 3);
    }

    // Only referred to, so the network has to outlive the watch.
    const art::RoadNetwork& network;
    // Keyed by the owner's id. The entry of a car that has gone stays behind but does no harm, as
    // waits are measured only for cars that still exist.
    std::map<uint64_t, float> lastMoved;
    std::vector<int> inView;
};

void TourForTenMinutes(const std::string& map, const char* file) {
    BusyTown town(map, file);
    TrafficWatch watch(town.network);
    town.frameTime = 1.0f / 30;
    town.driver.runFrame = [&] {
        town.Step();
        watch.Look();
    };
    float metres = 0;
    const float end = Time::Now() + 600;
    // An ASSERT inside Look leaves only Look, so the tour has to check for failures itself.
    // Without this, one fault could be reported for the rest of the ten minutes.
    const auto isOver = [&] { return Time::Now() > end || testing::Test::HasFailure(); };
    while (!isOver()) {
        // A tour may end before the time is up, so the driver gets ready again and starts another
        // from where the bus stands.
        ASSERT_TRUE(town.driver.GetReady());
        (void)town.driver.FollowUntil(TourOfStops(town.layout, Driver::Bus().WorldPose()), isOver, 600);
        metres += town.driver.Progress();
    }
    EXPECT_GT(metres, 2000);
    EXPECT_GE(watch.MedianInView(), 3);
    EXPECT_LT(watch.longestWait, 45);
    EXPECT_LE(watch.knocks, 4);  // The driver gives way to nobody, so the odd bump is its own.
    EXPECT_TRUE(town.log.Has("[Traffic System] Device RAM: 8192MB | Max Vehicles: 50 | Spawn Radius: 175m"));
    // The watch is declared after the town and so is destroyed before it. Quitting here ends the
    // game while the counters still have something to point to.
    town.Quit();  // The counters point into the watch.
}

TEST(Traffic, FlowsForTenMinutesAroundABusThatToursTheCity) { TourForTenMinutes(kCityMap, "map1"); }
TEST(Traffic, FlowsForTenMinutesAroundABusThatToursTheCoastTown) { TourForTenMinutes(kCoastMap, "map2"); }

bool IsHeard(const ClipPtr& clip) {
    return std::ranges::any_of(Engine::Get<AudioSystem>().Heard(),
                               [&](const HeardSound& sound) { return sound.playhead.clip == clip; });
}

TEST(Traffic, TheTrainPassesWithItsHornMeetsNobodyAndIsReadyAgain) {
    BusyTown town(kCityMap, "map1");
    const TrainManager& manager = *TrainManager::Instance();
    const LevelCrossing& crossing = *FindAll<LevelCrossing>().back();
    bool hasHooted = false;
    bool isPictured = false;
    town.driver.runFrame = [&] {
        town.Step();
        // Kept once true, since the horn is heard for only part of the ride.
        hasHooted |= IsHeard(art::sounds::TrainHorn());
        SceneObject* train = manager.CurrentTrain();
        if (!train) return;
        for (const Collider* hull : train->GetAllInChildren<Collider>()) {
            // The world box is at least as large as the hull itself, so this check errs on the
            // strict side.
            const Bounds box = hull->WorldBounds();
            ASSERT_TRUE(Physics::OverlapBox({box.Center()}, box.Size(), {{Layer::Traffic, Layer::Player}, false, train})
                            .empty());
        }
        const bool isPassing = train->Position().x < crossing.Owner().Position().x - 5;
        // The exchange returns the old value and sets the flag, so one picture is taken, on the
        // first frame in which the train is past the crossing.
        if (isPassing && !std::exchange(isPictured, true)) town.Shot("traffic-train");
    };
    ASSERT_TRUE(town.driver.Follow(RouteIntoBay(town.network, Driver::Bus().WorldPose(), "old_town")));
    EXPECT_FALSE(crossing.IsClosed());
    // The reference goes empty when its object is destroyed. After the second leg that shows this
    // train is gone, and the one then found is its replacement.
    const Ref<SceneObject> waiting = manager.CurrentTrain();

    ASSERT_TRUE(town.driver.Follow(RouteIntoBay(town.network, Driver::Bus().WorldPose(), "rice_mill")));
    EXPECT_TRUE(hasHooted);
    EXPECT_FALSE(waiting);
    ASSERT_TRUE(manager.CurrentTrain());
    EXPECT_FALSE(manager.CurrentTrain()->Get<TrainController>()->IsMoving());
    EXPECT_FALSE(crossing.IsClosed());
}

TEST(Traffic, AQueueLeavesAStandingBusRoomToBackUp) {
    BusyTown town(kCityMap, "map1");
    const SceneObject& bus = Driver::Bus();
    // The middle of the bus's rear end, half a collider length behind its origin. It is taken
    // once, which is right only while the bus stands.
    const Vec3 tail = bus.TransformPoint({0, 0, -bus.Get<BoxCollider>()->size.z / 2});
    const auto follower = [&] {
        return Physics::Raycast(tail + kUp * 0.7f, -bus.Forward(), 15, {.layers = {Layer::Traffic}});
    };
    ASSERT_TRUE(town.RunUntil([&] { return follower().has_value(); }, 180));
    // Gives the queue time to close up, so that the gap is the one at which the cars settle.
    town.Run(20);
    ASSERT_TRUE(follower());
    const float gap = follower()->distance;
    EXPECT_GT(gap, 5);
    town.Shot("traffic-queue");

    // The bus can back up a few metres at a walking pace. Only a queue that is clear behind could make more room.
    constexpr float kBackingUp = 4;  // km/h.
    constexpr float kBackUp = 4;
    const Vec3 stood = bus.Position();
    float closest = gap;
    ASSERT_TRUE(town.driver.GetReady());
    town.ui.PressKey(Key::R);
    const bool isBack = town.RunUntil(
        [&] {
            // Acts only when the key's state differs from the wanted one. At 5 km/h with W held it
            // lets go, at 3 km/h with W up it presses, and otherwise it sends nothing.
            if ((std::abs(Driver::Car().Speed()) < kBackingUp) != Input::IsHeld(Key::W))
                Input::Push(Input::IsHeld(Key::W) ? input::Report{input::KeyUp{Key::W}} : input::KeyDown{Key::W});
            // Worked out anew on each frame, because the bus now moves and follower() still looks
            // from the old tail.
            const Vec3 rear = bus.TransformPoint({0, 0, -bus.Get<BoxCollider>()->size.z / 2});
            const auto car = Physics::Raycast(rear + kUp * 0.7f, -bus.Forward(), 15, {.layers = {Layer::Traffic}});
            if (car) closest = std::min(closest, car->distance);
            return Distance(bus.Position(), stood) > kBackUp;
        },
        20);
    // The run can end with the key held, so it is let go here in either case.
    Input::Push(input::KeyUp{Key::W});
    town.driver.Stop();
    EXPECT_TRUE(isBack);
    EXPECT_GT(closest, 1.5f);
}

TEST(Traffic, TheBusHasCompanyInEveryWeatherAndItsLampsBurnOnlyAtNight) {
    for (const auto& [map, file] : {std::pair{kCityMap, "map1"}, {kCoastMap, "map2"}}) {
        for (const int weather : {0, 1, 2}) {
            BusyTown town(map, file, weather);
            // Three cars in view within 80 m of the bus count as company.
            const auto isAmongTraffic = [&] { return CarsInView(80) >= 3; };
            ASSERT_TRUE(town.driver.FollowUntil(TourOfStops(town.layout, Driver::Bus().WorldPose()), isAmongTraffic));
            town.Shot(fmt::format("traffic-{}-{}", file, weather));
            const SceneObject& lamps = *FindFirst<TrafficCar>()->Owner().FindChild(kLampGlowPrefix);
            EXPECT_EQ(lamps.Get<MeshRenderer>()->IsEnabled(), weather == 2);
        }
    }
}

}  // namespace
}  // namespace busline
