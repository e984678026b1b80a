/*
 * Checks what clients send before it can reach the store. The constructor vouches only for a JSON
 * object with a valid phone number; other members are checked when `Count` or `ProfileChanges`
 * asks for them. The blank profile doubles as the model that decides which members are kept and of
 * what kind.
 */
#include "server/protocol.h"

namespace busline::server {
namespace {

constexpr size_t kFewestDigits = 7;
constexpr size_t kMostDigits = 15;
constexpr size_t kDigitsShown = 4;
constexpr size_t kMaxNameBytes = 256;

// The plus is optional and not counted among the 7 to 15 digits, so "+1234567" just passes.
bool IsPhoneNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    return text.size() >= kFewestDigits && text.size() <= kMostDigits &&
           text.find_first_not_of("0123456789") == text.npos;
}

// The parser marks 5 as unsigned but 5.0 as a float and -5 as signed, so only the first is a
// count.
bool IsCount(const Document& value) { return value.is_number_unsigned() && value.get<uint64_t>() <= kMaxCount; }

// Unlike a count, an id may be negative, down to -2147483648.
bool IsId(const Document& value) {
    return value.is_number_unsigned() ? IsCount(value) : value.is_number_integer() && value >= -kMaxCount - 1;
}

bool IsLike(const Document& model, const Document& value) {
    if (model.is_number()) return IsCount(value);
    if (model.is_string()) return value.is_string() && value.get_ref<const std::string&>().size() <= kMaxNameBytes;
    if (model.is_array()) return value.is_array() && std::ranges::all_of(value, IsId);
    // Only the kind is checked here; `PickLike` goes on to check the members inside.
    return value.is_object();
}

void Require(bool holds, const std::string& member) {
    if (!holds) throw BadRequest("Missing or malformed " + member);
}

/// The walk follows the model, so a deeply nested request cannot take it down with it.
Document PickLike(const Document& model, const Document& sent) {
    Document picked = Document::object();
    for (const auto& member : model.items()) {
        const auto value = sent.find(member.key());
        // An absent member stays out of the result, so the merge leaves its stored value alone.
        if (value == sent.end()) continue;
        Require(IsLike(member.value(), *value), member.key());
        picked[member.key()] = value->is_object() ? PickLike(member.value(), *value) : *value;
    }
    return picked;
}

}  // namespace

// With exceptions off, malformed text yields a discarded value, which is no object and so ends in
// the same `BadRequest`.
PlayerRequest::PlayerRequest(const std::string& text) : body(Document::parse(text, nullptr, false)) {
    if (!body.is_object()) throw BadRequest("The body is not a JSON object");
    const auto number = body.find("phone_number");
    if (number != body.end() && number->is_string()) phone = *number;
    Require(IsPhoneNumber(phone), "phone_number");
}

int64_t PlayerRequest::Count(const std::string& name) const {
    // `contains` must come first: on a const document, `[]` with a missing key is undefined.
    Require(body.contains(name) && IsCount(body[name]), name);
    return body[name];
}

Document PlayerRequest::ProfileChanges() const {
    // Called for its check alone; the value is dropped.
    if (body.contains("totaldistance")) Count("totaldistance");
    return PickLike(BlankProfile(), body);
}

const Document& BlankProfile() {
    static const Document blank = Document::parse(R"({
        "name": "", "xp": 0, "level": 1, "lastmission": 0, "avatarindex": 0, "coins": 0, "gems": 0,
        "buses": [1], "horns": [1], "paints": [101],
        "accessories": {"bumpers": [], "frontgrill": [], "mirrors": [], "namebanners": [],
                        "mudflaps": [], "rearwindow": [], "windshield": [], "stickers": []},
        "interior": {"steering": [], "hubcaps": [], "curtains": [], "nameplates": []}
    })");
    return blank;
}

std::string MaskPhoneNumber(std::string phone) {
    // The plus is masked like a digit: "+12345678" becomes "XXXXX5678". The `min` keeps the
    // subtraction from wrapping on texts shorter than four.
    std::fill_n(phone.begin(), phone.size() - std::min(phone.size(), kDigitsShown), 'X');
    return phone;
}

}  // namespace busline::server
