#pragma once

#include "engine/core/scene_object.h"

namespace busline::fx {

enum class Emission {
    Looping,
    Once,  ///< The object is destroyed when its last particle has died.
};

/// Plays a template with a `ParticleSystem` at the centre of an element. Nothing without either.
SceneObject* SpawnUIParticleEffect(const ObjectTemplate& effect, SceneObject* parent,
                                   Emission emission = Emission::Looping);

}  // namespace busline::fx
