#pragma once

#include <vector>

#include "engine/core/core.h"

namespace busline {

/// Keeps panels that open by themselves from covering one another: of its layers, only the first that has a child
/// switched on is active. The others wait, and so do the components in them.
class PanelQueue : public Component {
public:
    std::vector<Ref<SceneObject>> layers;
    /// While one of these is shown, every layer waits: a popup over the layers would show their texts through it.
    std::vector<Ref<SceneObject>> blockers;

private:
    void OnLateFrame() override;
};

}  // namespace busline
