#pragma once

#include <string_view>

namespace busline {

/// Of any script. Vowel signs and other marks are not letters.
bool IsLetterOrDigit(char32_t codePoint);

/// Whether it belongs to the character before it: a vowel sign, an accent, a joiner.
bool IsCombining(char32_t character);

/// The first `count` characters as a reader sees them: each with its marks and whatever is joined to it.
std::u32string_view FirstCharacters(std::u32string_view text, size_t count);

}  // namespace busline
