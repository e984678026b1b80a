/*
 * Waits until `LinkManager` allows the start or times out, then opens the target.
 */
#include "game/shell/startup/scene_shortcut.h"

#include "engine/core/scenes.h"
#include "game/playerdata/links/link_manager.h"
#include "game/shell/boot/play_request.h"
#include "game/shell/scene_names.h"

namespace busline {

Routine SceneShortcut::Open() const {
    co_await Until([] { return LinkManager::Instance()->CanStartGame() || LinkManager::Instance()->timeoutTriggered; });
    // A playable map is passed on as a request, because the world scene loads in its stead.
    if (IsPlayableMap(target)) RequestPlay(target);
    Scenes::LoadAsync(IsPlayableMap(target) ? kWorldScene : target);
}

}  // namespace busline
