#pragma once

#include <array>

#include "engine/render/mesh_renderer.h"

namespace busline::art {

inline constexpr int kPersonLookCount = 16;

/// Modelled hanging from its pivot; it swings about x.
struct LimbArt {
    Model model;
    Vec3 pivot{0};
    /// Degrees at the height of a stride. The signs put the limbs in step: pitch each by `swing * sin(phase)`.
    float swing = 0;
};

/// A person who stands on the origin and faces along z.
struct PersonArt {
    Model body;                    ///< Head, trunk and skirt.
    std::array<LimbArt, 4> limbs;  ///< Left arm, right arm, left leg, right leg.
    Model shadow;
    float height = 0;
};

/// Any number will do: it wraps round `kPersonLookCount`. Made once and kept; any thread may ask.
const PersonArt& Person(int look);

/// The person standing still as one model, without a shadow, for scenery.
Model StandingPerson(int look);

}  // namespace busline::art
