/*
 * Text helpers that mostly work byte by byte, with a UTF-8 decoder and encoder at the end. The
 * functions that ignore or change letter case go through Lower and Upper, which touch ASCII
 * letters only, so the bytes of longer characters pass through unchanged. Decoding and encoding
 * share IsScalar and EncodedLength, so both agree on which code points are valid and how many
 * bytes they take.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <bit>
#include <charconv>

#include "engine/core/math.h"

namespace busline {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsScalar(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }
int EncodedLength(char32_t code) { return 1 + (code >= 0x80) + (code >= 0x800) + (code >= 0x10000); }

/// Takes one character off the front of `text`, or one byte when it is malformed.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xC3 has two, so one more byte must follow. A single
    // one marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || std::ssize(text) < length - 1) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        // Only the lead byte is gone by now, so the next call looks at the bytes after it afresh
        // and none is skipped.
        if ((byte & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses surrogates, values above 0x10FFFF and overlong forms: 0xC0 0x80 decodes to 0, which
    // needs 1 byte, not 2.
    if (!IsScalar(code) || EncodedLength(code) != length) return kReplacement;
    text.remove_prefix(length - 1);
    return code;
}

}  // namespace

// The result points into the caller's text, so it must not outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty `what` would match at 0 for ever, so it leaves the text as it is. What was put in
    // is not searched again: "aaa" with "aa" replaced by "b" gives "ba".
    for (size_t at = 0; !what.empty() && (at = text.find(what)) != text.npos; text.remove_prefix(at + what.size())) {
        result.append(text.substr(0, at)).append(with);
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return part.empty() || !std::ranges::search(text, part, {}, Lower, Lower).empty();
}

bool ContainsAnyIgnoreCase(std::string_view text, const std::vector<std::string>& parts) {
    return std::ranges::any_of(
        parts, [&](const std::string& part) { return !part.empty() && ContainsIgnoreCase(text, part); });
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails, as do empty text,
    // trailing characters and values beyond an int.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

std::string WithThousands(int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right with a signed index: "12500" gets its comma at 2, then -1 ends the
    // loop. For "-500" the index 1 is not past firstDigit, so no comma follows the sign.
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

std::string PercentText(float fraction) { return fmt::format("{}%", RoundToInt(fraction * 100)); }

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += TakeCodePoint(text);
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (char32_t code : codePoints) {
        if (!IsScalar(code)) code = kReplacement;
        const int length = EncodedLength(code);
        // Shifts ones into the low byte, the only one that the cast keeps: length 2 gives 0x3FC0,
        // so 0xC0. U+00E9 then becomes 0xC3 0xA9.
        const char32_t marker = length == 1 ? 0 : 0xFF00 >> length;
        text += static_cast<char>(marker | code >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return text;
}

}  // namespace busline
