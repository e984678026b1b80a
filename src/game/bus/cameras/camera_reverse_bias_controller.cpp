/*
 * Turns the follow camera to the rear heading only while reverse is set and the bus really moves
 * backwards, and to the forward heading otherwise. The caller sets the flag; the speed is read
 * from the body in each late frame.
 */
#include "game/bus/cameras/camera_reverse_bias_controller.h"

#include "engine/core/core.h"

namespace busline {

void CameraReverseBiasController::SetReverse(bool reverse) {
    isReverse = reverse;
    Log::Info("[CameraReverseBiasController] SetReverse({})", BoolText(reverse));
}

void CameraReverseBiasController::OnCreate() {
    const bool isFound = RequireOrbital("CameraReverseBiasController", "No virtualCam assigned!");
    if (!virtualCam) return;
    Log::Info("[CameraReverseBiasController] Orbital found = {}", BoolText(isFound));
    if (!targetRigidbody) targetRigidbody = PlayerBody();
    if (!targetRigidbody) Log::Error("[CameraReverseBiasController] No targetRigidbody assigned/found!");
}

void CameraReverseBiasController::OnLateFrame() {
    // While the player drags, the object to hide also keeps its state.
    if (!orbital || !targetRigidbody || (freeLookController && freeLookController->playerIsControllingCamera)) return;
    // Backward speed is negative: with a minimum of 1, a speed of -0.5 keeps the forward heading
    // and -1.5 turns the camera.
    const bool isBacking = isReverse && ForwardSpeed(*targetRigidbody) < -minReverseSpeed;
    orbital->headingBias = TurnTowards(orbital->headingBias, isBacking ? reverseBias : forwardBias,
                                       biasLerpSpeed * kDegreesPerSpeedUnit * Time::Delta());
    SetActive(objectToDisableWhileReversing, !isBacking);
}

}  // namespace busline
