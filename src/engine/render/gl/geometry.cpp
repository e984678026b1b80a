#include "engine/render/gl/geometry.h"

namespace busline::gl {
namespace {

/// The locations that the shaders give their inputs.
enum Attribute : GLuint { Position, Normal, Uv, Paint };

const void* AsOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

template <class V>
void Describe(Attribute attribute, int components, size_t offset) {
    const bool isBytes = attribute == Paint;
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, isBytes ? GL_UNSIGNED_BYTE : GL_FLOAT, isBytes, sizeof(V),
                          AsOffset(offset));
}

template <class V>
void DescribeCommon() {
    Describe<V>(Position, decltype(V::position)::length(), offsetof(V, position));
    Describe<V>(Uv, 2, offsetof(V, uv));
    Describe<V>(Paint, 4, offsetof(V, color));
}

void UploadIndices(std::span<const uint32_t> indices) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_STATIC_DRAW);
}

}  // namespace

Geometry::Geometry(std::span<const std::byte> vertexBytes, std::span<const uint32_t> indexList)
    : indexCount(static_cast<uint32_t>(indexList.size())) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertexBytes), vertexBytes.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    UploadIndices(indexList);
}

Geometry::Geometry(const MeshData& mesh) : Geometry(std::as_bytes(std::span(mesh.vertices)), mesh.indices) {
    DescribeCommon<Vertex>();
    Describe<Vertex>(Normal, 3, offsetof(Vertex, normal));
}

Geometry::Geometry(const Overlay& overlay) : Geometry(std::as_bytes(std::span(overlay.vertices)), overlay.indices) {
    DescribeCommon<OverlayVertex>();
}

void Geometry::SortFor(Heading heading, const MeshData& mesh) {
    if (std::exchange(sortedFor, heading) == heading) return;
    glBindVertexArray(layout);
    order = NearFirst(mesh, heading);
    UploadIndices(order.indices);
    order.indices = {};
}

int Geometry::DrawWithin(float nearest, float deepest) const {
    if (!sortedFor) {
        Draw();
        return static_cast<int>(indexCount / 3);
    }
    const auto [first, count] = order.Within(nearest, deepest);
    if (count > 0) Draw(first, count);
    return static_cast<int>(count / 3);
}

void Geometry::Draw(uint32_t firstIndex, uint32_t count) const {
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, AsOffset(firstIndex * sizeof(uint32_t)));
}

}  // namespace busline::gl
