#include "engine/render/gl/geometry.h"

#include <limits>

namespace busline::gl {
namespace {

/// The locations that the shaders give their inputs.
enum Attribute : GLuint { Position, Normal, Uv, Paint };

const void* AsOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

/// Paint comes in bytes and a normal in ten bits a component, both read as fractions; the rest in floats.
GLenum TypeOf(Attribute attribute) {
    if (attribute == Paint) return GL_UNSIGNED_BYTE;
    return attribute == Normal ? GL_INT_2_10_10_10_REV : GL_FLOAT;
}

template <class V>
void Describe(Attribute attribute, int components, size_t offset) {
    const GLenum type = TypeOf(attribute);
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(V), AsOffset(offset));
}

template <class V>
void DescribeCommon() {
    Describe<V>(Position, decltype(V::position)::length(), offsetof(V, position));
    Describe<V>(Uv, 2, offsetof(V, uv));
    Describe<V>(Paint, 4, offsetof(V, color));
}

/// A driver that works on a thread of its own takes a small upload along with the calls that it was sent, and for a
/// large one first waits until it has done them all: a mesh made for a frame goes in pieces.
constexpr size_t kPieceBytes = 4096;
constexpr size_t kMostInPieces = 64 * kPieceBytes;

void Upload(GLenum target, std::span<const std::byte> bytes) {
    if (bytes.size() <= kPieceBytes || bytes.size() > kMostInPieces) {
        glBufferData(target, std::ssize(bytes), bytes.data(), GL_STATIC_DRAW);
        return;
    }
    glBufferData(target, std::ssize(bytes), nullptr, GL_STATIC_DRAW);
    for (size_t at = 0; at < bytes.size(); at += kPieceBytes) {
        const std::span piece = bytes.subspan(at, std::min(kPieceBytes, bytes.size() - at));
        glBufferSubData(target, static_cast<GLintptr>(at), std::ssize(piece), piece.data());
    }
}

template <class Index>
void Upload(std::span<const Index> indices) {
    Upload(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices));
}

}  // namespace

Geometry::Geometry(std::span<const std::byte> vertexBytes, size_t vertexCount, std::span<const uint32_t> indexList)
    : indexCount(static_cast<uint32_t>(indexList.size())),
      hasShortIndices(vertexCount <= size_t{std::numeric_limits<uint16_t>::max()} + 1) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    Upload(GL_ARRAY_BUFFER, vertexBytes);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    UploadIndices(indexList);
}

Geometry::Geometry(const MeshData& mesh)
    : Geometry(std::as_bytes(std::span(mesh.vertices)), mesh.vertices.size(), mesh.indices) {
    DescribeCommon<Vertex>();
    // Its fourth component is two bits that no shader reads.
    Describe<Vertex>(Normal, 4, offsetof(Vertex, normal));
}

Geometry::Geometry(const Overlay& overlay)
    : Geometry(std::as_bytes(std::span(overlay.vertices)), overlay.vertices.size(), overlay.indices) {
    DescribeCommon<OverlayVertex>();
}

void Geometry::UploadIndices(std::span<const uint32_t> indexList) const {
    if (!hasShortIndices) return Upload(indexList);
    const std::vector<uint16_t> shortList(indexList.begin(), indexList.end());
    Upload(std::span(shortList));
}

void Geometry::SortFor(Heading heading, const Mesh& mesh) {
    if (std::exchange(sortedFor, heading) == heading) return;
    glBindVertexArray(layout);
    order = NearFirst(mesh, heading);
    UploadIndices(order.indices);
    order.indices = {};
}

Geometry::Drawn Geometry::Draw(const Mesh& mesh, PartMask parts, std::optional<std::pair<float, float>> depths) const {
    if (!sortedFor) depths.reset();
    Drawn drawn;
    // Parts that follow one another in the indices go in one draw.
    NearFirstOrder::Range pending;
    const auto flush = [&] {
        if (pending.count == 0) return;
        Draw(pending.first, pending.count);
        drawn.triangles += static_cast<int>(pending.count / 3);
        ++drawn.draws;
        pending = {};
    };
    const std::vector<Mesh::Part>& all = mesh.Parts();
    for (size_t i = 0; i < all.size(); ++i) {
        if ((parts >> i & 1) == 0) continue;
        const auto [first, count] = depths ? order.Within(i, depths->first, depths->second)
                                           : NearFirstOrder::Range{all[i].firstIndex, all[i].indexCount};
        if (count == 0) continue;
        if (pending.count > 0 && pending.first + pending.count != first) flush();
        if (pending.count == 0) pending.first = first;
        pending.count += count;
    }
    flush();
    return drawn;
}

void Geometry::Draw(uint32_t firstIndex, uint32_t count) const {
    glBindVertexArray(layout);
    const size_t indexSize = hasShortIndices ? sizeof(uint16_t) : sizeof(uint32_t);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), hasShortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                   AsOffset(firstIndex * indexSize));
}

}  // namespace busline::gl
