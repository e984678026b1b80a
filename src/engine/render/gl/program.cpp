/*
 * Builds a shader program from a set of switches and writes its uniforms. The constructor puts a
 * preamble of defines and shared view code before the source of each stage, compiles and links the
 * two, then looks up the uniform locations and ties each sampler to a texture unit. The Set
 * overloads write to whichever program is current, so this one has to be in use before they are
 * called.
 */
#include "engine/render/gl/program.h"

#include <fmt/format.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/engine.h"
#include "engine/core/resources.h"

namespace busline::gl {
namespace {

// Each in the order of its enumeration.
constexpr std::array kSourceNames{"surface", "shadow", "sky", "overlay", "smooth_edges", "depth_copy"};
constexpr std::array kSamplerNames{"mainTexture", "emissionMap", "shadowMap"};
constexpr std::array kUniformNames{"model", "normalMatrix", "tint", "uvTransform", "finish", "emission",
                                   "spots", "pixelSize",    "clip", "area",        "shift"};
// Catches a name too many or too few, but not two that are swapped, which would send values to the
// wrong uniform.
static_assert(kUniformNames.size() == static_cast<size_t>(Uniform::Count));

std::string ReadShaderFile(const std::string& name) {
    const auto text = Resources::Read("shaders/" + name);
    if (!text)
        throw StartupError(fmt::format("The game's file {} is missing.", Resources::Path("shaders/" + name).string()));
    return *text;
}

std::string Preamble(const Variant& variant) {
    // Held as int so that a flag is written as 0 or 1, not as true or false. A switch that is off
    // is defined too, so shaders have to test its value: #ifdef LIT would also hold for LIT 0.
    const std::pair<const char*, int> switches[] = {{"LIT", variant.isLit},
                                                    {"TEXTURED", variant.isTextured},
                                                    {"CUTOUT", variant.isCutout},
                                                    {"BLENDED", variant.isBlended},
                                                    {"EMISSION_MAP", variant.hasEmissionMap},
                                                    {"GLOSS", variant.hasGloss},
                                                    {"FINE_GLOSS", variant.hasFineGloss},
                                                    {"SHARP", variant.hasSharpTextures},
                                                    {"GRADED", variant.isGraded},
                                                    {"SPOTS", variant.spots},
                                                    {"SHADOW_TAPS", variant.shadowTaps}};
    // The version has to come before all else in the source, and the switches before view.glsl, so
    // that it can test them.
    std::string text = "#version 300 es\n";
    for (const auto& [name, value] : switches) text += fmt::format("#define {} {}\n", name, value);
    return text + ReadShaderFile("view.glsl");
}

// A compile error is only logged here; linking then fails, and the constructor throws.
GLuint Attach(GLuint program, GLenum stage, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        std::array<char, 1024> complaint{};
        glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
        Log::Error("[Renderer] {}", complaint.data());
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion, since it is still attached; the name stays good for
    // detaching.
    glDeleteShader(shader);
    return shader;
}

}  // namespace

Program::Program(const Variant& variant) : id(glCreateProgram()) {
    const std::string name = kSourceNames[static_cast<size_t>(variant.source)];
    const std::string preamble = Preamble(variant);
    const std::array stages{Attach(id, GL_VERTEX_SHADER, preamble + ReadShaderFile(name + ".vert")),
                            Attach(id, GL_FRAGMENT_SHADER, preamble + ReadShaderFile(name + ".frag"))};
    glLinkProgram(id);
    for (const GLuint stage : stages) glDetachShader(id, stage);  // Only now does the driver free them.
    GLint isLinked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        // No destructor runs for an object whose constructor throws.
        glDeleteProgram(id);
        throw StartupError(fmt::format("The graphics driver does not accept the shader \"{}\".", name));
    }

    Use();
    // A uniform that the linked program does not use gets -1, and GL ignores writes to that
    // location.
    for (size_t i = 0; i < locations.size(); ++i) locations[i] = glGetUniformLocation(id, kUniformNames[i]);
    // Needs the program in use. The place in the list is the unit, as in Unit: mainTexture reads
    // 0, emissionMap 1 and shadowMap 2.
    for (int unit = 0; const char* sampler : kSamplerNames) glUniform1i(glGetUniformLocation(id, sampler), unit++);
}

void Program::Set(Uniform uniform, const Mat4& value) const {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void Program::Set(Uniform uniform, const glm::mat3& value) const {
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

// Needs at least one value, since front() is taken whatever the count.
void Program::Set(Uniform uniform, std::span<const Vec4> values) const {
    glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), glm::value_ptr(values.front()));
}

}  // namespace busline::gl
