/*
 * Checks typed names by length, and phone numbers by length and for ASCII digits.
 */
#include "game/menus/profile/identity_rules.h"

#include "engine/core/strings.h"

namespace busline {
namespace {

constexpr int kShortestPlayerName = 2;
constexpr int kShortestPhoneNumber = 7;
constexpr char32_t kLastSingleUnit = 0xFFFF;

}  // namespace

bool IsValidPlayerName(std::string_view name) {
    int units = 0;
    // Characters above 0xFFFF take two UTF-16 units, so one such character alone passes as 2,
    // while eleven make 22 and fail.
    for (const char32_t character : DecodeUtf8(name)) units += character > kLastSingleUnit ? 2 : 1;
    return units >= kShortestPlayerName && units <= kLongestPlayerName;
}

bool IsValidPhoneNumber(std::string_view number) {
    return number.size() >= kShortestPhoneNumber && number.size() <= kLongestPhoneNumber &&
           number.find_first_not_of("0123456789") == number.npos;
}

}  // namespace busline
