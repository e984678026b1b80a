/*
 * Declares the layer between parsed requests and the store, which it owns: each operation takes a
 * request that has already passed its phone number check and returns a complete answer.
 */
#pragma once

#include "server/player_store.h"

namespace busline::server {

struct Answer {
    int code = 200;
    Document body;

    // Without an argument, `data` is sent as an empty object, not null.
    static Answer Success(Document data = Document::object());
    static Answer Failure(int code, std::string message);
};

/// The operations on players, from request to answer.
class PlayerService {
public:
    explicit PlayerService(const std::filesystem::path& dataFolder) : store(dataFolder) {}

    Answer GetProfile(const PlayerRequest& request);
    Answer SetProfile(const PlayerRequest& request);
    Answer AddEarnings(const PlayerRequest& request);
    Answer OwnRank(const PlayerRequest& request);
    Answer TopList();

private:
    PlayerStore store;
};

}  // namespace busline::server
