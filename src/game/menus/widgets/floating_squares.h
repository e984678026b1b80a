#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/ui/rect_transform.h"

namespace busline {

/// A background of squares that drift, fade and tilt. They exist only while it is enabled.
class UIFloatingSquaresLT : public Component {
public:
    Ref<RectTransform> spawnArea;  ///< Its own rectangle when empty.
    ObjectTemplate squarePrefab;   ///< With a rectangle and a canvas group.
    int squareCount = 20;
    float minMoveTime = 6;  ///< Seconds for one drift.
    float maxMoveTime = 12;
    float extraOffset = 80;  ///< How far a square may stray outside the area.
    Vec2 sizeRange{30, 80};
    float minAlpha = 0.15f;
    float maxAlpha = 0.4f;
    float minRotationSpeed = -8;  ///< The bounds of the tilt, in degrees.
    float maxRotationSpeed = 8;

private:
    void OnEnable() override;
    void OnDisable() override;
    void CleanupSquares();
    void CreateSquares();
    void CreateAndAnimateSquare();
    Routine AnimateSquare(Ref<SceneObject> square) const;
    Vec2 RandomPoint(float margin) const;

    std::vector<Ref<SceneObject>> spawnedSquares;
};

}  // namespace busline
