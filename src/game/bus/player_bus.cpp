/*
 * Looks up the player's bus by tag, trying active objects first and inactive ones only if the
 * caller allows it.
 */
#include "game/bus/player_bus.h"

namespace busline {

SceneObject* FindPlayerBus(std::string_view tag, Inactive inactive) {
    SceneObject* active = FindWithTag(tag);
    return active || inactive == Inactive::Skip ? active : FindWithTag(tag, Inactive::Include);
}

std::vector<SceneObject*> FindPlayerBuses(std::string_view tag) { return FindAllWithTag(tag); }

}  // namespace busline
