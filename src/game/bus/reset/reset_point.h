#pragma once

#include "engine/core/scene_object.h"
#include "engine/render/debug_lines.h"

namespace busline {

inline constexpr const char* kResetPointTag = "SP";

/// Shows a reset marker in the debug overlay. It is the object's tag that makes it one.
class ResetPoint : public Component {
    void OnDrawDebug() override {
        DebugLines::Sphere(Owner().Position() + kUp * 0.25f, 0.25f, DebugLines::kCyan);
        DebugLines::Ray(Owner().Position() + kUp, Owner().Forward(), DebugLines::kCyan);
    }
};

}  // namespace busline
