#pragma once

#include <stdexcept>

#include "art/city/plan/map_layout.h"
#include "engine/net/json.h"

/// Reading a map's layout file. Whatever is amiss throws `std::runtime_error`.
namespace busline::art {

/// Far beyond any map; it keeps a damaged file from asking for endless ground.
inline constexpr float kLargestLayoutNumber = 2000;

[[noreturn]] inline void RefuseLayout(std::string_view problem, std::string_view what) {
    throw std::runtime_error(fmt::format("map layout: {} '{}'", problem, what));
}

inline Json ParseLayoutFile(std::string_view text) {
    std::string error;
    std::optional<Json> document = Json::Parse(text, &error);
    if (!document) RefuseLayout("not JSON", error);
    return std::move(*document);
}

/// A value of the file, with the name to blame when it is not what it should be.
struct LayoutField {
    const Json& json;
    std::string_view name;

    LayoutField operator[](std::string_view member) const { return {json[member], member}; }

    template <class T>
    const T& As() const {
        if (!json.As<T>()) RefuseLayout("missing or mistyped", name);
        return *json.As<T>();
    }

    std::string Text() const { return As<std::string>(); }
    PlaceName Name() const { return {(*this)["en"].Text(), (*this)["si"].Text()}; }

    float Number() const {
        const double number = json.As<int64_t>() ? static_cast<double>(As<int64_t>()) : As<double>();
        if (std::abs(number) > kLargestLayoutNumber) RefuseLayout("out of range", name);
        return static_cast<float>(number);
    }

    std::optional<float> OptionalNumber() const { return json.IsNull() ? std::nullopt : std::optional(Number()); }

    /// A list that is left out is empty.
    std::vector<LayoutField> List() const {
        std::vector<LayoutField> elements;
        if (json.IsNull()) return elements;
        for (const Json& element : As<Json::Array>()) elements.push_back({element, name});
        return elements;
    }

    std::vector<LayoutField> Pair() const {
        if (As<Json::Array>().size() != 2) RefuseLayout("not a pair", name);
        return List();
    }

    Vec2 Place() const { return {Pair()[0].Number(), Pair()[1].Number()}; }

    Rect Area() const {
        const Rect area{Pair()[0].Place(), Pair()[1].Place()};
        if (area.Size().x <= 0 || area.Size().y <= 0) RefuseLayout("empty area", name);
        return area;
    }

    template <class Items, class Projection = std::identity>
    int IndexIn(const Items& items, Projection nameOf = {}) const {
        const auto found = std::ranges::find(items, Text(), nameOf);
        if (found == items.end()) RefuseLayout("unknown name", Text());
        return static_cast<int>(found - items.begin());
    }
};

}  // namespace busline::art
