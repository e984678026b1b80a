#include "server/player_store.h"

namespace busline::server {
namespace {

std::filesystem::path DatabaseIn(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    // Phone numbers are nobody else's business.
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    return folder / "profiles.db";
}

void AddSaturating(int64_t& total, int64_t amount) { total = std::min(total + amount, kMaxCount); }

}  // namespace

PlayerStore::PlayerStore(const std::filesystem::path& folder) : database(DatabaseIn(folder)) {
    // A second writer would leave the ranking stale.
    database.Execute("PRAGMA locking_mode = EXCLUSIVE");
    database.Execute("PRAGMA journal_mode = WAL");
    database.Execute("PRAGMA synchronous = FULL");
    database.Execute(
        "CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, phone TEXT NOT NULL UNIQUE,"
        " earned INTEGER NOT NULL, distance INTEGER NOT NULL, profile TEXT NOT NULL)");

    std::vector<Ranking::Entry> entries;
    for (Rows rows = database.Query("SELECT earned, id FROM players"); rows.Next();) {
        entries.push_back({rows.Number(0), rows.Number(1)});
    }
    ranking = Ranking(std::move(entries));
}

std::optional<Player> PlayerStore::Find(const std::string& phone) {
    const std::scoped_lock lock(mutex);
    return Lookup(phone);
}

std::vector<Player> PlayerStore::Top(size_t most) {
    const std::scoped_lock lock(mutex);
    std::vector<Player> top;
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
    Player player{rows.Number(0), rows.Text(1), rows.Text(2), rows.Number(3), rows.Number(4)};
    player.rank = ranking.RankOf({player.earned, player.id});
    return player;
}

std::optional<Player> PlayerStore::Lookup(const std::string& phone) {
    return Read(database.Query("SELECT id, phone, profile, earned, distance FROM players WHERE phone = ?", phone));
}

void PlayerStore::Change(const std::string& phone, const std::function<void(Player&)>& change) {
    const std::scoped_lock lock(mutex);
    const std::optional<Player> before = Lookup(phone);
    Player after = before.value_or(Player{});
    change(after);

    if (before) {
        database.Execute("UPDATE players SET profile = ?, earned = ?, distance = ? WHERE id = ?", after.profile,
                         after.earned, after.distance, after.id);
        ranking.Raise({before->earned, after.id}, after.earned);
    } else {
        database.Execute("INSERT INTO players (phone, profile, earned, distance) VALUES (?, ?, ?, ?)", phone,
                         after.profile, after.earned, after.distance);
        ranking.Add({after.earned, database.LastInsertedId()});
    }
}

}  // namespace busline::server
