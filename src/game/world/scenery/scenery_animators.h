#pragma once

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace busline {

/// Spins its object about its own z axis.
class WindTurbineRotator : public Component {
public:
    float rotationSpeed = 120;  ///< Degrees a second.

private:
    void OnFrame() override;
};

/// Steps a light through a cycle of colours.
class SpotlightColorChanger : public Component {
public:
    Ref<Light> spotLight;       ///< The object's own when empty.
    std::vector<Color> colors;  ///< Five bright ones when empty.
    float changeInterval = 1;   ///< Seconds.

private:
    void OnStart() override;
    void OnFrame() override;
    void ShowColor() const;

    size_t currentIndex = 0;
    float timer = 0;
};

/// Bends its object's mesh, once, into ridges that run along x.
class CurveSandPlane : public Component {
public:
    float curveStrength = 0.5f;
    float curveFrequency = 1;  ///< Radians a metre.

private:
    void OnStart() override;
};

/// Rolls waves across its object's mesh, which is made anew each frame: keep it small.
class WaterWaves : public Component {
public:
    float waveHeight = 0.5f;
    float waveFrequency = 1;  ///< Radians a metre.
    float waveSpeed = 1;      ///< Radians a second.

private:
    void OnFrame() override;
};

}  // namespace busline
