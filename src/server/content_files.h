#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "server/http_daemon.h"

namespace busline::server {

/// A file of the content folder, sent whole. Nothing when there is none of that name inside it.
std::optional<HttpResponse> ContentFile(const std::filesystem::path& folder, const std::string& name);

}  // namespace busline::server
