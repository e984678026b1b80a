/*
 * Plays a career route by steering the bus along planned paths while it watches the mission
 * manager's state. A leg succeeds when the state changes, not when the path ends. The calls follow
 * the route's order: pull in, drive to the end, then close the summary.
 */
#include "support/career_driver.h"

#include <stdexcept>

#include "game/missions/summary/mission_summary_ui.h"
#include "support/town_routes.h"

namespace busline {

MissionManager& CareerDriver::Manager() {
    auto* manager = FindFirst<MissionManager>();
    if (!manager) throw std::logic_error("no career is running");
    return *manager;
}

bool CareerDriver::WaitFor(State state, float seconds) const {
    return play.RunUntil([state] { return Manager().State() == state; }, seconds);
}

bool CareerDriver::DriveInto(const SceneObject& stop, State arrived) {
    const art::Path route = RouteIntoBay(network, Driver::Bus().WorldPose(), stop.Get<BusStop>()->stopId);
    // The follow also gives false when the bus reaches the end of the path before the state has
    // changed, so the state gets two more seconds.
    return driver.FollowUntil(route, [arrived] { return Manager().State() == arrived; }) || WaitFor(arrived, 2);
}

bool CareerDriver::PullIn() {
    if (!play.RunUntil([] { return Manager().State() != State::Uninitialized; })) return false;
    if (Manager().IsPlayerAtStart()) return WaitFor(State::BoardingAtStart);
    return DriveInto(*Manager().GetCurrentStartPoint(), State::BoardingAtStart);
}

bool CareerDriver::DriveToEnd() {
    // The first wait lets this be called while passengers still board.
    return WaitFor(State::DrivingToEnd) && DriveInto(*Manager().GetCurrentEndPoint(), State::DeboardingAtEnd);
}

bool CareerDriver::DriveToSummary() {
    return PullIn() && DriveToEnd() && play.RunUntil([] { return Manager().summaryUI->panelRoot->IsActive(); });
}

bool CareerDriver::CloseSummary() const {
    return play.ui.ClickWhenReady("ResultContinue") && play.RunUntil([] {
        // The panel counts too, since the state may still be Summary when it shows.
        return Manager().State() != State::Summary || Manager().allMissionsCompletePanel->IsActive();
    });
}

}  // namespace busline
