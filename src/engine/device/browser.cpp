#include "engine/device/browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/background.h"

extern char** environ;

namespace busline {
namespace {

constexpr const char* kOpener = "xdg-open";
/// How often the worker looks whether the opener has finished, so that quitting need not wait for it.
constexpr auto kPollInterval = std::chrono::milliseconds(20);

/// Empty when the opener ran and succeeded.
std::string RunOpener(const std::string& url, const std::stop_token& stop) {
    std::string opener = kOpener;
    std::string address = url;
    char* arguments[] = {opener.data(), address.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, kOpener, nullptr, nullptr, arguments, environ); error != 0) {
        return fmt::format("{} could not be started: {}", kOpener, std::strerror(error));
    }

    int status = 0;
    for (;;) {
        const pid_t waited = waitpid(child, &status, stop.stop_requested() ? 0 : WNOHANG);
        if (waited == child) break;
        if (waited < 0 && errno != EINTR) return fmt::format("{} was lost: {}", kOpener, std::strerror(errno));
        std::this_thread::sleep_for(kPollInterval);
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
    // 127 is what the child reports when the program itself could not be run.
    return WIFEXITED(status) ? fmt::format("{} ended with {}", kOpener, WEXITSTATUS(status))
                             : fmt::format("{} was stopped by signal {}", kOpener, WTERMSIG(status));
}

}  // namespace

Operation<> OpenInBrowser(const std::string& url) {
    const Operation<> opened;
    const auto failure = std::make_shared<std::string>();
    Background::Launch([url, failure](const std::stop_token& stop) { *failure = RunOpener(url, stop); },
                       [opened, failure](const std::optional<std::string>& error) {
                           if (error) return opened.Fail(*error);
                           failure->empty() ? opened.Succeed() : opened.Fail(*failure);
                       });
    return opened;
}

}  // namespace busline
