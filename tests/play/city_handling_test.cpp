/*
 * Measures how the bus handles on the real town maps, with a scripted driver pressing the real
 * controls. The fixture boots a map with missions off and traffic cleared, and offers ways to
 * place the bus and to measure kerb overhang or contact. Many tests replace the driver's frame
 * callback, which both advances the game and samples it, and then let the driver follow a path.
 * Others push key events directly and time the result.
 */
#include <gmock/gmock.h>

#include "engine/physics/physics.h"
#include "game/bus/fuel/fuel_station_trigger.h"
#include "game/playerdata/progress/progress_keys.h"
#include "support/driver.h"
#include "support/play_session.h"
#include "support/proving_ground.h"
#include "support/town_routes.h"

namespace busline {
namespace {

/// The real town with the real controls, and nothing else on its roads.
struct EmptyCity : PlaySession {
    explicit EmptyCity(int controlMode = 0, const char* scene = kCityMap, const char* town = "map1",
                       bool hasSignals = false)
        : PlaySession(
              {.saved = ReturningPlayer({{"control_mode", controlMode}, {"DisableMissions_Map1", 1}}), .scene = scene}),
          layout(art::MapLayout::Load(town)) {
        EXPECT_TRUE(WaitForBoot());
        if (hasSignals) {
            Step();  // The spawner sets the lights going as it starts.
            ClearTheRoadsButTheSignals();
        } else {
            ClearTheRoads();
        }
        Step();
    }

    void PutBus(const Pose& pose, float kmh = 0) const {
        Driver::Bus().SetPose(pose);
        // Halt() clears the motion left from the last run and must come first, or it would cancel
        // the new velocity. The speed is turned into metres a second: 80 km/h becomes about 22.2.
        Driver::Car().Body()->Halt();
        Driver::Car().Body()->SetVelocity(pose.Forward() * (kmh / kKmhPerMps));
    }

    /// How far the worst corner of the bus, or its side at the rear axle, hangs over the kerb.
    float Overhang() const {
        const Vec3 half = Driver::Bus().Get<BoxCollider>()->size / 2.0f;
        // Starting at 0 keeps the result from going negative, so 0 means that no measured point is
        // off the road.
        float worst = 0;
        for (const float side : {-1.0f, 1.0f}) {
            // 1 and -1 are the front and rear ends, and -0.5 is the rear axle, where the side cuts
            // in most on a tight turn.
            for (const float along : {-1.0f, -0.5f, 1.0f}) {
                worst = std::max(worst,
                                 network.DistanceFromRoad(Driver::Bus().TransformPoint(half * Vec3{side, 0, along})));
            }
        }
        return worst;
    }

    /// Keeps `worstOverhang` while the driver drives. It is slow to measure, so only every few frames.
    void WatchKerbs() {
        // The callback takes the place of the driver's own frame, so it has to call Step() or the
        // game would stand still.
        driver.runFrame = [this] {
            Step();
            if (Time::Frame() % 8 == 0) worstOverhang = std::max(worstOverhang, Overhang());
        };
    }

    /// What the bus runs into within `reach` of a junction's middle: a post or a wall with its body, a kerb with a
    /// tyre. Empty when it touches nothing there.
    std::string TouchNearAJunction(float reach) const {
        const Vec3 at = Driver::Bus().Position();
        const auto isNear = [&](const auto& junction) { return Distance(junction.center, at) < reach; };
        if (std::ranges::none_of(network.junctions, isNear)) return "";
        const BoxCollider& hull = *Driver::Bus().Get<BoxCollider>();
        // The collider's centre is offset from the bus's origin, so the box is moved by it in the
        // bus's own frame.
        const Pose box = Driver::Bus().WorldPose() * Pose{hull.center};
        const QueryFilter solids{.layers = {Layer::Buildings, Layer::Props}};
        for (const Collider* solid : Physics::OverlapBox(box, hull.size + Vec3{kTouchMargin}, solids))
            return fmt::format("{} at {}", solid->Owner().Name(), solid->Owner().Position());
        for (const CarController::Wheel& wheel : Driver::Car().wheels) {
            // A wheel in the air has no contact, and a contact may have no ground object, so both
            // are checked before the name is read.
            const auto& contact = wheel.collider->GroundContact();
            if (contact && contact->ground && contact->ground->Owner().Name() == "Pavement")
                return fmt::format("kerb at {}", contact->point);
        }
        return "";
    }

    // Added to the full size of the box, so it reaches 2 cm beyond the bus on each side and also
    // catches a bus that just rests against something.
    static constexpr float kTouchMargin = 0.04f;

