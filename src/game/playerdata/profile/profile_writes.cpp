/*
 * Posts profile changes and remembers the requests still under way, each with the stamp of the
 * progress it belongs to. Send counts a crossing when a new request's stamp differs from that of
 * an unfinished one, and PostWholeProfile confirms its profile only if that count has not moved by
 * the time of the reply.
 */
#include "game/playerdata/profile/profile_writes.h"

#include "game/playerdata/profile/saved_profile.h"

namespace busline {
namespace {

struct Write {
    HttpRequest request;
    std::string stamp;
};

Static<std::vector<Write>> underWay;
Static<int> crossings;

HttpRequest Send(std::string url, std::string body, const ProfileDataV2& progress) {
    const std::string stamp = ProgressStamp(progress);
    std::erase_if(*underWay, [](const Write& write) { return write.request.IsDone(); });
    if (std::ranges::any_of(*underWay, [&](const Write& write) { return write.stamp != stamp; })) ++*crossings;
    MarkOnItsWay(progress);
    return underWay->emplace_back(Http::PostJson(std::move(url), std::move(body)), stamp).request;
}

}  // namespace

Task<HttpReply> PostWholeProfile(std::string url, ProfileDataV2 profile) {
    // Read before Send, so that a request already under way with other progress also blocks the
    // confirmation.
    const int crossingsBefore = *crossings;
    const HttpReply reply = co_await Send(std::move(url), ToJson(profile), profile);
    if (reply.Is200() && *crossings == crossingsBefore) MarkOnServer(profile);
    co_return reply;
}

HttpRequest PostProfileChange(std::string url, std::string body) {
    return Send(std::move(url), std::move(body), BuildProfileFromPrefs());
}

}  // namespace busline
