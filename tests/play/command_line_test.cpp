/*
 * Runs the installed busline program in a shell once for each row of a table of bad arguments or
 * settings. A run passes when it exits with failure and prints one line that names the cause.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/resources.h"
#include "support/test_engine.h"

namespace busline {
namespace {

TEST(CommandLine, BadInputGivesOneLineAndAFailure) {
    // Must stay alive through the loop: the "Another game" row points --data-dir at this engine's
    // folder.
    const TestEngine otherGame;
    const TempFolder folder;
    const std::string temp = folder.Path();
    ASSERT_FALSE(WriteFileAtomically(folder.Path() / "typo.toml", "sever = \"http://127.0.0.1\"\n"));
    ASSERT_FALSE(WriteFileAtomically(folder.Path() / "scene.toml", "scene = \"Moon\"\n"));

    struct Case {
        std::string arguments;
        std::string reason;
        std::string environment;
    };
    const Case cases[] = {{"--turbo", "--turbo"},
                          {"--size 1280", "WIDTHxHEIGHT"},
                          {"--size 0x0", "WIDTHxHEIGHT"},
                          {"--server file:///etc", "http://"},
                          {"--config missing.toml", "missing.toml"},
                          {"--config typo.toml", "sever"},
                          {"--config scene.toml", "no scene 'Moon'"},
                          {"--data-dir /dev/null/data", "cannot be written"},
                          {"--data-dir " + otherGame.folder.Path().string(), "Another game"},
                          {"", "display"},
                          {"", "OpenGL ES", "SDL_VIDEODRIVER=dummy"}};
    for (const auto& [arguments, reason, environment] : cases) {
        SCOPED_TRACE(arguments);
        // Running inside the temporary folder lets the relative config names resolve. A hung
        // program killed by timeout also ends non-zero, so only the checks on its output tell that
        // from a proper refusal. The row's own environment comes after the -u options, so it can
        // set SDL_VIDEODRIVER again.
        const std::string command = fmt::format(
            "cd '{0}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR XDG_DATA_HOME='{0}' "
            "{3} timeout 20 '{1}/bin/busline' {2} >output 2>&1",
            temp, Resources::InstallFolder().string(), arguments, environment);
        EXPECT_NE(std::system(command.c_str()), 0);
        const std::string output = ReadFile(folder.Path() / "output").value_or("");
        EXPECT_THAT(output, testing::HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

}  // namespace
}  // namespace busline
