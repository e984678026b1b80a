#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace busline {

/// Draws a menu less often while nobody is using it.
class IdleFrameRate : public Component {
public:
    float patience = 4;  ///< Seconds of real time without input.
    /// A menu at rest shows only slow fades, which look as smooth at this rate.
    int frameRate = 12;

private:
    void OnFrame() override;
    void OnDisable() override { Wake(); }
    void Wake();

    float idleTime = 0;
    Vec2 lastMousePosition{0};
    std::optional<int> wakingRate;
};

}  // namespace busline
