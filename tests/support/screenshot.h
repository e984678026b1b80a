#pragma once

#include <filesystem>

#include "engine/device/window.h"
#include "engine/render/camera.h"

namespace busline {

/// Gives the running engine an offscreen window, unless it has one. Frames are drawn only when a picture is taken,
/// or after `isDrawing` is set. Open it before stepping frames, so that the interface is laid out for its size.
Window& OpenOffscreenWindow(IVec2 size = {1280, 720});

/// The game as it stands now. Opens the window if need be.
Bitmap TakeScreenshot();
/// Writes a PNG, making its folder. Throws when it cannot.
void SaveScreenshot(const std::filesystem::path& path);

/// Moves the main camera, or makes one, to look from one point at another.
Camera& LookFrom(Vec3 eye, Vec3 target, float fieldOfView = 60);

}  // namespace busline
