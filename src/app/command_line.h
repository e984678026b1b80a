#pragma once

#include <CLI/CLI.hpp>

#include "app/user_folders.h"

// What the two programs share.
namespace busline {

/// `--version` and `--config`, and one line for whatever is wrong.
inline void DescribeCommon(CLI::App& app) {
    app.set_version_flag("--version", BUSLINE_VERSION);
    app.set_config("--config", "", "A file of option = value lines")->type_name("FILE");
    app.allow_config_extras(CLI::config_extras_mode::error);
    app.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + '\n'; });
}

}  // namespace busline
