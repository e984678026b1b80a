/*
 * Requests the top list and a player's rank, and turns names, amounts and phone numbers into short
 * display text. Failed transfers and unreadable replies come back as empty results, so callers
 * need to check just the result.
 */
#include "game/playerdata/leaderboard/leaderboard_data.h"

#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "engine/text/characters.h"
#include "game/playerdata/profile/profile_data.h"

namespace busline {
namespace {

constexpr size_t kNameLength = 8;
constexpr size_t kShownDigits = 4;
constexpr int kThousand = 1000;
constexpr int kMillion = 1000000;

/// With one decimal; halves round up.
std::string InUnitsOf(int unit, int value, char suffix) {
    // Adding half a unit before dividing rounds to the nearest tenth: 1250 in thousands is (12500
    // + 500) / 1000 = 13, shown as "1.3K". The 64-bit product is needed because ten times a value
    // above 214748364 overflows an int.
    const int64_t tenths = (int64_t{value} * 10 + unit / 2) / unit;
    return fmt::format("{}.{}{}", tenths / 10, tenths % 10, suffix);
}

}  // namespace

Task<std::optional<PlayerLeaderboardData>> RequestTopList(std::string url) {
    const HttpReply reply = co_await Http::Get(url);
    co_return reply.ok ? FromJson<PlayerLeaderboardData>(reply.text) : std::nullopt;
}

Task<PlayerRankResponse> RequestRank(std::string url, std::string phoneNumber) {
    const HttpReply reply = co_await Http::PostJson(url, RequestFor(phoneNumber).Text());
    if (!reply.ok) co_return {};
    co_return FromJson<PlayerRankResponse>(reply.text).value_or(PlayerRankResponse{});
}

std::string FormatPlayerName(std::string_view name) {
    if (name.empty()) return "Unknown";
    const std::u32string whole = DecodeUtf8(name);
    // A view into whole, which must therefore stay alive until the text is encoded. Dots are added
    // only if something was cut: "Alexander" becomes "Alexande..", while a name of eight letters
    // stays as it is.
    const std::u32string_view start = FirstCharacters(whole, kNameLength);
    return EncodeUtf8(start) + (start.size() < whole.size() ? ".." : "");
}

std::string FormatCoins(int coins) {
    // Negative amounts also take this branch and are printed in full.
    if (coins < kThousand) return std::to_string(coins);
    return coins < kMillion ? InUnitsOf(kThousand, coins, 'K') : InUnitsOf(kMillion, coins, 'M');
}

std::string FormatDistance(int km) { return FormatCoins(km) + " KM"; }

std::string FormatPhoneNumber(std::string_view number) {
    std::u32string digits = DecodeUtf8(number);
    if (digits.size() < kShownDigits) return "****";
    // Works on decoded characters, not bytes, so "12345678" becomes "XXXX5678".
    std::fill(digits.begin(), digits.end() - kShownDigits, U'X');
    return EncodeUtf8(digits);
}

}  // namespace busline
