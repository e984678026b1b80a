#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <span>

#include "engine/core/math.h"
#include "engine/render/gl/handle.h"

namespace busline::gl {

/// A pair of files in `resources/shaders`.
enum class Source : uint8_t { Surface, Shadow, Sky, Overlay, SmoothEdges, DepthCopy };

/// Which of a shader's features are compiled in. Each draw pays only for those it has.
struct Variant {
    Source source = Source::Surface;
    bool isLit = false;
    bool isTextured = false;
    bool isCutout = false;
    bool isBlended = false;
    bool hasEmissionMap = false;
    bool hasGloss = false;
    bool hasFineGloss = false;
    bool hasSharpTextures = false;
    bool isGraded = false;
    uint8_t spots = 0;
    uint8_t shadowTaps = 0;

    auto operator<=>(const Variant&) const = default;
};

enum class Uniform {
    Model,
    NormalMatrix,
    Tint,
    UvTransform,
    Finish,
    Emission,
    Spots,
    PixelSize,
    Clip,
    Area,
    Shift,
    Count
};

/// A compiled variant. Setting a uniform that it lacks does nothing.
class Program {
public:
    /// Throws when a file is missing or does not compile.
    explicit Program(const Variant& variant);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(id); }

    void Use() const { glUseProgram(id); }
    void Set(Uniform uniform, const Mat4& value) const;
    void Set(Uniform uniform, const glm::mat3& value) const;
    void Set(Uniform uniform, const Vec4& value) const { Set(uniform, std::span(&value, 1)); }
    void Set(Uniform uniform, std::span<const Vec4> values) const;

private:
    GLint Location(Uniform uniform) const { return locations[static_cast<size_t>(uniform)]; }

    GLuint id;
    std::array<GLint, static_cast<size_t>(Uniform::Count)> locations{};
};

}  // namespace busline::gl
