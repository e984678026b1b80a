#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace busline {

/// A JSON value. An object keeps its members in the order they were set. Any thread may use one.
///
///     Json().Set("phone_number", phone).Set("coins", 120).Text()
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    /// Deeper documents are refused, so that no walk of a value can exhaust the stack.
    static constexpr size_t kMaxDepth = 64;

    /// Null.
    Json() = default;
    Json(bool flag) : value(flag) {}
    Json(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    Json(double number) : value(number) {}
    Json(std::string text) : value(std::move(text)) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(Array elements) : value(std::move(elements)) {}
    Json(Object members) : value(std::move(members)) {}

    template <class T>
    Json(const std::vector<T>& elements) : value(Array(elements.begin(), elements.end())) {}

    /// Nothing for malformed text, with the reason in `error`.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    /// Compact, with malformed UTF-8 replaced.
    std::string Text() const;

    bool IsNull() const { return As<std::monostate>() != nullptr; }

    /// `T` is bool, int64_t, double, std::string, Array or Object. Nothing when the value is of another type.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&value);
    }

    /// Null when this is no object or has no such member.
    const Json& operator[](std::string_view name) const;
    /// Adds or replaces a member. A value that is no object becomes one.
    Json& Set(std::string name, Json member);

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value;
};

}  // namespace busline
