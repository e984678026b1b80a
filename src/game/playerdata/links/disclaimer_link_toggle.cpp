/*
 * Asks the server once, at start, whether an object should be visible, and applies the answer.
 * OnCreate settles the target and may hide it for the wait; FollowSwitch then picks the address,
 * awaits ReadSwitch and sets the final state. ReadSwitch returns nothing if there is no address,
 * no reply or no readable JSON, and in those cases fallbackEnabledOnError decides.
 */
#include "game/playerdata/links/disclaimer_link_toggle.h"

#include "engine/net/http.h"
#include "game/playerdata/links/link_manager.h"

namespace busline {
namespace {

constexpr float kTimeout = 10;

struct EnableJson {
    std::string isEnabled;
    JSON_FIELDS(isEnabled)
};

/// Finds the value under a key of any letter case, at any depth.
std::string ScanForValue(const std::string& body) {
    // A missing key needs no check of its own: npos passes through both searches on the next line
    // and ends as an empty result. With {"data":{"IsEnabled":"Yes"}} the result is "Yes".
    const size_t key = ToLower(body).find("\"isenabled\"");
    const size_t opening = body.find('"', body.find(':', key));
    if (opening == body.npos) return "";
    const size_t closing = body.find('"', opening + 1);
    return closing == body.npos ? "" : body.substr(opening + 1, closing - opening - 1);
}

bool IsOn(std::string_view value) {
    const std::string word = ToLower(Trim(value));
    // Any other word counts as off, and so does an empty value; " YES " is trimmed and lowered
    // first and counts as on.
    return word == "true" || word == "1" || word == "yes" || word == "enabled";
}

}  // namespace

void DisclaimerLinkToggle::OnCreate() {
    if (!targetObject) targetObject = Owner();
    if (disableWhileLoading) SetActive(targetObject, false);
}

Routine DisclaimerLinkToggle::FollowSwitch() {
    const LinkManager* links = LinkManager::Instance();
    // A blank link counts as none, so the address set on the component is used.
    const bool isNamed = links && !IsBlank(links->Getdisclaimerlink());
    const std::optional<bool> isOn = co_await ReadSwitch(isNamed ? links->Getdisclaimerlink() : manualJsonUrl);
    SetActive(targetObject, isOn.value_or(fallbackEnabledOnError));
}

Task<std::optional<bool>> DisclaimerLinkToggle::ReadSwitch(std::string link) {
    if (IsBlank(link)) {
        Log::Error(
            "[DisclaimerLinkToggle] No JSON URL provided (LinkManager disclaimerlink not found + manualJsonUrl "
            "empty).");
        co_return std::nullopt;
    }
    const HttpReply reply = co_await Http::Get(link, {.timeout = kTimeout});
    if (!reply.ok) {
        Log::Error("[DisclaimerLinkToggle] Request failed: {} | URL: {}", reply.error, link);
        co_return std::nullopt;
    }
    std::string error;
    const std::optional<EnableJson> document = FromJson<EnableJson>(reply.text, &error);
    if (!document) {
        Log::Error("[DisclaimerLinkToggle] JSON parse error: {} | JSON: {}", error, reply.text);
        co_return std::nullopt;
    }
    // The scan is the second try, for a document that parsed but left the field empty. If it finds
    // nothing either, the answer is off and not the error fallback, because the server did reply.
    const std::string value = document->isEnabled.empty() ? ScanForValue(reply.text) : document->isEnabled;
    Log::Info("[DisclaimerLinkToggle] isEnabled='{}' => target {} | URL: {}", value,
              IsOn(value) ? "ENABLED" : "DISABLED", link);
    co_return IsOn(value);
}

}  // namespace busline
