#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"

namespace busline {

/// A spot light that was chosen for a view.
struct ViewSpot {
    Bounds reach;
    LayerMask layers;
    std::array<Vec4, 3> uniforms;  ///< As the surface shader reads them.
};

/// What one camera is about to draw with.
struct View {
    static constexpr int kMostSpots = 4;

    explicit View(const Camera& camera);

    /// How many spot lights the quality level draws at once.
    static size_t RoomForSpots();

    /// How far away the renderer is, unless its layer or its distance hides it from this camera.
    std::optional<float> DistanceIfShown(const MeshRenderer& renderer) const;
    bool HasFog() const { return settings.fog && camera.drawsFog; }
    /// The height of the view in metres at that point.
    float HeightAt(Vec3 point) const;
    /// The nearest and deepest that the view reaches along a direction, in the frame of a mesh placed by `model`,
    /// counting only what is nearer than the sight.
    std::pair<float, float> DepthsAlong(Vec3 direction, const Mat4& model) const;

    const Camera& camera;
    const RenderSettings& settings;
    Pose pose;
    Mat4 viewProjection;
    Frustum frustum;
    float detailScale;
    float sight;  ///< The distance at which the fog is complete, which is never beyond the far plane.
    /// Of what the camera shows up to the sight: four near, then four deep.
    std::array<Vec3, 8> corners;
    /// The colours of the finished picture are graded, which only the picture on the screen is.
    bool isGraded;
    const Light* sun = nullptr;
    std::vector<ViewSpot> spots;
};

}  // namespace busline
