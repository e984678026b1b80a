/*
 * Keeps players in an SQLite table, and their order by coins earned in memory. The ranking is
 * loaded once at the start and afterwards follows only what has been committed. Every write goes
 * through `Change`, where one waiting thread commits for all that are queued. Reads take the same
 * mutex as a commit, so they see the table and the ranking in step.
 */
#include "server/player_store.h"

#include <fmt/format.h>

namespace busline::server {
namespace {

// Only a folder created here has its permissions narrowed; an existing one keeps its own.
std::filesystem::path DatabaseIn(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    // Phone numbers are nobody else's business.
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    return folder / "profiles.db";
}

// Near the top a total stops instead of growing: 2147483000 plus 1000 gives 2147483647. Both
// operands come in at no more than that cap, so the 64-bit sum cannot overflow.
void AddSaturating(int64_t& total, int64_t amount) { total = std::min(total + amount, kMaxCount); }

}  // namespace

PlayerStore::PlayerStore(const std::filesystem::path& folder) : database(DatabaseIn(folder)) {
    // A second writer would leave the ranking stale.
    database.Execute("PRAGMA locking_mode = EXCLUSIVE");
    database.Execute("PRAGMA journal_mode = WAL");
    // In WAL mode this syncs the log at each commit, so a change that was reported as done
    // survives a power cut.
    database.Execute("PRAGMA synchronous = FULL");
    database.Execute(
        "CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, phone TEXT NOT NULL UNIQUE,"
        " earned INTEGER NOT NULL, distance INTEGER NOT NULL, profile TEXT NOT NULL)");

    std::vector<Ranking::Entry> entries;
    for (Rows rows = database.Query("SELECT earned, id FROM players"); rows.Next();) {
        entries.push_back({rows.Number(0), rows.Number(1)});
    }
    // Sorting once is cheaper than an `Add` per player, each of which shifts the entries behind
    // it.
    ranking = Ranking(std::move(entries));
}

std::optional<Player> PlayerStore::Find(const std::string& phone) {
    const std::scoped_lock lock(mutex);
    return Lookup(phone);
}

std::vector<Player> PlayerStore::Top(size_t most) {
    const std::scoped_lock lock(mutex);
    std::vector<Player> top;
    // The ranking holds only committed players and no row is ever deleted, so under the lock each
    // id has its row and `value()` holds.
    for (const Ranking::Entry& entry : ranking.Top(most)) {
        top.push_back(
            Read(database.Query("SELECT id, phone, profile, earned, distance FROM players WHERE id = ?", entry.player))
                .value());
    }
    return top;
}

void PlayerStore::MergeProfile(const std::string& phone, const Document& changes) {
    Change(phone, [&](Player& player) {
        Document profile = player.profile.empty() ? BlankProfile() : Document::parse(player.profile);
        // A null in a merge patch would delete the member, but `ProfileChanges` refuses nulls, so
        // a stored profile keeps all its members.
        profile.merge_patch(changes);
        player.profile = profile.dump();
    });
}

void PlayerStore::AddEarnings(const std::string& phone, int64_t coins) {
    Change(phone, [&](Player& player) { AddSaturating(player.earned, coins); });
}

void PlayerStore::AddDistance(const std::string& phone, int64_t kilometres) {
    Change(phone, [&](Player& player) { AddSaturating(player.distance, kilometres); });
}

std::optional<Player> PlayerStore::Read(Rows rows) const {
    if (!rows.Next()) return std::nullopt;
    // Relies on the column order that both SELECTs share: id, phone, profile, earned, distance.
    Player player{rows.Number(0), rows.Text(1), rows.Text(2), rows.Number(3), rows.Number(4)};
    // Within a batch the row can be ahead of the ranking, so the rank is provisional there; no
    // change reads it.
    player.rank = ranking.RankOf({player.earned, player.id});
    return player;
}

std::optional<Player> PlayerStore::Lookup(const std::string& phone) {
    return Read(database.Query("SELECT id, phone, profile, earned, distance FROM players WHERE phone = ?", phone));
}

void PlayerStore::Change(const std::string& phone, const std::function<void(Player&)>& change) {
    // Lives on this thread's stack while the queue points to it, so this call must not return
    // before `isDone`.
    Pending mine{phone, change};
    std::unique_lock queue(queueMutex);
    queued.push_back(&mine);
    // Say A is committing when B and C arrive: both wait. When A ends, whichever wakes first takes
    // both changes, and the other wakes to find its own done.
    committed.wait(queue, [&] { return mine.isDone || !isCommitting; });
    if (!mine.isDone) {
        isCommitting = true;
        const std::vector<Pending*> batch = std::exchange(queued, {});
        // Released during the disk write so that newcomers can queue for the next batch.
        queue.unlock();
        try {
            const std::scoped_lock lock(mutex);
            CommitTogether(batch);
        } catch (...) {
            // The others must hear of it too, or they would wait for a commit that never comes.
            for (Pending* pending : batch) {
                if (!pending->failure) pending->failure = std::current_exception();
            }
        }
        queue.lock();
        for (Pending* pending : batch) pending->isDone = true;
        isCommitting = false;
        committed.notify_all();
    }
    if (mine.failure) std::rethrow_exception(mine.failure);
}

void PlayerStore::CommitTogether(const std::vector<Pending*>& batch) {
    std::vector<Move> moves;
    try {
        database.Execute("BEGIN IMMEDIATE");
        for (Pending* pending : batch) {
            // Each change stands or falls alone, unless the transaction itself is lost.
            database.Execute("SAVEPOINT change");
            try {
                const Move move = Apply(*pending);
                database.Execute("RELEASE change");
                moves.push_back(move);
            } catch (const std::exception&) {
                pending->failure = std::current_exception();
                // Some errors, such as a full disk, can make SQLite roll back the whole
                // transaction. The savepoint is then gone, and the entire batch has to fail.
                if (!database.IsInTransaction()) throw;
                database.Execute("ROLLBACK TO change");
                database.Execute("RELEASE change");
            }
        }
        database.Execute("COMMIT");
    } catch (const std::exception&) {
        for (Pending* pending : batch) {
            // Changes that had gone through fail too, as nothing was committed; one that failed by
            // itself keeps its own error.
            if (!pending->failure) pending->failure = std::current_exception();
        }
        RollBack();
        return;
    }
    // Order matters when a player appears twice: after 100 to 150 and 150 to 170, the second move
    // finds its entry only once the first has been made.
    for (const Move& move : moves) {
        move.isNew ? ranking.Add({move.earned, move.before.player}) : ranking.Raise(move.before, move.earned);
    }
}

PlayerStore::Move PlayerStore::Apply(const Pending& pending) {
    const std::optional<Player> before = Lookup(pending.phone);
    Player after = before.value_or(Player{});
    pending.change(after);

    if (before) {
        database.Execute("UPDATE players SET profile = ?, earned = ?, distance = ? WHERE id = ?", after.profile,
                         after.earned, after.distance, after.id);
        return {.before = {before->earned, after.id}, .earned = after.earned};
    }
    database.Execute("INSERT INTO players (phone, profile, earned, distance) VALUES (?, ?, ?, ?)", pending.phone,
                     after.profile, after.earned, after.distance);
    return {.before = {0, database.LastInsertedId()}, .earned = after.earned, .isNew = true};
}

void PlayerStore::RollBack() noexcept {
    try {
        // SQLite may have ended the transaction already, and a ROLLBACK outside one is an error.
        if (database.IsInTransaction()) database.Execute("ROLLBACK");
    } catch (const std::exception& failure) {
        // The next batch's BEGIN fails in turn, and its clients hear of it.
        fmt::print(stderr, "[Server] Cannot roll back: {}\n", failure.what());
    }
}

}  // namespace busline::server