    // The network is built from the layout and so must be declared after it.
    art::MapLayout layout;
    art::RoadNetwork network{layout};
    Driver driver{*this};
    float worstOverhang = 0;
};

TEST(CityHandling, TakesEveryTurnOfEveryJunctionAt25WithinTheRoad) {
    constexpr float kSpeed = 25;
    constexpr float kRunUp = 15;
    EmptyCity city;
    city.driver.cruiseSpeed = kSpeed;
    // Lifts the driver's limit for bends, so that it holds 25 through the turn instead of slowing
    // down for it.
    city.driver.cornerAcceleration = kFloatMax;
    city.WatchKerbs();
    for (const art::RoadNetwork::Turn& turn : city.network.turns) {
        const art::Path& approach = city.network.lanes[turn.fromLane].path;
        art::Path path = approach.Slice(approach.Length() - kRunUp, approach.Length());
        path.Append(turn.path.Points());
        // Has to be taken before the exit lane is appended. It marks the point 8 past the end of
        // the turn, while the path goes on so that the driver still has something to steer by.
        const float through = path.Length() + 8;
        path.Append(city.network.lanes[turn.toLane].path.Points());
        SCOPED_TRACE(fmt::format("{:.0f}° at {}", turn.angle, turn.path.PointAt(0)));

        ASSERT_TRUE(city.driver.GetReady());
        city.PutBus(path.PoseAt(0), kSpeed);
        float slowest = kSpeed;
        // The driver asks this as it goes, so the lowest speed is sampled here as well.
        const auto isThrough = [&] {
            slowest = std::min(slowest, Driver::Car().Speed());
            return city.driver.Progress() > through;
        };
        EXPECT_TRUE(city.driver.FollowUntil(path, isThrough, 20));
        // Reads the worst overhang and clears it in one go, so one bad turn isn't blamed on the
        // next.
        EXPECT_EQ(std::exchange(city.worstOverhang, 0), 0);
        EXPECT_GT(slowest, kSpeed - 5);
    }
}

TEST(CityHandling, ANewcomerTakesEveryJunctionOfBothCareersAt15WithTheSteeringKeysAndTouchesNothing) {
    constexpr float kSpeed = 15;
    constexpr float kJunctionReach = 40;
    for (const auto& [scene, town] : {std::pair{kCityMap, "map1"}, {kCoastMap, "map2"}}) {
        SCOPED_TRACE(town);
        EmptyCity city(0, scene, town, true);
        city.driver.cruiseSpeed = kSpeed;
        city.driver.shortestTap = 0.25f;
        std::vector<std::string> touches;  // Where each touch began.
        std::string touch;
        float fastest = 0;
        city.driver.runFrame = [&] {
            city.Step();
            fastest = std::max(fastest, Driver::Car().Speed());
            const bool wasTouching = !touch.empty();
            touch = city.TouchNearAJunction(kJunctionReach);
            // Only the change from free to touching is kept; a bus that scrapes along a wall for
            // many frames gives one entry.
            if (!touch.empty() && !wasTouching) touches.push_back(touch);
        };
        ASSERT_TRUE(city.driver.Follow(TourOfStops(city.layout, Driver::Bus().WorldPose()), 2000));
        EXPECT_THAT(touches, testing::IsEmpty());
        // Shows that the tour was really driven at the set speed and not crept through.
        EXPECT_NEAR(fastest, kSpeed, 1.5f);
    }
}

/// A turn off one road into another on the tour of the town's stops, with the stop line where a new player who holds
/// the key through it begins to turn.
struct Corner {
    art::Path path;  ///< From a run-up on the approach into the new road.
    // Distance along the path at which the corner counts as taken, 10 past the end of the turn.
    float through = 0;
    Pose stopLine;
    // The direction in which the turn ends, used to tell when the bus has come round.
    Vec3 exit{0};
    Key key = Key::A;
};

// Picks the turns that the tour really takes. The middle of a turn must lie within half a metre of
// the tour and point the same way within 10 degrees, which leaves out turns that merely cross it
// or run against it. Turns of less than 30 degrees count as straight on and are left out too.
std::vector<Corner> CornersOfTheTour(const EmptyCity& city) {
    constexpr float kRunUp = 30;
    constexpr float kStraightOn = 30;  ///< Degrees.
    const art::Path tour = TourOfStops(city.layout, Driver::Bus().WorldPose());
    std::vector<Corner> corners;
    for (const art::RoadNetwork::Turn& turn : city.network.turns) {
        const Pose middle = turn.path.PoseAt(turn.path.Length() / 2);
        const float along = tour.Nearest(middle.position);
        if (std::abs(turn.angle) < kStraightOn || Distance(tour.PointAt(along), middle.position) > 0.5f ||
            Angle(tour.PoseAt(along).Forward(), middle.Forward()) > 10)
            continue;
        Corner corner{.exit = turn.path.PoseAt(turn.path.Length()).Forward(), .key = turn.angle < 0 ? Key::A : Key::D};
        // A turn knows only its lanes, so the stop line is looked up through the arm whose
        // incoming lane is the one the turn starts from.
        for (const art::RoadNetwork::Junction& junction : city.network.junctions) {
            for (const art::RoadNetwork::Arm& arm : junction.arms) {
                if (arm.laneIn == turn.fromLane) corner.stopLine = arm.stopLine;
            }
        }
        const art::Path& approach = city.network.lanes[turn.fromLane].path;
        // An approach shorter than the run-up is used whole: with 22 metres the slice starts at 0
        // and not at -8.
        corner.path = approach.Slice(std::max(approach.Length() - kRunUp, 0.0f), approach.Length());
        corner.path.Append(turn.path.Points());
        corner.through = corner.path.Length() + 10;
        corner.path.Append(city.network.lanes[turn.toLane].path.Points());
        corners.push_back(std::move(corner));
    }
    return corners;
}

TEST(CityHandling, ANewcomerWhoHoldsTheTurnKeyFromTheStopLineAtAWalkingPaceTakesEveryCornerOfBothCareers) {
    constexpr float kJunctionReach = 40;
    constexpr float kAligned = 3;  ///< Degrees short of the new road at which the key comes up.
    struct Case {
        float speed;  ///< km/h.
        float past;   ///< Metres past the stop line that the middle of the bus is when the key goes down.
    };
    for (const auto& [scene, town] : {std::pair{kCityMap, "map1"}, {kCoastMap, "map2"}}) {
        EmptyCity city(0, scene, town, true);
        const std::vector<Corner> corners = CornersOfTheTour(city);
        // Guards the loops below, which would pass without driving if the selection came back
        // empty or held only one direction.
        EXPECT_GE(corners.size(), 4u);
        EXPECT_TRUE(std::ranges::any_of(corners, [](const Corner& each) { return each.key == Key::A; }));
        EXPECT_TRUE(std::ranges::any_of(corners, [](const Corner& each) { return each.key == Key::D; }));
        city.driver.cornerAcceleration = kFloatMax;
        // A red light would stop the bus in the middle of the run and spoil the speed limits
        // checked below.
        city.driver.obeysSignals = false;
        for (const auto& [speed, past] : {Case{11, 2.5f}, Case{15, 2.5f}, Case{13, 5}}) {
            city.driver.cruiseSpeed = speed;
            for (const Corner& corner : corners) {
                SCOPED_TRACE(fmt::format("{} at {:.0f} km/h, {} m past the line: {} at {}", town, speed, past,
                                         corner.key == Key::A ? "left" : "right", corner.stopLine.position));
                ASSERT_TRUE(city.driver.GetReady());
                city.PutBus(corner.path.PoseAt(0), speed);
                // Moves one way only, from Waiting to Holding to Done, so the key goes down once
                // for each corner and isn't pressed again if the heading wavers afterwards.
                enum class Hand { Waiting, Holding, Done } hand = Hand::Waiting;
                std::string touch;
                float held = 0;
                float slowest = kFloatMax;
                float fastest = 0;
                city.driver.heldKey = [&]() -> std::optional<Key> {
                    const float side = corner.key == Key::A ? -1 : 1;
                    // The sign makes the remaining angle positive for both directions: a left turn
                    // with -90 to go gives 90, which falls towards 0. Overshooting turns it
                    // negative, which also releases the key.
                    const float toTurn = side * SignedAngle(Driver::Bus().Forward(), corner.exit, kUp);
                    const Vec3 fromLine = Driver::Bus().Position() - corner.stopLine.position;
                    // Measured along the direction of the stop line, so a bus standing to one side
                    // of the lane still begins at the same point.
                    if (hand == Hand::Waiting && Dot(fromLine, corner.stopLine.Forward()) > past) hand = Hand::Holding;
                    if (hand == Hand::Holding && toTurn < kAligned) hand = Hand::Done;
                    // Without a key the steering stays with the driver, before the turn as well as
                    // after it.
                    if (hand != Hand::Holding) return std::nullopt;
                    // The time and both speeds are sampled only while the key is down, so the
                    // limits below apply to the turn and not to the approach.
                    held += Time::Delta();
                    slowest = std::min(slowest, Driver::Car().Speed());
                    fastest = std::max(fastest, Driver::Car().Speed());
                    return corner.key;
                };
                city.driver.runFrame = [&] {
                    city.Step();
                    // Keeps the first touch, as later ones often follow from it.
                    if (touch.empty()) touch = city.TouchNearAJunction(kJunctionReach);
                };
                EXPECT_TRUE(
                    city.driver.FollowUntil(corner.path, [&] { return city.driver.Progress() > corner.through; }, 30));
                EXPECT_EQ(hand, Hand::Done);
                EXPECT_GT(held, 3);  // A quarter turn at a walking pace takes several seconds.
                EXPECT_EQ(touch, "");
                EXPECT_GT(slowest, speed - 2);
                EXPECT_LT(fastest, speed + 2);
            }
        }
        // The callback refers to variables of the loop above, which no longer exist here.
        city.driver.heldKey = nullptr;
    }
}

TEST(CityHandling, OnAStraightTheKeysReach50InSevenToTwelveSecondsAndBrakeWithin25MetresHandsOff) {
    EmptyCity city;
    // The longest lane leaves the most room to speed up and brake again.
    const art::Path& lane =
        std::ranges::max_element(city.network.lanes, {}, [](const auto& each) { return each.path.Length(); })->path;
    ASSERT_TRUE(city.driver.GetReady());
    const Pose start = lane.PoseAt(0);
    city.PutBus(start);
    city.Run(1);

    Input::Push(input::KeyDown{Key::W});
    const float pressed = Time::Now();
    // The time limit is the upper bound of 12 seconds, and the check after it is the lower bound
    // of 7.
    EXPECT_TRUE(city.RunUntil([] { return Driver::Car().Speed() >= 50; }, 12));
    EXPECT_GT(Time::Now() - pressed, 7);
    Input::Push(input::KeyUp{Key::W});
    const Vec3 braked = Driver::Bus().Position();
    Input::Push(input::KeyDown{Key::S});
    // The absolute value is needed because holding the key can carry the bus past a standstill
    // into reverse.
    EXPECT_TRUE(city.RunUntil([] { return std::abs(Driver::Car().Speed()) < 0.05f; }, 10));
    Input::Push(input::KeyUp{Key::S});
    EXPECT_LT(Distance(Driver::Bus().Position(), braked), 25);
    // Projecting onto the starting pose's right leaves only the drift to the side, however far the
    // bus has gone. No steering key is pressed in the whole run.
    EXPECT_LT(std::abs(Dot(Driver::Bus().Position() - start.position, start.Right())), 0.3f);
    EXPECT_LT(Angle(Driver::Bus().Forward(), start.Forward()), 1);
}

TEST(CityHandling, ReachesAStopsBayInEveryControlMode) {
    for (const int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        EmptyCity city(mode);
        const std::string& stop = city.layout.chain.at(3);
        const art::Path route = RouteIntoBay(city.network, Driver::Bus().WorldPose(), stop);
        city.WatchKerbs();
        ASSERT_TRUE(city.driver.Follow(route));
        EXPECT_LT(Distance(Driver::Bus().Position(), city.network.StopNamed(stop).pose.position), 2);
        EXPECT_LT(city.worstOverhang, 0.3f);
    }
}

TEST(CityHandling, TheDriverWaitsBehindAVehicleUntilItHasGone) {
    EmptyCity city;
    const art::Path route = TourOfStops(city.layout, Driver::Bus().WorldPose());
    // A block two high is raised by one so that it stands on the road instead of being half sunk
    // into it.
    SceneObject& van = AddBlock(route.PointAt(60) + kUp, Vec3{2}).Owner();
    van.SetLayer(Layer::Traffic);
    // Following fails because the 20 seconds run out behind the van, and the next line shows that
    // the bus stopped about 10 short of it.
    EXPECT_FALSE(city.driver.Follow(route, 20));
    EXPECT_NEAR(city.driver.Progress(), 50, 3);

    Destroy(&van);
    // Progress counts from the start of the new slice. The van stood about 10 into it, so 30 means
    // well past that place.
    EXPECT_TRUE(
        city.driver.FollowUntil(route.Slice(city.driver.Progress(), 200), [&] { return city.driver.Progress() > 30; }));
}

TEST(CityHandling, TheSameKeysEndInTheSamePlaceAt30And144FramesASecond) {
    // Each entry presses its keys, runs for its seconds and lets go again. A third of a second is
    // 10 frames at 30 a second and 48 at 144, so a tap lasts equally long at both rates.
    const std::pair<std::vector<Key>, float> script[] = {{{Key::W}, 4}, {{Key::W, Key::D}, 1.0f / 3},
                                                         {{Key::W}, 1}, {{Key::W, Key::A}, 1.0f / 3},
                                                         {{Key::W}, 2}, {{}, 1},
                                                         {{Key::S}, 3}};
    std::vector<Vec3> ends;
    for (const float rate : {30.0f, 144.0f}) {
        EmptyCity city;
        const art::Path& lane =
            std::ranges::max_element(city.network.lanes, {}, [](const auto& each) { return each.path.Length(); })->path;
        ASSERT_TRUE(city.driver.GetReady());
        city.PutBus(lane.PoseAt(0));
        city.frameTime = 1 / rate;
        for (const auto& [keys, seconds] : script) {
            for (const Key key : keys) Input::Push(input::KeyDown{key});
            city.Run(seconds);
            for (const Key key : keys) Input::Push(input::KeyUp{key});
        }
        ends.push_back(Driver::Bus().Position());
        // Two buses that never moved would also end in the same place, so each run has to cover
        // some distance.
        EXPECT_GT(Distance(ends.back(), lane.PointAt(0)), 50);
    }
    EXPECT_LT(Distance(ends[0], ends[1]), 3);
}

TEST(CityHandling, FullThrottleInAnyDirectionEndsInsideTheTownAndTheResetKeyFindsTheRoad) {
    EmptyCity city;
    Bounds streets;
    for (const art::Path& kerb : city.network.kerbs) {
        for (const Vec3 point : kerb.Points()) streets.Include(point);
    }
    for (const art::RoadNetwork::Junction& junction : city.network.junctions) {
        SCOPED_TRACE(fmt::format("from {}", junction.center));
        ASSERT_TRUE(city.driver.GetReady());
        // Faces away from the middle of the town, towards its edge. Adding kForward keeps the
        // direction from being zero for a junction that lies right at the centre.
        city.PutBus({junction.center, LookRotation(Flat(junction.center - streets.Center()) + kForward)}, 80);
        Input::Push(input::KeyDown{Key::W});
        // Dropping 5 below the lowest kerb would mean that the bus fell off the ground, so running
        // out the 15 seconds is the good outcome.
        EXPECT_FALSE(city.RunUntil([&] { return Driver::Bus().Position().y < streets.min.y - 5; }, 15));
        Input::Push(input::KeyUp{Key::W});
        // The closest point of the bounds is the bus's own position while it is inside them, which
        // gives 0; beyond the streets it may go up to 120.
        EXPECT_LT(Distance(streets.ClosestPoint(Driver::Bus().Position()), Driver::Bus().Position()), 120);

        city.ui.PressKey(Key::Backspace);
        city.Run(3);
        // After the reset the whole bus must be on the road, and the next check wants it nearly
        // upright.
        EXPECT_EQ(city.Overhang(), 0);
        EXPECT_LT(Angle(Driver::Bus().Up(), kUp), 8);
    }
}

TEST(CityHandling, EachFuelStationCanBeDrivenIntoAndFillsTheTankForCoins) {
    EmptyCity city;
    const std::vector<FuelStationTrigger*> stations = FindAll<FuelStationTrigger>(Inactive::Include);
    ASSERT_EQ(stations.size(), 2u);
    Ostrel_FuelTank& tank = *Driver::Car().AddOn<Ostrel_FuelTank>();
    for (const FuelStationTrigger* station : stations) {
        const Vec3 pumps = station->Owner().Position();
        const auto [lane, along] = city.network.NearestLane(pumps);
        const art::Path& road = city.network.lanes[lane].path;
        // Stays on the lane from 40 to 22 before the pumps, then heads for a point 9 before them
        // in the direction of the road, so the bus rolls in parallel to it.
        art::Path route = road.Slice(along - 40, along - 22);
        route.Append(std::array{pumps - road.PoseAt(along).Forward() * 9.0f, pumps});
        city.PutBus(route.PoseAt(0));
        // The field works as the current level here: it is set to 20 and has to read 60 once the
        // tank is full.
        tank.fuelTankCapacity = 20;
        const int coins = kCoins.Get();

        ASSERT_TRUE(city.driver.Follow(route, 40));
        city.Run(1);
        city.Shot("refuelling");
        EXPECT_TRUE(city.RunUntil([] { return IsShown("Tank Full!"); }, 5));
        EXPECT_NEAR(tank.fuelTankCapacity, 60, 0.01f);
        // Filling 40 units costs about 201 coins, roughly five a unit. The balance is read before
        // the drive, so the cost covers this station only.
        EXPECT_NEAR(coins - kCoins.Get(), 201, 2);
    }
}

}  // namespace
}  // namespace busline
