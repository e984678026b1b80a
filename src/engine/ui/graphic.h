#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/canvas.h"

namespace busline {

struct UiVertex {
    Vec2 position{0};  ///< In the graphic's `LocalRect` space.
    Color color = kWhite;
    Vec2 uv{0};
};

/// Triangles of either winding, with one texture or none.
struct UiMesh {
    TexturePtr texture;
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;

    uint32_t AddVertex(const UiVertex& vertex);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// The corners in order around it.
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    void AddRect(Rect rect, Color color = kWhite, Rect uv = {{0, 0}, {1, 1}});
    void Clear();
};

class GraphicPainter;

/// Something drawn in a rectangle of the interface, over its parent and its earlier siblings.
/// A custom graphic overrides `FillMesh` and calls `MarkDirty` when its shape changes.
class Graphic : public UiComponent {
public:
    Color color = kWhite;  ///< Multiplies the mesh's own colours.
    bool isTouchTarget = true;

    /// Has the mesh filled anew before it is next used. A change of size does so by itself.
    void MarkDirty() { isDirty = true; }
    const UiMesh& CurrentMesh();

protected:
    /// The mesh comes empty.
    virtual void FillMesh(UiMesh& /*mesh*/) {}
    /// Hands the painter what is to be seen: by default `CurrentMesh` in `color`.
    virtual void Paint(GraphicPainter& painter);
    /// By default four shifted copies of the mesh.
    virtual void PaintOutline(GraphicPainter& painter, Color outlineColor, Vec2 distance);

private:
    friend class GraphicPainter;

    UiMesh mesh;
    Rect meshRect;
    bool isDirty = true;
};

/// A rim around the graphic on its object.
class Outline : public Component {
public:
    Color color = Grey(0, 0.5f);
    Vec2 distance{1, 1};
};

}  // namespace busline
