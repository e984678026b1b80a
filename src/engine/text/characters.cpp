/*
 * Sorts code points by the Unicode general category that HarfBuzz gives them, and cuts a text
 * after a number of characters as a reader counts them. FirstCharacters rests on IsCombining, so a
 * change to what counts as a mark also moves where texts are cut.
 */
#include "engine/text/characters.h"

#include <hb.h>

#include "engine/text/shaped_text.h"

namespace busline {
namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;

hb_unicode_general_category_t CategoryOf(char32_t codePoint) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), codePoint);
}

}  // namespace

bool IsLetterOrDigit(char32_t codePoint) {
    switch (CategoryOf(codePoint)) {
        case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER: return true;
        default: return false;
    }
}

bool IsCombining(char32_t character) {
    switch (CategoryOf(character)) {
        case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK: return true;
        default: return false;
    }
}

std::u32string_view FirstCharacters(std::u32string_view text, size_t count) {
    for (size_t i = 0; i < text.size(); ++i) {
        const bool begins = i == 0 || (!IsCombining(text[i]) && text[i - 1] != kZeroWidthJoiner);
        // The cut falls before the first beginning that the count no longer covers. With a count
        // of 1, an e, its accent U+0301 and an x are cut at i = 2, which keeps the accent.
        if (begins && count-- == 0) return text.substr(0, i);
    }
    return text;
}

}  // namespace busline
