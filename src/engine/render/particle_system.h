#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"

namespace busline {

/// Throws out small camera-facing pictures from its object: smoke, sparks, rain, confetti.
/// On `Layer::UI` no camera draws it: a `UiParticles` does, and its lengths are canvas units.
class ParticleSystem : public Component {
public:
    /// Each particle draws its own value from between the two.
    struct Range {
        float min = 0;
        float max = 0;
    };

    struct Burst {
        float time = 0;  ///< Seconds into each run.
        int minCount = 0;
        int maxCount = 0;
    };

    /// `Local` particles move with the object; `World` ones are left behind.
    enum class Space { Local, World };

    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float angle = 0;
        float spin = 0;
        Color color;
    };

    MaterialPtr material;  ///< Unlit, with `Blend::Alpha` or `Blend::Additive`.
    bool playsOnEnable = true;
    bool loops = true;
    float duration = 1;  ///< Seconds of one run.
    bool usesRealTime = false;
    Space space = Space::World;
    int sortingOrder = 0;  ///< Higher is drawn over other see-through things.

    bool emits = true;
    float rate = 10;  ///< Particles a second.
    std::vector<Burst> bursts;
    int maxParticles = 1000;
    Vec3 boxSize{0};            ///< They start anywhere in this box around the object,
    Vec3 direction = kForward;  ///< and fly this way in its frame,
    float spread = 20;          ///< give or take so many degrees; 180 is every way.

    Range lifetime{1, 1};
    Range speed{1, 1};
    Range size{1, 1};
    Range spin;                 ///< Degrees a second.
    std::vector<Color> colors;  ///< Each takes one; white without any.
    Vec3 acceleration{0};       ///< Gravity and wind, in the simulation's space.
    float drag = 0;             ///< The share of its speed that one loses in a second, roughly.
    Curve sizeOverLife;         ///< Factors over 0..1; an empty curve counts as 1.
    Curve alphaOverLife;
    float streakTime = 0;    ///< Above 0, each is drawn as long as the way it flies in so many seconds.
    float hiddenWithin = 0;  ///< Metres from the camera.
    bool collides = false;   ///< Stored only.

    /// Starts a run from its beginning.
    void Play();
    /// Stops emitting; those in the air live on.
    void Stop() { isPlaying = false; }
    void Clear() { particles.clear(); }
    /// So many at once, playing or not.
    void Emit(int count);
    bool IsPlaying() const { return isPlaying; }

    const std::vector<Particle>& Particles() const { return particles; }
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override { Clear(); }
    void EmitOver(float seconds);

    std::vector<Particle> particles;
    bool isPlaying = false;
    float runTime = 0;
    float owed = 0;
};

}  // namespace busline
