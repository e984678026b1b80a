/*
 * Waits cleanupDelay seconds after the start, then destroys objects by name and logs each one and
 * the total. ManualCleanup runs the same sweep at once, even with cleanupOnStart off.
 */
#include "game/shell/boot/fader_cleanup.h"

namespace busline {

void MenuSceneCleanup::OnStart() {
    if (cleanupOnStart) After(cleanupDelay, [this] { CleanupFaders(); });
}

void MenuSceneCleanup::CleanupFaders() {
    int removed = 0;
    for (SceneObject* object : AllObjects()) {
        if (!Contains(object->Name(), "Fader")) continue;
        Log::Info("[MenuSceneCleanup] Removing lingering fader: {}", object->Name());
        Destroy(object);
        ++removed;
    }
    if (removed == 0) return Log::Info("[MenuSceneCleanup] ✅ No faders to clean up - scene is clean!");
    Log::Info("[MenuSceneCleanup] ✅ Cleaned up {} fader object(s)", removed);
}

}  // namespace busline
