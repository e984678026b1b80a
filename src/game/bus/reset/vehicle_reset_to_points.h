#pragma once

#include <optional>

#include "engine/core/core.h"
#include "engine/physics/rigid_body.h"
#include "game/bus/player_tag.h"
#include "game/bus/reset/reset_point.h"

namespace busline {

/// Puts a stuck bus back on the nearest reset marker.
class VehicleResetToPoints : public Component {
public:
    Ref<RigidBody> rb;            ///< Found by `playerTag` when empty.
    Ref<SceneObject> visualRoot;  ///< Moved along when it has another root than the rigid body.
    std::string spawnTag = kResetPointTag;
    float lift = 1.5f;
    bool autoBindToPlayerTag = true;
    std::string playerTag = kPlayerTag;
    float initialBindDelay = 0.1f;
    float rebindPollInterval = 0.25f;
    float rebindTimeout = 15;  ///< 0 or less searches without end.
    std::vector<Ref<Component>> ostrelBehavioursToSuspend;
    bool debugLogs = true;

    /// A press while the bus is still being moved is ignored.
    void ResetToNearestSpawn();
    void ForceRebindNow();
    void SetPlayerTag(std::string tag);

private:
    void OnCreate() override;
    bool EnsureRB();
    RigidBody* TryFindPlayerRB() const;
    bool TryBind();
    Routine AutoBindRoutine();
    Pose NearestSpawnPose() const;
    Routine ApplySnapRoutine(Pose target);
    void EndSnap();
    void SetBehavioursEnabled(bool enabled) const;

    template <class... Args>
    void Note(Log::Level level, fmt::format_string<Args...> format, Args&&... args) const {
        if (debugLogs) Log::Write(level, format, fmt::make_format_args(args...));
    }

    std::optional<RoutineHandle> rebindCo;  ///< Nothing until one has been started.
    bool isSnapping = false;
    Ref<RigidBody> madeKinematic;
};

}  // namespace busline
