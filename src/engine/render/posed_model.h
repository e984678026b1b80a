#pragma once

#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"

namespace busline {

/// Keeps the `MeshRenderer` beside it showing a model with jointed parts, such as a walker's limbs, as one mesh for
/// each material, posed as the joints are: a software rasteriser pays for each draw as for some hundreds of
/// triangles. The joints carry only the parts' poses; the model is made again when one of them has moved.
class PosedModel : public Component {
public:
    struct Part {
        Ref<SceneObject> joint;  ///< A child of the owner.
        Model model;             ///< In the joint's frame.
    };

    Model still;  ///< In the owner's frame.
    std::vector<Part> parts;

    /// The whole model as the joints stand now.
    Model Posed() const;

private:
    void OnLateFrame() override;
    /// The pose of each part's joint, none where the joint has gone.
    std::vector<Mat4> JointPoses() const;
    /// With the parts posed so.
    Model PosedAs(const std::vector<Mat4>& poses) const;

    std::vector<Mat4> shownPoses;
};

}  // namespace busline
