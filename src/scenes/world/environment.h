#pragma once

#include <vector>

#include "engine/core/scene.h"
#include "engine/render/material.h"

namespace busline {

/// A material and what replaces it at night.
struct MaterialSwap {
    MaterialPtr usual;
    MaterialPtr replacement;
};

struct EnvironmentOptions {
    /// Swapped at night on every renderer under an object tagged "Building": lit windows, signs and lamp heads.
    std::vector<MaterialSwap> nightMaterials;
    /// Roads and pavements, which turn darker and glossy in the rain. They are changed in place.
    std::vector<MaterialPtr> wetMaterials;
    /// Metres in clear weather. The fog is complete at `fogEnd`: show and hide things only beyond it.
    float fogStart = 70;
    float fogEnd = 240;
    float sunHeading = 215;  ///< The compass heading at which the sun and the moon stand.
};

/// Makes the skies and the sounds ahead of `AddEnvironment`. Call it while a scene is prepared; any thread may.
void PrepareEnvironment();

/// Gives a map its sun, sky and fog, and the sunny, rainy or night look that the player chose.
///
/// Renderers on or under an object whose name starts with "_LightV" show only at night (lamp glows, pools of light),
/// and so do spot lights there or named "..._Spot_Light". Nothing is switched unless some object is tagged
/// "Building". Scenery that is instantiated later needs a `DayNightFollower` on its root.
void AddEnvironment(Scene& scene, EnvironmentOptions options = {});

/// The sunny look alone, whatever the weather: for the depot and for previews of art.
void AddDaylight(Scene& scene, const EnvironmentOptions& options = {});

}  // namespace busline
