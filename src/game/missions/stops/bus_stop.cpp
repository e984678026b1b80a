/*
 * Keeps a registry of stops by id, which OnEnable and OnDisable maintain and the static lookups
 * read. A stop also ends the mission when the player enters it and its id matches that of the
 * current end point.
 */
#include "game/missions/stops/bus_stop.h"

#include "game/missions/career/mission_manager.h"
#include "game/shell/route_localizer.h"

namespace busline {

StopList BusStop::WithId(std::string_view id) {
    const auto entry = StopRegistry->find(id);
    return entry == StopRegistry->end() ? nullptr : entry->second;
}

SceneObject* BusStop::FirstWithId(std::string_view id) {
    const StopList stops = WithId(id);
    return HasStops(stops) ? stops->front().Get() : nullptr;
}

std::string BusStop::DisplayName(const SceneObject& stop) {
    const RouteLocalizer* names = RouteLocalizer::Instance();
    return names ? names->GetLocalizedRouteName(stop.Name()) : stop.Name();
}

void BusStop::OnEnable() {
    if (stopId.empty()) return;
    // For a new id, operator[] inserts a null pointer, which the next line replaces with an empty
    // list.
    StopList& stops = (*StopRegistry)[stopId];
    if (!stops) stops = std::make_shared<StopList::element_type>();
    if (std::ranges::count(*stops, &Owner(), &Ref<SceneObject>::Get) > 0) return;
    stops->push_back(Owner());
    Log::Info("[BusStop] Registered '{}' at {} (total: {})", stopId, Owner().Name(), stops->size());
}

void BusStop::OnDisable() {
    const StopList stops = WithId(stopId);
    if (!stops) return;
    std::erase(*stops, &Owner());
    // The local `stops` shares ownership, so erasing the entry does not destroy the list while it
    // is in use here.
    if (stops->empty()) StopRegistry->erase(stopId);
}

void BusStop::OnPlayerEnter() {
    const auto* manager = FindFirst<MissionManager>();
    const SceneObject* end = manager ? manager->GetCurrentEndPoint() : nullptr;
    const BusStop* endStop = end ? end->Get<BusStop>() : nullptr;
    // Ids are compared, not objects, so entering another stop that shares the end point's id
    // counts too.
    if (!endStop || endStop->stopId != stopId) return;
    Log::Info("[BusStop] Mission complete triggered at {} (ID: {})", Owner().Name(), stopId);
    manager->OnMissionComplete();
}

}  // namespace busline
