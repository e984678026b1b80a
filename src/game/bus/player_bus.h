#pragma once

#include <string_view>
#include <vector>

#include "engine/core/find.h"
#include "game/bus/player_tag.h"

namespace busline {

/// The root of the player's bus, or null while none is loaded. With `Inactive::Include` an active bus is still
/// preferred to one that is switched off.
SceneObject* FindPlayerBus(std::string_view tag = kPlayerTag, Inactive inactive = Inactive::Skip);

/// Every object with the player's tag, in creation order, where a scene may hold a spare.
std::vector<SceneObject*> FindPlayerBuses(std::string_view tag = kPlayerTag);

/// The component on or under the player's bus.
template <class T>
T* FindOnPlayerBus(std::string_view tag = kPlayerTag) {
    const SceneObject* bus = FindPlayerBus(tag);
    return bus ? bus->GetInChildren<T>() : nullptr;
}

}  // namespace busline
