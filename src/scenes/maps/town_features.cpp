#include "scenes/maps/town.h"
#include "scenes/missions/career.h"
#include "scenes/missions/people.h"

namespace busline {

std::vector<TownFeature> TownFeatures() {
    return {
        PrepareCareer,
        PrepareTownPeople,
    };
}

}  // namespace busline
