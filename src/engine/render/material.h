#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/render/texture.h"

namespace busline {

/// The names of the shaders in `resources/shaders`.
namespace shaders {
inline constexpr const char* kLit = "Lit";      ///< Ambient, sun, spot lights and fog.
inline constexpr const char* kUnlit = "Unlit";  ///< Colour, texture and fog.
inline constexpr const char* kSky = "Sky";      ///< For `RenderSettings::skybox`.
inline constexpr const char* kError = "Error";  ///< Magenta; stands in for an unknown name.
}  // namespace shaders

inline constexpr const char* kEmissionKeyword = "_EMISSION";

enum class Blend {
    Opaque,
    Cutout,    ///< Texels under half alpha are holes.
    Alpha,     ///< Glass, contact shadows.
    Additive,  ///< Glows and pools of light.
};

/// How a surface looks. Renderers share one until a renderer asks for its own instance.
struct Material {
    std::string name;
    std::string shader = shaders::kLit;
    Color color = kWhite;
    TexturePtr texture;
    Vec2 textureScale{1};
    Vec2 textureOffset{0};
    /// Added after lighting, times `emissionMap` if there is one, while `kEmissionKeyword` is on.
    Color emissionColor = kBlack;
    TexturePtr emissionMap;
    float gloss = 0;  ///< 0..1: the sun's highlight and the sky's sheen on paint, glass and water.
    Blend blend = Blend::Opaque;
    bool isDoubleSided = false;
    /// Wins over a surface that it lies on, the higher the more: road markings 1, shadows on them 2.
    int decalLevel = 0;
    std::set<std::string, std::less<>> keywords;
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(Material material) { return std::make_shared<Material>(std::move(material)); }

}  // namespace busline
