#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

/// The files under `resources/`. Any thread may read them.
namespace busline::Resources {

/// The folder above the executable's, which holds `resources` and whatever the build packs.
const std::filesystem::path& InstallFolder();
std::filesystem::path Path(std::string_view name);
/// `Read("localization/LocalizationEnglish.txt")`; nothing when there is no such file.
std::optional<std::string> Read(std::string_view name);

}  // namespace busline::Resources

namespace busline {

namespace detail {
std::shared_ptr<const void> Cached(std::type_index type, std::string_view key,
                                   const std::function<std::shared_ptr<const void>()>& make);
}

/// The asset under `key`, made on first use and kept for the life of the process. Any thread may ask.
/// It suits small things that never change (sprites, sounds, shared meshes); a map's own art dies with its scene.
template <class Make, class Pointer = std::invoke_result_t<Make>>
Pointer Cached(std::string_view key, Make make) {
    using Asset = std::remove_const_t<typename Pointer::element_type>;
    return std::const_pointer_cast<Asset>(
        std::static_pointer_cast<const Asset>(detail::Cached(typeid(Asset), key, make)));
}

}  // namespace busline
