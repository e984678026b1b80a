#pragma once

#include <string>
#include <vector>

#include "engine/core/singleton.h"

namespace busline {

/// The routes' names in both languages.
class RouteLocalizer : public Singleton<RouteLocalizer> {
public:
    struct RouteTranslation {
        std::string routeName;
        std::string englishName;
        std::string sinhalaName;
    };

    std::vector<RouteTranslation> allRoutes;

    /// A name that is not in the table comes back as it is.
    std::string GetLocalizedRouteName(const std::string& originalRouteName) const;

private:
    void OnCreate() override { ClaimAcrossLoads(); }
};

}  // namespace busline
