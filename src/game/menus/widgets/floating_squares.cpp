/*
 * Fills an area with squares cloned from a template and keeps each one moving through a routine of
 * its own. Enabling clears any old squares before it creates new ones, and disabling clears them
 * again. `spawnedSquares` holds what has to be destroyed.
 */
#include "game/menus/widgets/floating_squares.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace busline {

void UIFloatingSquaresLT::OnEnable() {
    Log::Info("[UIFloatingSquares] Enabled");
    CleanupSquares();
    CreateSquares();
}

void UIFloatingSquaresLT::OnDisable() {
    Log::Info("[UIFloatingSquares] Disabled");
    CleanupSquares();
}

void UIFloatingSquaresLT::CleanupSquares() {
    Log::Info("[UIFloatingSquares] Cleaning up {} squares", spawnedSquares.size());
    // The list is emptied before the loop, so a second cleanup finds nothing. Tweens are cancelled
    // before their square is destroyed, since the alpha callback uses the square without checking
    // it.
    for (SceneObject* square : std::exchange(spawnedSquares, {})) {
        Tween::CancelAll(square);
        Destroy(square);
    }
}

void UIFloatingSquaresLT::CreateSquares() {
    if (!spawnArea) spawnArea = RectOf(Owner());
    if (!squarePrefab) return Log::Warning("[UIFloatingSquares] The square template is not assigned.");
    for (int i = 0; i < squareCount; ++i) CreateAndAnimateSquare();
}

void UIFloatingSquaresLT::CreateAndAnimateSquare() {
    SceneObject& square = Instantiate(squarePrefab, &spawnArea->Owner());
    // Recorded before the components are checked, so that cleanup also destroys a square that is
    // never animated.
    spawnedSquares.push_back(square);
    auto* rect = square.Get<RectTransform>();
    auto* group = square.Get<CanvasGroup>();
    if (!rect || !group) {
        return Log::Warning("[UIFloatingSquares] The square template needs both a rectangle and a canvas group.");
    }
    rect->SetSizeDelta(Vec2{Random().Range(sizeRange.x, sizeRange.y)});
    rect->SetAnchoredPosition(RandomPoint(0));
    group->alpha = Random().Range(minAlpha, maxAlpha);
    Start(AnimateSquare(square));
}

Routine UIFloatingSquaresLT::AnimateSquare(Ref<SceneObject> square) const {
    // Ends once the square is gone.
    while (square) {
        const Vec2 target = RandomPoint(extraOffset);
        const float time = Random().Range(minMoveTime, maxMoveTime);
        const float tilt = Random().Range(minRotationSpeed, maxRotationSpeed);
        const auto setAlpha = [square](float alpha) { square->Get<CanvasGroup>()->alpha = alpha; };
        // Fade and tilt go out and back in two halves, to finish along with the drift: for a
        // `time` of 8 seconds, 4 out and 4 back. The awaited move sets the pace of the loop.
        Tween::Value(square, minAlpha, maxAlpha, time / 2, setAlpha).With(Ease::InOutSine).PingPong(1);
        Tween::RotateZ(square, tilt, time / 2).With(Ease::InOutSine).PingPong(1);
        co_await Tween::Move(square, target, time).With(Ease::InOutSine);
    }
}

Vec2 UIFloatingSquaresLT::RandomPoint(float margin) const {
    // Points are measured from the centre. An area of 1000 by 600 with a margin of 80 gives x from
    // -580 to 580 and y from -380 to 380.
    const Vec2 reach = spawnArea->Size() / 2.0f + margin;
    return {Random().Range(-reach.x, reach.x), Random().Range(-reach.y, reach.y)};
}

}  // namespace busline
