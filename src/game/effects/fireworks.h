#pragma once

#include <string_view>
#include <vector>

#include "game/effects/motion.h"

namespace busline::fx {

inline constexpr Color kSparkGold{1, 0.9f, 0.2f};
inline constexpr Color kSparkRed{1, 0.3f, 0.3f};
inline constexpr Color kSparkBlue{0.3f, 0.5f, 1};
inline constexpr Color kSparkGreen{0.3f, 1, 0.4f};
/// Gold, orange-red, violet, cyan, pink and lime.
inline constexpr std::array<Color, 6> kPartyColors{
    {{1, 0.84f, 0}, {1, 0.27f, 0}, {0.5f, 0, 1}, {0, 0.9f, 1}, {1, 0.08f, 0.58f}, {0.5f, 1, 0}}};

struct Burst {
    Vec2 center{0};  ///< From the parent's centre.
    Color color;
};

/// The flight of one particle: outward, slowing, spinning and fading, until it is hidden.
struct Spark {
    Range distance{150, 300};
    float duration = 1.2f;
    Range scale{0.5f, 1.2f};
    float spin = 360;        ///< Degrees a second.
    float fadeFrom = 0.5f;   ///< A share of the flight.
    bool twinkles = false;   ///< It starts at any angle, shrinks, and takes a new scale every frame.
    bool isRealTime = true;  ///< Also for the waits of its `Fireworks`.
};

/// Flies any object of the interface, tinting its image. `angle` is in degrees, anticlockwise from the right.
Routine Play(Spark spark, Ref<SceneObject> object, Burst burst, float angle);

/// Rings of coloured squares, one after another, in a container of their own.
struct Fireworks {
    std::string_view name = "FireworkBurst";
    std::string_view particleName = "Particle_{0}_{1}";  ///< Of the burst's number and the particle's.
    int minCount = 16;
    int maxCount = minCount;
    float size = 20;
    float jitter = 10;  ///< Degrees off the even spacing.
    float gap = 0.15f;  ///< Seconds after each burst.
    Spark spark{};
};

/// The sparks fly as routines of `host`. The container goes `linger` seconds after the last gap.
Routine Play(Fireworks fireworks, Ref<Component> host, Ref<SceneObject> parent, std::vector<Burst> bursts, float linger,
             Action fired = {});

}  // namespace busline::fx
