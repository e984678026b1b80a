#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "server/database.h"
#include "server/protocol.h"
#include "server/ranking.h"

namespace busline::server {

struct Player {
    int64_t id = 0;
    std::string phone;
    /// JSON. Empty while only totals have been posted: a blank profile would pass for the player's progress.
    std::string profile;
    int64_t earned = 0;    ///< Coins, ever.
    int64_t distance = 0;  ///< Kilometres, ever.
    int64_t rank = 0;
};

/// The players on disk. Any thread may call it; a change is committed when its call returns, or the call throws.
class PlayerStore {
public:
    /// Keeps the folder's database to itself.
    explicit PlayerStore(const std::filesystem::path& folder);

    std::optional<Player> Find(const std::string& phone);
    std::vector<Player> Top(size_t most);

    /// Replaces the values and lists that `changes` names.
    void MergeProfile(const std::string& phone, const Document& changes);
    void AddEarnings(const std::string& phone, int64_t coins);
    void AddDistance(const std::string& phone, int64_t kilometres);

private:
    /// A change that waits for its turn, and then for its commit.
    struct Pending {
        const std::string& phone;
        const std::function<void(Player&)>& change;
        std::exception_ptr failure;
        bool isDone = false;
    };
    /// What the ranking learns once a change is on disk.
    struct Move {
        Ranking::Entry before;
        int64_t earned = 0;
        bool isNew = false;
    };

    std::optional<Player> Read(Rows rows) const;
    std::optional<Player> Lookup(const std::string& phone);
    void Change(const std::string& phone, const std::function<void(Player&)>& change);
    void CommitTogether(const std::vector<Pending*>& batch);
    Move Apply(const Pending& pending);
    void RollBack() noexcept;

    std::mutex mutex;  ///< Over the database and the ranking.
    Database database;
    Ranking ranking;

    // Changes that come while a commit is being written go to disk together in the next, so that a crowd of
    // clients waits for one disk write in place of one each.
    std::mutex queueMutex;
    std::condition_variable committed;
    std::vector<Pending*> queued;
    bool isCommitting = false;
};

}  // namespace busline::server
