/*
 * Turns a map name into a saved boot request, with the loading route taken from the map's own
 * entry; a name without an entry counts as not downloaded.
 */
#include "game/shell/boot/play_request.h"

#include "game/shell/boot/game_bootstrap.h"

namespace busline {

bool IsFetchableScene(std::string_view map) {
    const PlayableMap* found = FindPlayableMap(map);
    return found && found->isDownloaded;
}

bool IsPlayableMap(std::string_view scene) { return FindPlayableMap(scene) != nullptr; }

void RequestPlay(const std::string& map) {
    kNextPlayableScene.Set(map);
    kUseFetchables.Set(IsFetchableScene(map) ? 1 : 0);
    kFromMenuFlow.SetAndSave(1);
    GameBootstrap::ResetBootFlag();
}

}  // namespace busline
