#pragma once

#include <cmath>
#include <limits>
#include <stdexcept>
#include <tuple>

#include "engine/net/json.h"

/// Makes a struct a record, which travels as a JSON object with these members in this order. A field is a bool, a
/// number, a string, another record, or a `std::vector` or `std::optional` of one of them.
///
///     struct Score {
///         std::string name;
///         int coins = 0;
///         JSON_FIELDS(name, coins)
///     };
#define JSON_FIELDS(...)                                         \
    static constexpr std::string_view kJsonNames = #__VA_ARGS__; \
    auto JsonFields() { return std::tie(__VA_ARGS__); }          \
    auto JsonFields() const { return std::tie(__VA_ARGS__); }

namespace busline {

namespace detail {

template <class T>
concept Record = requires { T::kJsonNames; };

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsA<Template<Args...>, Template> = true;

/// Cuts the first name off "a, b, c".
std::string_view TakeFieldName(std::string_view& names);
[[noreturn]] void ThrowWrongType(std::string_view name);

template <class T, class Visit>
void ForEachField(T& record, Visit visit) {
    std::string_view names = T::kJsonNames;
    std::apply([&](auto&... field) { (visit(TakeFieldName(names), field), ...); }, record.JsonFields());
}

template <class Wanted>
const Wanted& Expect(const Json& json, std::string_view name) {
    if (!json.As<Wanted>()) ThrowWrongType(name);
    return *json.As<Wanted>();
}

template <class T>
T ReadNumber(const Json& json, std::string_view name) {
    const int64_t* whole = json.As<int64_t>();
    if constexpr (std::integral<T>) {
        if (!whole || !std::in_range<T>(*whole)) ThrowWrongType(name);
        return static_cast<T>(*whole);
    } else {
        const double number = whole ? static_cast<double>(*whole) : Expect<double>(json, name);
        if (std::abs(number) > std::numeric_limits<T>::max()) ThrowWrongType(name);
        return static_cast<T>(number);
    }
}

template <class T>
void Read(const Json& json, std::string_view name, T& target) {
    if constexpr (Record<T>) {
        Expect<Json::Object>(json, name);
        ForEachField(target, [&](std::string_view member, auto& field) {
            if (!json[member].IsNull()) Read(json[member], member, field);
        });
    } else if constexpr (kIsA<T, std::optional>) {
        Read(json, name, target.emplace());
    } else if constexpr (kIsA<T, std::vector>) {
        target.clear();
        for (const Json& element : Expect<Json::Array>(json, name)) Read(element, name, target.emplace_back());
    } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
        target = Expect<T>(json, name);
    } else {
        target = ReadNumber<T>(json, name);
    }
}

}  // namespace detail

/// Every field is written: an empty `std::optional` as its type's default.
template <class T>
Json ToJsonValue(const T& value) {
    if constexpr (detail::Record<T>) {
        Json object{Json::Object()};
        detail::ForEachField(value, [&](std::string_view name, const auto& field) {
            object.Set(std::string(name), ToJsonValue(field));
        });
        return object;
    } else if constexpr (detail::kIsA<T, std::optional>) {
        return ToJsonValue(value.value_or(typename T::value_type{}));
    } else if constexpr (detail::kIsA<T, std::vector>) {
        Json::Array elements;
        for (const auto& element : value) elements.push_back(ToJsonValue(element));
        return Json(std::move(elements));
    } else {
        return Json(value);
    }
}

template <detail::Record T>
std::string ToJson(const T& record) {
    return ToJsonValue(record).Text();
}

/// Unknown members are ignored, and missing or null ones keep their defaults. Text that is no JSON object, or has a
/// member of the wrong type or range, gives nothing and the reason in `error`: a record is never read by halves.
template <detail::Record T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
    const std::optional<Json> json = Json::Parse(text, error);
    if (!json) return std::nullopt;
    try {
        T record{};
        detail::Read(*json, "the document", record);
        return record;
    } catch (const std::invalid_argument& wrongType) {
        if (error) *error = wrongType.what();
        return std::nullopt;
    }
}

}  // namespace busline
