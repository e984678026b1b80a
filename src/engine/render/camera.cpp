/*
 * Finds the main camera and turns a camera's pose and lens settings into one view-projection
 * matrix, on which both the viewport mapping and the visibility test rest.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/find.h"
#include "engine/device/screen.h"
#include "engine/render/frustum.h"

namespace busline {

Camera* Camera::Main() {
    for (const SceneObject* object : FindAllWithTag(kMainCameraTag)) {
        auto* camera = object->Get<Camera>();
        if (camera && camera->IsEnabled()) return camera;
    }
    return nullptr;
}

// At least one pixel a side, so that the aspect ratio never divides by zero.
IVec2 Camera::PixelSize() const { return glm::max(target ? target->Size() : screen->size, IVec2{1}); }

Mat4 Camera::ViewProjection() const {
    const Vec2 size = PixelSize();
    const float aspect = size.x / size.y;
    const Vec2 half = Vec2{aspect, 1} * orthographicSize;
    const Mat4 projection = isOrthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                           : glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect, nearClip, farClip);
    const Quat back = Inverse(Owner().Rotation());
    // The inverse of the camera's pose: a point p goes to back * p + back * -position, which
    // equals back * (p - position).
    return projection * ToMatrix({back * -Owner().Position(), back});
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec4 clip = ViewProjection() * Vec4{point, 1};
    // In perspective, w is 0 for a point level with the camera; it is put at the middle, (0.5,
    // 0.5), instead of dividing by zero.
    const Vec2 flat = clip.w == 0 ? Vec2{0} : Vec2{clip} / clip.w;
    return {flat * 0.5f + 0.5f, Dot(point - Owner().Position(), Owner().Forward())};
}

bool Camera::Sees(const Bounds& bounds) const { return Frustum(ViewProjection()).Touches(bounds); }

}  // namespace busline
