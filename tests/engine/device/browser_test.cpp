#include "engine/device/browser.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "engine/core/files.h"
#include "support/test_engine.h"

namespace busline {
namespace {

/// Puts an opener that writes down its arguments and ends with `exitCode` first on the search path.
class Browser : public testing::Test {
protected:
    Browser() {
        if (const char* path = std::getenv("PATH")) oldPath = path;
    }
    // PATH belongs to the whole process, so later tests would otherwise search a folder that is
    // theirs no longer.
    ~Browser() override { setenv("PATH", oldPath.c_str(), 1); }

    void InstallOpener(int exitCode) const {
        const auto opener = engine.folder.Path() / "xdg-open";
        // Each argument is followed by a bar, so an address split in two would show as two bars.
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s|' \"$@\" > '" << Written().string() << "'\nexit " << exitCode
                              << "\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        setenv("PATH", (engine.folder.Path().string() + ":" + oldPath).c_str(), 1);
    }

    std::filesystem::path Written() const { return engine.folder.Path() / "written"; }

    Operation<> Open(const std::string& url) {
        const Operation<> opened = OpenInBrowser(url);
        EXPECT_TRUE(engine.RunUntil([&] { return opened.IsDone(); }, 5));
        return opened;
    }

    // waitpid gives 0 for a child still running and a process id for one that has ended but was
    // not collected; only -1 with ECHILD means there is none.
    static bool LeavesNoChild() { return waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD; }

    TestEngine engine;
    std::string oldPath;
};

TEST_F(Browser, GetsTheAddressAsOneArgumentAndLeavesNoProcessBehind) {
    InstallOpener(0);
    // A shell would act on the semicolon, the quotes and the $(), so the text arrives unchanged
    // only if no shell reads it on the way.
    const std::string url = "https://a.example/terms?x=1;$(touch evil)&y='2'";
    EXPECT_TRUE(Open(url).Succeeded());
    EXPECT_EQ(ReadFile(Written()).value_or(""), url + "|");
    EXPECT_TRUE(LeavesNoChild());
}

TEST_F(Browser, FailsWhenTheOpenerFailsOrIsMissing) {
    InstallOpener(3);
    const Operation<> refused = Open("https://a.example/");
    EXPECT_FALSE(refused.Succeeded());
    EXPECT_EQ(refused.Error(), "xdg-open ended with 3");

    // Only the parent folder is searched now, so the script in the folder below is not found.
    setenv("PATH", engine.folder.Path().parent_path().string().c_str(), 1);
    const Operation<> missing = Open("https://a.example/");
    EXPECT_FALSE(missing.Succeeded());
    EXPECT_NE(missing.Error().find("xdg-open"), std::string::npos);
    EXPECT_TRUE(LeavesNoChild());
}

}  // namespace
}  // namespace busline
