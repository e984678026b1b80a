#pragma once

#include <initializer_list>

#include "engine/ui/graphic.h"

// The triangles of images. Edges are smoothed by a strip one pixel wide that fades out, so shapes need no texture.
namespace busline {

struct RoundedRect {
    /// One outline of the shape: `distance` outside its edge, in one colour.
    struct Contour {
        float distance;
        Color color;
        Vec2 offset{0};
    };

    Rect rect;
    float radius = 0;
    float pixel = 1;  ///< The length of a pixel, which also decides how finely the corners are cut.

    void AddSolid(UiMesh& mesh) const;
    /// A band between two distances from the edge.
    void AddRing(UiMesh& mesh, float inner, float outer, Color color) const;
    /// Only outside the shape, so that none of it is drawn in vain or shows through.
    void AddShadow(UiMesh& mesh, float size) const;

private:
    /// Blends from each contour to the next, and gives the number of vertices in one.
    uint32_t AddBands(UiMesh& mesh, std::initializer_list<Contour> contours) const;
};

/// Nine patches, of which the corners keep their size. `border` is left, bottom, right, top.
void AddSliced(UiMesh& mesh, Rect rect, Vec4 border, Rect uv, Vec2 textureSize);

/// Cuts away what lies on the side of the line through `point` that `normal` points to.
void CutMesh(UiMesh& mesh, Vec2 point, Vec2 normal);
/// Keeps the sector that runs clockwise from `start`, in degrees from the top.
void KeepSector(UiMesh& mesh, Vec2 center, float start, float sweep);

}  // namespace busline
