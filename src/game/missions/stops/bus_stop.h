#pragma once

#include <map>
#include <memory>

#include "engine/core/core.h"
#include "game/bus/player_trigger.h"

namespace busline {

/// The stops that share an id. It is the registry's own list, so a stop that is switched off leaves it at once.
using StopList = std::shared_ptr<std::vector<Ref<SceneObject>>>;

inline bool HasStops(const StopList& list) { return list && !list->empty(); }

/// A place where routes start and end. Its object stands in the middle of the bay and bears the stop's English name.
class BusStop : public PlayerTrigger {
public:
    std::string stopId;  ///< Several stops may share one.

    /// The enabled stops by id. An id without stops has no entry.
    static inline Static<std::map<std::string, StopList, std::less<>>> StopRegistry;

    /// Nothing when no stop has that id.
    static StopList WithId(std::string_view id);
    static SceneObject* FirstWithId(std::string_view id);
    /// The stop's name in the player's language.
    static std::string DisplayName(const SceneObject& stop);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerEnter() override;
};

/// Names the group that a stop belongs to.
class BusStopN : public Component {
public:
    std::string stopGroupId;
    std::string stopId;

private:
    void OnCreate() override { stopId = stopGroupId; }
};

}  // namespace busline
