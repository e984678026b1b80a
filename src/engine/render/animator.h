#pragma once

#include "engine/core/scene_object.h"

namespace busline {

/// The base of whatever moves the parts of a model for looks alone, such as a walker's limbs.
class Animator : public Component {
public:
    enum class Culling { AlwaysAnimate, OnlyWhileVisible };

    Culling culling = Culling::AlwaysAnimate;

protected:
    /// Nobody would see the parts move, so they may be left as they are.
    bool IsCulled() const;
};

}  // namespace busline
