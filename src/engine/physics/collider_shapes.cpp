/*
 * Turns the fields of each collider into a Bullet shape at a given scale, and into a box around it
 * in the object's own space. Bullet borrows much of the data it is given, so a Shape also owns
 * what its geometry points at: mesh, triangle view, unscaled index or heights.
 */
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "engine/physics/collider.h"
#include "engine/physics/internal/shape.h"

namespace busline {
namespace {

Bounds Around(Vec3 center, Vec3 halfSize) { return {center - halfSize, center + halfSize}; }

template <class Geometry, class... Args>
std::shared_ptr<Shape> ShapeOf(Vec3 offset, Args&&... args) {
    auto shape = std::make_shared<Shape>();
    shape->geometry = std::make_unique<Geometry>(std::forward<Args>(args)...);
    shape->offset = offset;
    return shape;
}

std::shared_ptr<Shape> IndexTriangles(const MeshPtr& mesh) {
    const MeshData& data = mesh->Data();
    btIndexedMesh part;
    part.m_numTriangles = mesh->TriangleCount();
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data.indices.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = static_cast<int>(data.vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(&data.vertices.front().position);
    part.m_vertexStride = sizeof(Vertex);

    auto view = std::make_unique<btTriangleIndexVertexArray>();
    view->addIndexedMesh(part);
    view->setPremadeAabb(ToBullet(mesh->LocalBounds().min), ToBullet(mesh->LocalBounds().max));
    // The geometry keeps a bare pointer to the view, and the view points into the mesh, so the
    // shape takes hold of both below.
    auto shape = ShapeOf<btBvhTriangleMeshShape>(Vec3{0}, view.get(), true);
    shape->mesh = mesh;
    shape->meshView = std::move(view);
    return shape;
}

}  // namespace

Bounds BoxCollider::LocalBounds() const { return Around(center, glm::abs(size) / 2.0f); }

std::shared_ptr<Shape> BoxCollider::MakeShape(Vec3 scale) {
    return ShapeOf<btBoxShape>(center * scale, ToBullet(glm::abs(size * scale) / 2.0f));
}

Bounds SphereCollider::LocalBounds() const { return Around(center, Vec3{radius}); }

std::shared_ptr<Shape> SphereCollider::MakeShape(Vec3 scale) {
    const Vec3 stretch = glm::abs(scale);
    // A sphere cannot be stretched unevenly, so the longest axis counts: radius 0.5 at scale (1,
    // 2, 3) gives 1.5.
    return ShapeOf<btSphereShape>(center * scale, radius * std::max({stretch.x, stretch.y, stretch.z}));
}

Bounds CapsuleCollider::LocalBounds() const { return Around(center, {radius, std::max(radius, height / 2), radius}); }

std::shared_ptr<Shape> CapsuleCollider::MakeShape(Vec3 scale) {
    const Vec3 stretch = glm::abs(scale);
    const float girth = radius * std::max(stretch.x, stretch.z);
    // Bullet measures between the centres of the caps: height 2 and radius 0.5 give 1, and a
    // capsule shorter than its caps becomes a ball.
    return ShapeOf<btCapsuleShape>(center * scale, girth, std::max(0.0f, height * stretch.y - 2 * girth));
}

Bounds MeshCollider::LocalBounds() const { return mesh ? mesh->LocalBounds() : Bounds{}; }

std::shared_ptr<Shape> MeshCollider::MakeShape(Vec3 scale) {
    if (!mesh || mesh->TriangleCount() == 0) return nullptr;
    if (!triangles || triangles->mesh != mesh) triangles = IndexTriangles(mesh);
    // At unit scale the index itself is shared. Other scales wrap it without indexing again, and
    // `unscaled` keeps it alive.
    if (Distance(scale, Vec3{1}) < 1e-5f) return triangles;

    auto* indexed = static_cast<btBvhTriangleMeshShape*>(triangles->geometry.get());
    auto shape = ShapeOf<btScaledBvhTriangleMeshShape>(Vec3{0}, indexed, ToBullet(scale));
    shape->unscaled = triangles;
    return shape;
}

Bounds HeightFieldCollider::LocalBounds() const {
    if (points.x < 2 || points.y < 2 || std::ssize(heights) != points.x * points.y) return {};
    const auto [lowest, highest] = std::ranges::minmax(heights);
    // There is one cell fewer than points: three points at spacing 2 span 4.
    return {{0, lowest, 0}, FromPlan(Vec2{points - 1} * spacing, highest)};
}

std::shared_ptr<Shape> HeightFieldCollider::MakeShape(Vec3 scale) {
    const Bounds bounds = LocalBounds();
    if (bounds.IsEmpty()) return nullptr;

    constexpr int kUpAxis = 1;
    // Bullet reads the heights in place. Moving the vector afterwards keeps its buffer, so the
    // pointer given here stays valid.
    std::vector<float> copy = heights;
    // Bullet centres the field on its bounds, while the object stands at its corner; the offset
    // makes up the difference.
    auto shape = ShapeOf<btHeightfieldTerrainShape>(bounds.Center() * scale, points.x, points.y, copy.data(),
                                                    bounds.min.y, bounds.max.y, kUpAxis, false);
    shape->heights = std::move(copy);
    shape->geometry->setLocalScaling(ToBullet(Vec3{spacing, 1, spacing} * scale));
    return shape;
}

}  // namespace busline
