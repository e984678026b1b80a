#pragma once

#include "engine/core/scene_object.h"

namespace busline {

/// The base of whatever moves the parts of a model for looks alone, such as a walker's limbs.
class Animator : public Component {
public:
    enum class Culling { AlwaysAnimate, OnlyWhileVisible };

    Culling culling = Culling::AlwaysAnimate;

    /// Asks for a one-off motion by name. One that it does not know is ignored.
    virtual void SetTrigger(std::string_view /*name*/) {}

protected:
    /// Nobody would see the parts move, so they may be left as they are.
    bool IsCulled() const;
};

}  // namespace busline
