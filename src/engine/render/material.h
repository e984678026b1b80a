#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/render/texture.h"

namespace busline {

/// The names of the shaders.
namespace shaders {
inline constexpr const char* kLit = "Lit";      ///< Ambient, sun, spot lights and fog.
inline constexpr const char* kUnlit = "Unlit";  ///< Colour, texture and fog.
/// For `RenderSettings::skybox`. Its texture's u runs around the compass; v is the sine of the height in the sky.
inline constexpr const char* kSky = "Sky";
inline constexpr const char* kError = "Error";  ///< Magenta; stands in for an unknown name.
}  // namespace shaders

/// A way of colouring surfaces.
struct Shader {
    enum class Kind { Lit, Unlit, Sky, Error };

    std::string_view name;
    Kind kind;

    /// The running game's shader of that name, if it has one.
    static const Shader* Find(std::string_view name);
};

inline constexpr const char* kEmissionKeyword = "_EMISSION";
inline constexpr const char* kNoHighlightsKeyword = "_SPECULARHIGHLIGHTS_OFF";  ///< Switches `gloss` off.
inline constexpr const char* kMetallicKeyword = "_METALLICSPECGLOSSMAP";

/// What the shaders call a material's colour and textures. `kLit` has a base map; the others a main texture.
inline constexpr const char* kBaseColorProperty = "_BaseColor";
inline constexpr const char* kBaseMapProperty = "_BaseMap";
inline constexpr const char* kMainTexProperty = "_MainTex";
inline constexpr const char* kEmissionMapProperty = "_EmissionMap";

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
    TexturePtr metallicMap;  ///< Only stored: no shader reads it.
    float gloss = 0;         ///< 0..1: the sun's highlight and the sky's sheen on paint, glass and water.
    Blend blend = Blend::Opaque;
    bool isDoubleSided = false;
    /// Wins over a surface that it lies on, the higher the more: road markings 1, shadows on them 2.
    int decalLevel = 0;
    std::set<std::string, std::less<>> keywords;
    /// What draws it: found by the name in `shader` when it is first drawn, and kept from then on.
    const Shader* boundShader = nullptr;

    bool HasProperty(std::string_view property) const;
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(Material material) { return std::make_shared<Material>(std::move(material)); }

}  // namespace busline
