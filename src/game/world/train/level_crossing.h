#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/world/train/train_manager.h"

namespace busline {

/// Closes the road while the train passes, and at other times keeps a queue from backing onto the rails.
/// Its object stands where the road meets the track.
class LevelCrossing : public Component {
public:
    /// One lane's way over the rails.
    struct Approach {
        Ref<SceneObject> lane;  ///< On the track, in the middle of the lane and facing its way.
        Ref<SceneObject> stop;
        Ref<SceneObject> barrier;  ///< Level when it is not turned; it rises about its z axis.
        std::array<Ref<SceneObject>, 2> lamps;
    };

    Ref<TrainManager> trainManager;
    std::vector<Approach> approaches;
    float warningTime = 8;  ///< Seconds before the train arrives.
    float trainLength = 0;  ///< Behind the train's origin.

    bool IsClosed() const { return isClosed; }

private:
    void OnFrame() override;
    /// Negative once the train's head has passed; nothing while no train is coming or on the crossing.
    std::optional<float> SecondsToTrain() const;

    bool isClosed = false;
    float lowered = 0;  ///< 0..1.
};

}  // namespace busline
