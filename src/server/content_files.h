#pragma once

#include <httplib.h>

#include <filesystem>

namespace busline::server {

/// Streams a file of the content folder. False when there is none of that name inside it.
bool ServeContentFile(const std::filesystem::path& folder, const std::string& name, httplib::Response& response);

}  // namespace busline::server
