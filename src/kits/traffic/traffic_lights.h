#pragma once

#include <vector>

#include "engine/core/scene_object.h"

namespace busline::Civis {

enum class Aspect { Red, Amber, Green };

/// Gives the two phases of a junction's lights green in turn.
class TrafficLights : public Component {
public:
    /// The signal of one road into the junction. Each object is active only while it applies.
    struct Signal {
        int phase = 0;  ///< 0 or 1.
        Ref<SceneObject> red;
        Ref<SceneObject> amber;
        Ref<SceneObject> green;
        Ref<SceneObject> stop;  ///< Holds the cars at the line.
    };

    std::vector<Signal> signals;
    float greenTime = 12;
    float amberTime = 2.5f;
    float clearingTime = 1.5f;  ///< Red for all.
    float cycleOffset = 0;      ///< Seconds, so that a town's junctions do not all change together.

    Aspect AspectOf(int phase) const;

private:
    void OnFrame() override;
};

/// A junction's lights, standing ready on either side of the road.
class TFShiftHand2 : public Component {
public:
    Ref<SceneObject> rightHandLights;
    Ref<SceneObject> leftHandLights;

    /// 0 is right-hand traffic; 1 and 2 keep left.
    void RightHand(int hand) const {
        SetActive(rightHandLights, hand == 0);
        SetActive(leftHandLights, hand != 0);
    }
};

}  // namespace busline::Civis
