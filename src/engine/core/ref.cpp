/*
 * Turns the use of an empty `Ref` into a `std::logic_error` that names the pointer type in
 * readable form.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

namespace busline {

void ThrowEmptyRef(const std::type_info& pointerType) {
    // `__cxa_demangle` returns a malloc'ed buffer, hence `free`, or null on failure, when the
    // mangled name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
    throw std::logic_error(fmt::format("an empty Ref ({}) was used", name ? name.get() : pointerType.name()));
}

}  // namespace busline
