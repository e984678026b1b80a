/*
 * Captures the running engine through an offscreen window and stores the picture as a PNG. Taking
 * and saving a picture both end in OpenOffscreenWindow, so the window is made on first use and
 * shared afterwards.
 */
#include "support/screenshot.h"

#include "engine/core/files.h"

namespace busline {

Window& OpenOffscreenWindow(IVec2 size) {
    // A window that is already there is returned as it stands, so `size` matters only to the call
    // that creates one.
    if (const Ref<Window> open = Engine::Find<Window>()) return *open;
    Window& window = Engine::Install<Window>(Window::Options{.size = size, .isOffscreen = true});
    window.isDrawing = false;
    return window;
}

Bitmap TakeScreenshot() { return OpenOffscreenWindow().Capture(); }

void SaveScreenshot(const std::filesystem::path& path) {
    // A bare file name has an empty parent path, so the path is made absolute before its folder is
    // taken.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    if (const std::error_code error = WriteFileAtomically(path, TakeScreenshot().EncodePng())) {
        throw std::system_error(error, path.string());
    }
}

Camera& LookFrom(Vec3 eye, Vec3 target, float fieldOfView) {
    Camera* camera = Camera::Main();
    if (!camera) {
        camera = &CreateObject("Camera").Add<Camera>();
        camera->Owner().SetTag(kMainCameraTag);
    }
    camera->fieldOfView = fieldOfView;
    // The view direction is the difference of the two points, so they must not coincide.
    camera->Owner().SetPose({eye, LookRotation(target - eye)});
    return *camera;
}

}  // namespace busline
