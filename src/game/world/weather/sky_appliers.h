#pragma once

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "game/world/weather/environment_mode.h"

namespace busline {

/// Drives the scene's `DayNight` from the menu's choice, and may bring a night sky of its own.
class ApplyEnvironmentFromMenu : public Component {
public:
    MaterialPtr nightSkybox;

    void Apply(EnvironmentMode mode) const;

private:
    void OnStart() override { Apply(SavedEnvironmentMode()); }
};

/// Sets the rainy sky and nothing else. A `DayNight` in the same scene replaces it two frames later.
class RainySkyboxApplier : public Component {
public:
    MaterialPtr rainySkybox;
    bool forceRainy = false;

    void ApplyIfRainy() const;

private:
    void OnStart() override { ApplyIfRainy(); }
};

}  // namespace busline
