#pragma once

#include "art/city/plan/road_network.h"
#include "game/missions/career/mission_manager.h"
#include "support/driver.h"
#include "support/play_session.h"

namespace busline {

/// Plays a town's routes with the controls alone.
///
///     CareerDriver career(play);
///     ASSERT_TRUE(career.DriveRoute());
class CareerDriver {
public:
    using State = MissionManager::MissionState;

    explicit CareerDriver(const PlaySession& play, const art::MapLayout& town = art::MapLayout::Load("map1"))
        : driver(play), network(town), play(play) {}

    Driver driver;
    art::RoadNetwork network;

    /// Throws when no career is running.
    static MissionManager& Manager();

    [[nodiscard]] bool WaitFor(State state, float seconds = 30) const;
    /// Drives to the start stop unless the bus is there, and returns as boarding begins.
    [[nodiscard]] bool PullIn();
    /// From boarding or from the road, into the end stop's bay. It returns as the hold there begins.
    [[nodiscard]] bool DriveToEnd();
    /// Pulls in and drives on, and returns as the summary opens.
    [[nodiscard]] bool DriveToSummary();
    /// Presses Continue when it comes, and waits until the next route is armed or the last is done.
    [[nodiscard]] bool CloseSummary() const;
    [[nodiscard]] bool DriveRoute() { return DriveToSummary() && CloseSummary(); }

private:
    bool DriveInto(const SceneObject& stop, State arrived);

    const PlaySession& play;
};

}  // namespace busline
