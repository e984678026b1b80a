#pragma once

#include <GLES3/gl3.h>

#include <utility>
#include <vector>

namespace busline::gl {

/// Owns one object of the current context. Names are made many at a time: a driver that works on a thread of its own
/// makes one only once it has done all that it was sent before.
template <auto Generate, auto Delete>
class Handle {
public:
    Handle() : id(Take()) {}
    Handle(Handle&& other) noexcept : id(std::exchange(other.id, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(id, other.id);
        return *this;
    }
    ~Handle() { Delete(1, &id); }

    operator GLuint() const { return id; }

    /// Before the context goes, whose names they are.
    static void DropSpares() {
        std::vector<GLuint>& spares = Spares();
        if (!spares.empty()) Delete(static_cast<GLsizei>(spares.size()), spares.data());
        spares.clear();
    }

private:
    static constexpr GLsizei kMadeAtOnce = 256;

    static std::vector<GLuint>& Spares() {
        static std::vector<GLuint> spares;
        return spares;
    }

    static GLuint Take() {
        std::vector<GLuint>& spares = Spares();
        if (spares.empty()) {
            spares.resize(kMadeAtOnce);
            Generate(kMadeAtOnce, spares.data());
        }
        const GLuint name = spares.back();
        spares.pop_back();
        return name;
    }

    GLuint id = 0;
};

using BufferHandle = Handle<glGenBuffers, glDeleteBuffers>;
using FramebufferHandle = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferHandle = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using SamplerHandle = Handle<glGenSamplers, glDeleteSamplers>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using VertexArrayHandle = Handle<glGenVertexArrays, glDeleteVertexArrays>;

/// Deletes the names made ahead, which belong to the current context.
inline void DropSpareNames() {
    BufferHandle::DropSpares();
    FramebufferHandle::DropSpares();
    RenderbufferHandle::DropSpares();
    SamplerHandle::DropSpares();
    TextureHandle::DropSpares();
    VertexArrayHandle::DropSpares();
}

inline void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace busline::gl
