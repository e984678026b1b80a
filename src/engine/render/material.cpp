#include "engine/render/material.h"

#include <array>

namespace busline {

const Shader* Shader::Find(std::string_view name) {
    static constexpr std::array<Shader, 4> kShaders{{{shaders::kLit, Kind::Lit},
                                                     {shaders::kUnlit, Kind::Unlit},
                                                     {shaders::kSky, Kind::Sky},
                                                     {shaders::kError, Kind::Error}}};
    const auto found = std::ranges::find(kShaders, name, &Shader::name);
    return found == kShaders.end() ? nullptr : &*found;
}

}  // namespace busline
