#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace busline::art {

enum class Shading { Flat, Smooth };

/// Collects shapes into one mesh. Each is placed by `transform` and painted in `color`. Any thread may use one.
///
///     mesh.Paint(kPlaster).Box({0, 3, 0}, {8, 6, 10});
///     { auto at = mesh.At({0, 6, 0}, Yaw(90)); mesh.Paint(kTiles).Cone(...); }
class MeshBuilder {
public:
    /// Puts the builder's transform back when it ends.
    class [[nodiscard]] Scope {
    public:
        Scope(MeshBuilder& builder, const Mat4& within);
        Scope(const Scope&) = delete;
        ~Scope() { builder.transform = before; }

    private:
        MeshBuilder& builder;
        Mat4 before;
    };

    using Ring = std::vector<Vec3>;

    Color color = kWhite;
    /// The part of the texture that each face of a shape shows, for atlases.
    Rect uvRect{{0, 0}, {1, 1}};

    MeshBuilder& Paint(Color newColor);
    MeshBuilder& Uv(Rect rect);
    /// Shapes added while the scope lasts are placed in this frame. A negative scale mirrors them properly.
    Scope At(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = Vec3{1});
    Scope At(const Pose& pose) { return At(pose.position, pose.rotation); }
    /// Runs `add` as it is and once more mirrored in x.
    void Mirrored(const std::function<void()>& add);

    /// Corners run clockwise seen from the front. A quad's are its bottom left, top left, top right, bottom right.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// A flat outline, which may be concave. The texture spans it.
    MeshBuilder& Polygon(std::span<const Vec3> outline);

    MeshBuilder& Box(Vec3 center, Vec3 size);
    /// A box with its edges cut back by `bevel`.
    MeshBuilder& BevelledBox(Vec3 center, Vec3 size, float bevel);
    /// A cylinder, or a cone where the radii differ, closed at both ends.
    MeshBuilder& Tube(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides,
                      Shading shading = Shading::Smooth);
    /// A pipe bent through the points, with open ends: rails, handles, cables.
    MeshBuilder& Pipe(const Ring& path, float radius, int sides = 4);
    MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii, int sides, Shading shading = Shading::Smooth);
    /// Turns a profile of (radius, height) points, listed from the bottom up, about the y axis.
    MeshBuilder& Lathe(std::span<const Vec2> profile, int sides, Shading shading = Shading::Smooth);
    /// Raises a plan of (x, z) points, clockwise seen from above, into walls and a top.
    MeshBuilder& Prism(std::span<const Vec2> plan, float bottom, float top);
    /// Skins rows of equal length. The front is the side from which rows run left to right, each above the last.
    MeshBuilder& Skin(std::span<const Ring> rows, bool closesRows, Shading shading);
    /// Keeps the other mesh's texture coordinates; its colours are multiplied by `color`.
    MeshBuilder& Append(const MeshData& other);

    /// Orders the triangles by the part that `partOf` gives for the middle of each, from 0, keeping their order
    /// within a part: a view may leave out each part on its own.
    void SortIntoParts(const std::function<int(Vec3)>& partOf);

    /// Puts each triangle in turn, with its number, to `cut`, which keeps it whole (true) or leaves in `pieces` the
    /// triangles that stand in its place, three corners each, clockwise seen from the front. The triangles keep their
    /// order. Comes before sorting into parts.
    using Cut = std::function<bool(size_t triangle, const std::array<Vertex, 3>& corners, std::vector<Vertex>& pieces)>;
    void Recut(const Cut& cut);

    /// For shapes of one's own: gives the vertex's index. `uv` is taken as it is.
    uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv, Color vertexColor);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);

    /// Changes the vertices added since `VertexCount()` gave `first`: baked shade, projected textures, bends.
    void Edit(size_t first, const std::function<void(Vertex&)>& change);
    size_t VertexCount() const { return data.vertices.size(); }
    bool IsEmpty() const { return data.indices.empty(); }
    const MeshData& Data() const { return data; }
    /// Leaves the builder empty.
    MeshPtr Build();
    /// The same, with the vertices that are alike in every field made one: a shape laid a triangle at a time then has
    /// each corner shaded once for all the triangles that meet there, rather than once for each.
    MeshPtr BuildWelded();

private:
    Vec2 InUvRect(Vec2 fraction) const { return uvRect.min + uvRect.Size() * fraction; }

    MeshData data;
    Mat4 transform{1};
};

}  // namespace busline::art
