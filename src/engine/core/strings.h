#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every string is UTF-8. Letter case is only ever ignored for ASCII.
namespace busline {

std::string_view Trim(std::string_view text);
inline bool IsBlank(std::string_view text) { return Trim(text).empty(); }
/// Keeps empty pieces: "a,,b" has three.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
/// Empty parts are passed over.
bool ContainsAnyIgnoreCase(std::string_view text, const std::vector<std::string>& parts);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);

/// A whole decimal number, with an optional sign and white space around it.
std::optional<int> ParseInt(std::string_view text);

/// "12,500".
std::string WithThousands(int64_t number);
/// 0.345 reads "34%": halves go to the even neighbour.
std::string PercentText(float fraction);
/// "True" or "False", as the log writes them.
inline const char* BoolText(bool value) { return value ? "True" : "False"; }

/// Every malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
inline std::string RepairUtf8(std::string_view text) { return EncodeUtf8(DecodeUtf8(text)); }

}  // namespace busline
