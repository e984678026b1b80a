#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

// What a request may say.
namespace busline::server {

using Document = nlohmann::json;

/// The game reads every number into 32 bits.
inline constexpr int64_t kMaxCount = std::numeric_limits<int32_t>::max();

/// Answered with 400, before anything is stored.
class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A request's body: a JSON object that names a player. Whatever is amiss throws `BadRequest`.
class PlayerRequest {
public:
    explicit PlayerRequest(const std::string& text);

    const std::string& Phone() const { return phone; }
    /// A member that must be there, with a whole number from 0 up.
    int64_t Count(const std::string& name) const;
    /// One mission's distance comes alone; the same member in a full save means nothing.
    bool IsDistancePost() const { return body.size() == 2 && body.contains("totaldistance"); }
    /// The members of a profile that are present. Others are ignored.
    Document ProfileChanges() const;

private:
    Document body;
    std::string phone;
};

/// Every member of a profile that a save may change, as it is until one does.
const Document& BlankProfile();

/// "XXXXXX4567".
std::string MaskPhoneNumber(std::string phone);

}  // namespace busline::server
