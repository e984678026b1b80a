/*
 * Finds a route by an exact match of its original name and returns its name in the current
 * language, or the original while there is no LocalizationManager.
 */
#include "game/shell/route_localizer.h"

#include "game/shell/localization.h"

namespace busline {

std::string RouteLocalizer::GetLocalizedRouteName(const std::string& originalRouteName) const {
    const LocalizationManager* manager = LocalizationManager::Instance();
    const auto route = std::ranges::find(allRoutes, originalRouteName, &RouteTranslation::routeName);
    if (!manager || route == allRoutes.end()) return originalRouteName;
    return manager->IsSinhala() ? route->sinhalaName : route->englishName;
}

}  // namespace busline
