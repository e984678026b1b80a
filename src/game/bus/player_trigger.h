#pragma once

#include "engine/physics/collider.h"
#include "game/bus/player_tag.h"

namespace busline {

/// A trigger volume that cares only for the player's bus.
class PlayerTrigger : public Component {
    virtual void OnPlayerEnter() = 0;

    void OnTriggerEnter(Collider& other) final {
        if (other.Owner().HasTag(kPlayerTag)) OnPlayerEnter();
    }
};

}  // namespace busline
