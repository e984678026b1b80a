#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/operation.h"

namespace busline {

/// What the game runs on. A test may put other figures in.
struct DeviceInfo {
    int memoryMegabytes = 0;
    int processorCount = 0;
    int processorMegahertz = 0;  ///< 0 when unknown.
    int shaderLevel = 35;        ///< 35 stands for OpenGL ES 3.0.
    int platformLevel = 34;      ///< The phone system's API level whose rules apply.
    bool isHandheld = false;
    std::string appVersion;
};

enum class Reachability { None, CarrierData, LocalNetwork };

/// A desktop has none to show, so it is only ever visible when a test says so.
struct OnScreenKeyboard {
    enum class Layout { Text, NumberPad };

    bool isActive = false;  ///< Asked for and not yet closed.
    Layout layout = Layout::Text;
    bool isVisible = false;
    Rect area;  ///< The pixels that it covers.

    void Open(Layout wanted) {
        isActive = true;
        layout = wanted;
    }
    void Close() { *this = {}; }
};

/// Milliseconds of rest and of vibration in turn, starting with a rest.
using VibrationPattern = std::vector<int64_t>;

/// The services of the phone. What a desktop lacks is recorded here, where tests read and script it.
class Device : public System {
public:
    static constexpr int64_t kShortVibration = 500;

    Device();
    static Device& Get() { return Engine::Get<Device>(); }

    DeviceInfo info;
    Reachability reachability = Reachability::LocalNetwork;
    OnScreenKeyboard keyboard;

    int targetFrameRate = 60;  ///< 0 or less sets no limit.
    bool verticalSync = true;
    bool keepsScreenAwake = true;
    bool isImmersive = false;  ///< Recorded only: the window stays as the player set it.

    void Vibrate(int64_t milliseconds = kShortVibration) { Vibrate(VibrationPattern{0, milliseconds}); }
    void Vibrate(VibrationPattern pattern);
    /// The latest ones, oldest first.
    const std::vector<VibrationPattern>& Vibrations() const { return vibrations; }

    bool HasPermission(std::string_view permission) const { return granted.contains(permission); }
    void RequestPermission(std::string permission);
    void GrantPermission(std::string permission) { granted.insert(std::move(permission)); }
    const std::vector<std::string>& PermissionRequests() const { return permissionRequests; }
    /// Whether a request is granted at once. Cleared, requests go unanswered until `GrantPermission`.
    bool grantsPermissions = true;

    /// Shows an http or https address in the browser; anything else is refused with a warning. It fails at once for
    /// a refused address, and later when the browser does not come up.
    Operation<> OpenUrl(const std::string& url);
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }
    /// A window on a display puts the real browser here. Without one, an address counts as opened.
    std::function<Operation<>(const std::string& url)> browser;

private:
    std::vector<VibrationPattern> vibrations;
    std::set<std::string, std::less<>> granted;
    std::vector<std::string> permissionRequests;
    std::vector<std::string> openedUrls;
};

}  // namespace busline
