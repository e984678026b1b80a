/*
 * Animates scenery in two ways. The turbine and the light advance by the frame's elapsed time,
 * while the sand and the water compute vertex heights from a sine and hand them to SetHeights,
 * which builds new meshes and normals.
 */
#include "game/world/scenery/scenery_animators.h"

#include "engine/core/core.h"

namespace busline {
namespace {

void RecomputeNormals(MeshData& data) {
    std::vector<Vec3> sums(data.vertices.size(), Vec3{0});
    for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        const std::array corners{data.indices[i], data.indices[i + 1], data.indices[i + 2]};
        const Vec3 a = data.vertices[corners[0]].position;
        // The cross product's length grows with the triangle's area, so larger triangles weigh
        // more in a shared corner's normal.
        const Vec3 area = Cross(data.vertices[corners[1]].position - a, data.vertices[corners[2]].position - a);
        for (const uint32_t corner : corners) sums[corner] += area;
    }
    for (size_t i = 0; i < sums.size(); ++i) data.vertices[i].normal = Normalized(sums[i]);
}

/// Gives the object's renderer meshes of its own, with each vertex at the height for its (x, z).
void SetHeights(const SceneObject& object, const std::function<float(Vec2)>& heightAt) {
    auto* renderer = object.Get<MeshRenderer>();
    if (!renderer) return;
    Model model = renderer->GetModel();
    for (Surface& surface : model) {
        MeshData data = surface.mesh->Data();
        // The height is replaced, not added to, and x and z stay put, so repeating this each frame
        // never accumulates drift.
        for (Vertex& vertex : data.vertices) vertex.position.y = heightAt(ToPlan(vertex.position));
        RecomputeNormals(data);
        surface.mesh = std::make_shared<Mesh>(std::move(data));
    }
    renderer->SetModel(std::move(model));
}

}  // namespace

void WindTurbineRotator::OnFrame() { Owner().Rotate(AngleAxis(rotationSpeed * Time::Delta(), kForward)); }

void SpotlightColorChanger::OnStart() {
    if (!spotLight) {
        spotLight = Owner().Get<Light>();
        Log::Info("hello");
    }
    if (colors.empty()) colors = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, Hex(0xFFEB04), {1, 0, 1}};
    ShowColor();
}

void SpotlightColorChanger::OnFrame() {
    timer += Time::Delta();
    if (timer < changeInterval) return;
    timer = 0;
    // Relies on OnStart having filled an empty list, since the remainder by zero is undefined.
    currentIndex = (currentIndex + 1) % colors.size();
    ShowColor();
}

void SpotlightColorChanger::ShowColor() const {
    if (spotLight) spotLight->color = colors[currentIndex];
}

void CurveSandPlane::OnStart() {
    SetHeights(Owner(), [this](Vec2 place) { return curveStrength * std::sin(place.y * curveFrequency); });
}

void WaterWaves::OnFrame() {
    SetHeights(Owner(), [this](Vec2 place) {
        // Time is added to the phase, so with positive settings the crests travel towards smaller
        // x + z.
        return waveHeight * std::sin(Time::Now() * waveSpeed + (place.x + place.y) * waveFrequency);
    });
}

}  // namespace busline
