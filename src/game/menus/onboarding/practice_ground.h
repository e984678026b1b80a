#pragma once

#include "engine/core/core.h"

namespace busline {

/// Makes a town a place to practise in for as long as the tutorial lasts. The career waits, so that no boarding hides
/// the control being taught, and a bus that has wandered off is brought back at the end. It stands at the spawn point.
class PracticeGround : public Component {
public:
    /// Switched off until the tutorial has left the screen, as is the object of the `MissionManager`.
    std::vector<Ref<SceneObject>> waiting;
    Vec2 reach{2, 18};   ///< Metres to either side and along the road within which the bus may stay where it is.
    float maxTurn = 20;  ///< Degrees off the road's heading, likewise.

private:
    void OnCreate() override;
    void SetWaiting(bool isWaiting) const;
    void FetchStrayBus() const;
};

}  // namespace busline
