/*
 * Fills a scene with the online services, the city profile and the saved preferences, and then
 * with one object for each manager.
 */
#include "scenes/shell/persistent_managers.h"

#include "game/playerdata/ads/unpaid_coins.h"
#include "game/playerdata/links/network_checker.h"
#include "game/playerdata/live/live_data_manager.h"
#include "game/playerdata/profile/profile_labels.h"
#include "game/playerdata/profile/profile_manager.h"
#include "game/playerdata/progress/currency_bank.h"
#include "game/playerdata/progress/level_system.h"
#include "game/shell/levels/game_manager.h"
#include "game/shell/localization.h"
#include "game/shell/route_localizer.h"
#include "scenes/online/services.h"
#include "scenes/shell/saved_preferences.h"
#include "scenes/world/city_profile.h"

namespace busline {

// Does not look for managers left by an earlier scene. Each call creates the whole set again and
// relies on the duplicates to remove themselves, so a manager added here must be able to do that
// too. Callers may look a manager up as soon as this returns, as the entry scene does to give the
// `NetworkChecker` its popup.
void AddPersistentManagers(Scene& scene) {
    AddOnlineServices(scene);
    AddCityProfile(scene);
    AddSavedPreferences(scene);
    // Each has an object of its own, because a duplicate destroys the object that it is on.
    scene.Create("NetworkChecker").Add<NetworkChecker>();
    scene.Create("LocalizationManager").Add<LocalizationManager>();
    scene.Create("RouteLocalizer").Add<RouteLocalizer>();
    scene.Create("ProfileManager").Add<ProfileManager>();
    scene.Create("LevelManager").Add<LevelManager>();
    scene.Create("ProfileUI").Add<ProfileUI>();
    scene.Create("CurrencyBank").Add<CurrencyBank>();
    scene.Create("LevelSystem").Add<LevelSystem>();
    scene.Create("LiveDataManager").Add<LiveDataManager>();
    scene.Create("UnpaidCoins").Add<UnpaidCoinsPayer>();
    scene.Create("GameManager").Add<GameManager>();
}

}  // namespace busline
