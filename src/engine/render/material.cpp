/*
 * Finds shaders by name in a fixed table and tells which properties a material's shader has.
 */
#include "engine/render/material.h"

#include <array>

namespace busline {

const Shader* Shader::Find(std::string_view name) {
    static constexpr std::array<Shader, 4> kShaders{{{shaders::kLit, Kind::Lit},
                                                     {shaders::kUnlit, Kind::Unlit},
                                                     {shaders::kSky, Kind::Sky},
                                                     {shaders::kError, Kind::Error}}};
    const auto found = std::ranges::find(kShaders, name, &Shader::name);
    // Points into the static table, so a material may keep it for the whole run.
    return found == kShaders.end() ? nullptr : &*found;
}

bool Material::HasProperty(std::string_view property) const {
    if (shader == shaders::kError) return false;
    if (property == kBaseColorProperty) return true;
    // Unlit, sky and unknown names alike have a main texture and no base map.
    if (shader != shaders::kLit) return property == kMainTexProperty;
    return property == kBaseMapProperty || property == kEmissionMapProperty;
}

}  // namespace busline
