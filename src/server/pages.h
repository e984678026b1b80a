#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace busline::server {

/// The HTML of "privacy", "terms", "contact", "faq" or "update".
std::optional<std::string> WebPage(std::string_view name);

}  // namespace busline::server
