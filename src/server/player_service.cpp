/*
 * Turns each parsed request into one call on the store and wraps the outcome as a status code with
 * a JSON body. Refusals are not caught here: a `BadRequest` or a failed commit passes through to
 * the caller.
 */
#include "server/player_service.h"

namespace busline::server {
namespace {

constexpr size_t kTopListLength = 20;

/// The game starts a new profile on this answer, so nothing but a true miss may give it.
Answer Unknown() { return {404, {{"status", "not_found"}, {"message", "No such player"}}}; }

// The caller decides how much of the number shows: whole for the player's own rank, masked in the
// public list.
Document Standing(const Player& player, std::string phoneShown) {
    // A player who has only posted totals is still ranked, with the blank profile's empty name and
    // level 1.
    const Document profile = player.profile.empty() ? BlankProfile() : Document::parse(player.profile);
    return {{"rank", player.rank},
            {"phone_number", std::move(phoneShown)},
            {"name", profile.at("name")},
            {"coins", player.earned},
            {"level", profile.at("level")},
            {"distance", player.distance},
            {"avatarindex", profile.at("avatarindex")}};
}

}  // namespace

Answer Answer::Success(Document data) {
    return {200, {{"status", "success"}, {"message", "OK"}, {"data", std::move(data)}}};
}

Answer Answer::Failure(int code, std::string message) {
    return {code, {{"status", "error"}, {"message", std::move(message)}}};
}

Answer PlayerService::GetProfile(const PlayerRequest& request) {
    const std::optional<Player> player = store.Find(request.Phone());
    // Without a saved profile the player counts as a miss here, though `OwnRank` does answer for
    // the same player.
    if (!player || player->profile.empty()) return Unknown();
    Document profile = Document::parse(player->profile);
    // Neither member is in the stored JSON, since `ProfileChanges` keeps only what the blank
    // profile has; both come from their own columns.
    profile["phone_number"] = player->phone;
    profile["totaldistance"] = player->distance;
    return Answer::Success(std::move(profile));
}

Answer PlayerService::SetProfile(const PlayerRequest& request) {
    if (request.IsDistancePost()) {
        store.AddDistance(request.Phone(), request.Count("totaldistance"));
    } else {
        // A `totaldistance` in a full save is checked on the way but not added to the total.
        store.MergeProfile(request.Phone(), request.ProfileChanges());
    }
    return Answer::Success();
}

Answer PlayerService::AddEarnings(const PlayerRequest& request) {
    store.AddEarnings(request.Phone(), request.Count("coins"));
    return Answer::Success();
}

Answer PlayerService::OwnRank(const PlayerRequest& request) {
    const std::optional<Player> player = store.Find(request.Phone());
    return player ? Answer::Success(Standing(*player, player->phone)) : Unknown();
}

Answer PlayerService::TopList() {
    Document list = Document::array();
    // A whole number is the key to its profile.
    for (const Player& player : store.Top(kTopListLength))
        list.push_back(Standing(player, MaskPhoneNumber(player.phone)));
    return Answer::Success(std::move(list));
}

}  // namespace busline::server
