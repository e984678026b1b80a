#pragma once

#include <cstdint>
#include <initializer_list>

namespace busline {

/// What kind of thing an object is to cameras, lights and casts. There is room for 32.
enum class Layer : uint8_t {
    Default,
    IgnoreRaycast,  ///< Solid, but unseen by casts that do not ask for it.
    UI,
    Ground,  ///< Roads, pavements and terrain.
    Buildings,
    Props,
    Foliage,
    Water,
    Player,
    Traffic,
    People,
    Minimap,  ///< Seen by the minimap's camera only.
};

inline constexpr int kLayerCount = 32;

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits |= 1u << static_cast<int>(layer);
    }

    static constexpr LayerMask All() { return ~LayerMask{}; }

    constexpr bool Has(Layer layer) const { return (bits >> static_cast<int>(layer) & 1) != 0; }
    constexpr bool IsEmpty() const { return bits == 0; }
    constexpr uint32_t Bits() const { return bits; }

    constexpr LayerMask operator~() const { return FromBits(~bits); }
    constexpr LayerMask operator|(LayerMask other) const { return FromBits(bits | other.bits); }
    constexpr LayerMask operator&(LayerMask other) const { return FromBits(bits & other.bits); }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    static constexpr LayerMask FromBits(uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }

    uint32_t bits = 0;
};

}  // namespace busline
