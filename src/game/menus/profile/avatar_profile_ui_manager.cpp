#include "game/menus/profile/avatar_profile_ui_manager.h"

#include "game/playerdata/live/live_data_views.h"
#include "game/playerdata/progress/progress_keys.h"

namespace busline {

void AvatarProfileUIManager::RefreshFromPlayerPrefs() {
    Log::Info("[AvatarProfileUIManager] RefreshFromPlayerPrefs() called");
    ShowInAll({currentNameLettra}, kPlayerName.Get());
}

}  // namespace busline
