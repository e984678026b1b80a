/*
 * Adds up real time without input and, past `patience`, swaps in the low frame rate, keeping the
 * old one until input or disabling restores it.
 */
#include "game/menus/idle_frame_rate.h"

#include "engine/core/core.h"
#include "engine/device/device.h"
#include "engine/input/input.h"

namespace busline {

void IdleFrameRate::OnFrame() {
    const bool hasMouseMoved = std::exchange(lastMousePosition, Input::MousePosition()) != Input::MousePosition();
    if (hasMouseMoved || !Input::Touches().empty() || Input::ScrollNotches() != 0 || !Input::TypedText().empty() ||
        Input::WasPressed(Key::Escape)) {
        return Wake();
    }
    idleTime += Time::RealDelta();
    // Once `wakingRate` holds a value the swap is skipped, or the low rate would be saved as the
    // one to restore.
    if (idleTime > patience && !wakingRate) wakingRate = std::exchange(Device::Get().targetFrameRate, frameRate);
}

void IdleFrameRate::Wake() {
    idleTime = 0;
    if (const auto rate = std::exchange(wakingRate, std::nullopt)) Device::Get().targetFrameRate = *rate;
}

}  // namespace busline
