/*
 * Gathers figures about the machine and records the vibrations, permission requests and web
 * addresses that the game asks for, passing addresses on to `browser` when one is set.
 */
#include "engine/device/device.h"

#include <SDL.h>

#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace busline {
namespace {

constexpr size_t kVibrationsKept = 256;

int ProcessorMegahertz() {
    // The file holds kilohertz: "2400000" gives 2400. A missing file or a value that does not
    // parse gives 0.
    const auto kilohertz = ReadFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    return ParseInt(kilohertz.value_or("")).value_or(0) / 1000;
}

bool IsWebAddress(std::string_view url) {
    // With a signed char, UTF-8 bytes from 0x80 up would be negative and count as control
    // characters.
    const auto isControl = [](unsigned char each) { return each < ' '; };
    return (StartsWithIgnoreCase(url, "http://") || StartsWithIgnoreCase(url, "https://")) &&
           std::ranges::none_of(url, isControl);
}

}  // namespace

Device::Device()
    : info{.memoryMegabytes = SDL_GetSystemRAM(),
           .processorCount = SDL_GetCPUCount(),
           .processorMegahertz = ProcessorMegahertz(),
           .appVersion = BUSLINE_VERSION} {}

void Device::Vibrate(VibrationPattern pattern) {
    if (vibrations.size() == kVibrationsKept) vibrations.erase(vibrations.begin());
    vibrations.push_back(std::move(pattern));
}

void Device::RequestPermission(std::string permission) {
    if (grantsPermissions) GrantPermission(permission);
    permissionRequests.push_back(std::move(permission));
}

Operation<> Device::OpenUrl(const std::string& url) {
    Operation<> refused;
    if (!IsWebAddress(url)) {
        Log::Warning("[Device] Not a web address, so it is not opened: {}", url);
        refused.Fail("not a web address");
        return refused;
    }
    // Recorded before the browser is asked, so an address that then fails to open is listed too.
    openedUrls.push_back(url);
    if (browser) return browser(url);
    refused.Succeed();
    return refused;
}

}  // namespace busline
