/*
 * Turns marked-up text into spans that carry their own weight, size and colour. ParseRichText
 * looks for tags from left to right, and Markup keeps a stack for each of the three properties,
 * whose top is what the next span gets. The stacks are independent, so tags of different kinds may
 * close in any order.
 */
#include "engine/text/rich_text.h"

#include <charconv>

#include "engine/core/strings.h"

namespace busline {
namespace {

constexpr size_t kLongestTag = 32;
constexpr float kLargestSize = 1000;

constexpr std::pair<std::string_view, uint32_t> kColorNames[] = {
    {"black", 0x000000}, {"blue", 0x33B3FF},   {"cyan", 0x00FFFF},   {"green", 0x24C747},
    {"grey", 0x808080},  {"red", 0xE5484D},    {"orange", 0xFFA500}, {"gold", 0xF3CB47},
    {"white", 0xFFFFFF}, {"yellow", 0xFFEB04}, {"lime", 0x80FF00}};

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, rgb] : kColorNames) {
        if (value == name) return Hex(rgb);
    }
    if (!value.starts_with('#')) return {};
    std::string digits;
    // Up to four digits are short for twice as many: #f80 becomes ff8800, then ff8800ff with the
    // opaque alpha added below. Any other count than 8 after that is refused.
    for (const char digit : value.substr(1)) digits.append(value.size() <= 5 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "ff";
    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return {};
    return Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

/// "40", "120%", "+4" or "-4".
std::optional<float> ParseSize(std::string_view value, float base) {
    const bool isPercent = value.ends_with('%');
    const std::optional<int> number = ParseInt(value.substr(0, value.size() - isPercent));
    if (!number) return {};
    const auto amount = static_cast<float>(*number);
    const bool isRelative = value.starts_with('+') || value.starts_with('-');
    // A percentage of 120 on a base of 40 gives 48. The clamp keeps a size from reaching zero or
    // going below it.
    return Clamp(isPercent ? base * amount / 100 : isRelative ? base + amount : amount, 1, kLargestSize);
}

/// The tags that are open.
class Markup {
public:
    explicit Markup(const TextStyle& style) : weights{style.weight}, sizes{style.size} {}

    TextSpan Span(std::string_view text) const {
        return {DecodeUtf8(text), weights.back(), sizes.back(), colors.back()};
    }

    /// False for what is no tag of ours.
    bool Apply(std::string_view tag) {
        // Taking the larger of the two leaves a Heavy style Heavy inside a bold tag.
        if (tag == "b") return Open(weights, std::optional(std::max(weights.front(), Weight::Bold)));
        if (tag == "/b") return Close(weights);
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(sizes);
        const std::vector<std::string> parts = Split(ReplaceAll(tag, "\"", ""), '=');
        if (parts.size() != 2) return false;
        if (parts[0] == "color") return Open(colors, ParseColor(parts[1]));
        // Sizes are relative to the style and not to the tag around them: at a size of 40, 50%
        // inside another 50% is 20, not 10.
        return parts[0] == "size" && Open(sizes, ParseSize(parts[1], sizes.front()));
    }

private:
    static bool Open(auto& stack, const auto& value) {
        // A value that could not be parsed opens nothing, and the false makes the caller leave the
        // tag in the text.
        if (value) stack.emplace_back(*value);
        return value.has_value();
    }

    static bool Close(auto& stack) {
        // The bottom entry is the style's own and has to stay, since Span reads the back of each
        // stack. A closing tag with nothing to close is still taken out of the text.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    std::vector<Weight> weights;
    std::vector<float> sizes;
    std::vector<std::optional<Color>> colors{std::nullopt};
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view source, const TextStyle& style) {
    Markup markup(style);
    if (!style.isRich) return {markup.Span(source)};

    const std::string withBreaks = ReplaceAll(source, "<br>", "\n");
    const std::string_view text = withBreaks;
    std::vector<TextSpan> spans;
    size_t spanStart = 0;
    for (size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
        const size_t length = text.substr(open + 1, kLongestTag).find('>');
        if (open < spanStart || length == text.npos) continue;
        // The span before the tag needs the properties from before Apply changes them. Its
        // characters wait until the tag proves to be one of ours.
        TextSpan before = markup.Span({});
        if (!markup.Apply(ToLower(text.substr(open + 1, length)))) continue;
        before.characters = DecodeUtf8(text.substr(spanStart, open - spanStart));
        spans.push_back(std::move(before));
        // Skips the tag and both its brackets: in a<b>c, open is 1 and length is 1, so the next
        // span starts at 4.
        spanStart = open + length + 2;
    }
    spans.push_back(markup.Span(text.substr(spanStart)));
    return spans;
}

}  // namespace busline
