#pragma once

#include "engine/core/core.h"

namespace busline {

struct RouteData {
    std::string routeName;
    std::string cityName;
    std::string startStopId;  ///< Keys of `BusStop::StopRegistry`.
    std::string endStopId;
};

/// A town's chain of routes, in the order in which they are driven.
class MissionDatabase : public Component {
public:
    std::string cityName;
    std::vector<RouteData> availableRoutes;
};

}  // namespace busline
