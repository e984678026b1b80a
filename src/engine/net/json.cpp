/*
 * Translates between JSON text and `Json` values. Parsing lets the nlohmann library build its own
 * tree, which `Convert` then copies into a `Json`; writing walks the value recursively and leaves
 * only strings and floating-point numbers to the library. Members are found by a linear search
 * over names, in reading as in setting.
 */
#include "engine/net/json.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "engine/net/json_record.h"

namespace busline {
namespace {

using Tree = nlohmann::json;

Json Convert(const Tree& tree, size_t depth) {
    // The outermost value has depth 0, so 64 nested arrays pass and the 65th, at depth 64, throws;
    // `Parse` turns that into an empty result. Plain values have no such limit, as they end the
    // recursion.
    if (tree.is_structured() && depth == Json::kMaxDepth) throw std::length_error("The document is nested too deeply");
    if (tree.is_array()) {
        Json::Array elements;
        for (const Tree& element : tree) elements.push_back(Convert(element, depth + 1));
        return Json(std::move(elements));
    }
    if (tree.is_object()) {
        Json::Object members;
        // The library's tree sorts members by name and keeps the last of any duplicates, so a
        // parsed object has that order and not the document's.
        for (const auto& member : tree.items()) members.emplace_back(member.key(), Convert(member.value(), depth + 1));
        return Json(std::move(members));
    }
    if (tree.is_string()) return tree.get<std::string>();
    if (tree.is_boolean()) return tree.get<bool>();
    if (tree.is_null()) return {};
    // 9223372036854775808 is one too many for `int64_t` and becomes a double, which loses
    // precision but not the sign.
    const bool isHuge = tree.is_number_unsigned() && !std::in_range<int64_t>(tree.get<uint64_t>());
    return tree.is_number_float() || isHuge ? Json(tree.get<double>()) : Json(tree.get<int64_t>());
}

// The replacing handler matters: by default the library throws on malformed UTF-8.
std::string Quoted(const std::string& text) { return Tree(text).dump(-1, ' ', false, Tree::error_handler_t::replace); }

template <class Range, class Write>
std::string Listed(char open, const Range& range, char close, Write write) {
    std::string text(1, open);
    // A length above 1 means that an element already follows the bracket, so the first gets no
    // comma and an empty range gives just the pair of brackets.
    for (const auto& each : range) text += (text.size() > 1 ? "," : "") + write(each);
    return text + close;
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    try {
        // The library parses and frees without recursion, whatever the depth.
        return Convert(Tree::parse(text), 0);
    } catch (const std::exception& failure) {
        // The library's message can quote bytes of the malformed input.
        if (error) *error = RepairUtf8(failure.what());
        return std::nullopt;
    }
}

std::string Json::Text() const {
    if (const auto* elements = As<Array>()) return Listed('[', *elements, ']', std::mem_fn(&Json::Text));
    if (const auto* members = As<Object>()) {
        return Listed('{', *members, '}',
                      [](const auto& each) { return Quoted(each.first) + ':' + each.second.Text(); });
    }
    if (const auto* text = As<std::string>()) return Quoted(*text);
    if (const auto* whole = As<int64_t>()) return std::to_string(*whole);
    // The library writes 2.0 with its fraction, so it is read back as a double, and writes NaN and
    // infinities as null.
    if (const auto* number = As<double>()) return Tree(*number).dump();
    if (const auto* flag = As<bool>()) return *flag ? "true" : "false";
    return "null";
}

const Json& Json::operator[](std::string_view name) const {
    // Static, so that a reference to it stays valid and lookups can be chained through missing
    // members.
    static const Json null;
    const Object* members = As<Object>();
    if (!members) return null;
    const auto found = std::ranges::find(*members, name, &Object::value_type::first);
    return found == members->end() ? null : found->second;
}

Json& Json::Set(std::string name, Json member) {
    // Any former value that is no object, an array included, is discarded here.
    Object& members = As<Object>() ? std::get<Object>(value) : value.emplace<Object>();
    const auto found = std::ranges::find(members, name, &Object::value_type::first);
    if (found == members.end()) {
        members.emplace_back(std::move(name), std::move(member));
    } else {
        // A replaced member keeps its place in the order.
        found->second = std::move(member);
    }
    return *this;
}

std::string_view detail::TakeFieldName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    // Cuts the name and its comma off the front. From "id,coins" the first call takes 3 characters
    // and leaves "coins"; the second would take 6, but the minimum holds it to the 5 that are
    // left, and `names` ends empty.
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    return Trim(name);
}

void detail::ThrowWrongType(std::string_view name) {
    throw std::invalid_argument(fmt::format("Wrong type or range of {}", name));
}

}  // namespace busline
