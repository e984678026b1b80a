/*
 * Gathers the towns' features into one list of plain function pointers, so a new feature needs
 * only its header and an entry here.
 */
#include "scenes/maps/town.h"
#include "scenes/missions/career.h"
#include "scenes/missions/minimap/minimap.h"
#include "scenes/missions/people.h"
#include "scenes/onboarding/onboarding.h"
#include "scenes/traffic/town_traffic.h"

namespace busline {

std::vector<TownFeature> TownFeatures() {
    return {
        PrepareCareer, PrepareTownPeople, PrepareTraffic, PrepareRailway, PrepareMinimap, PrepareFirstRoute,
    };
}

}  // namespace busline
