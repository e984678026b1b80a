#include <stdexcept>

#include "bench.h"
#include "game/missions/career/mission_manager.h"
#include "game/world/traffic/traffic_system.h"
#include "support/driver.h"
#include "support/play_session.h"
#include "support/town_routes.h"

namespace busline::bench {
namespace {

constexpr float kFillingTime = 5;

/// All of the game's work but the drawing, while the bus tours the city among so many vehicles.
void MeasureWithVehicles(int count, float seconds) {
    PlaySession play({.saved = ReturningPlayer({{kDisableMissions.Name(), 1}}), .scene = kCityMap});
    if (!play.WaitForBoot()) throw std::runtime_error("the map did not boot");
    Civis::TrafficSystem& traffic = *FindFirst<Civis::TrafficSystem>();
    traffic.actualMaxVehicles = count;
    for (Civis::TrafficCar* car : FindAll<Civis::TrafficCar>()) car->Remove();
    play.Run(kFillingTime);
    play.waitsForBackground = false;
    play.frameTime = Time::PhysicsStep();  // So that no frame is without a physics step.

    std::vector<double> frames;
    std::vector<double> vehicles;
    Driver driver(play);
    driver.runFrame = [&] {
        frames.push_back(Milliseconds([&] { play.Step(); }));
        vehicles.push_back(traffic.nVehicles);
    };
    (void)driver.Follow(TourOfStops(art::MapLayout::Load("map1"), Driver::Bus().WorldPose()), seconds);
    if (frames.empty()) throw std::runtime_error("the bus did not start");

    Report(fmt::format("{}-median-vehicles", count), Percentile(vehicles, 50));
    Report(fmt::format("{}-median-ms", count), Percentile(frames, 50));
    Report(fmt::format("{}-p99-ms", count), Percentile(frames, 99));
}

void MeasureTraffic(float seconds) {
    for (const int count : {10, 25, 50}) MeasureWithVehicles(count, seconds);
}

const Scenario kTraffic{"traffic", MeasureTraffic};

}  // namespace
}  // namespace busline::bench
