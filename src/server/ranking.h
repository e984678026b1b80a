#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace busline::server {

/// Every player in order of coins earned. It lives in memory because SQL can only find a rank by counting rows.
class Ranking {
public:
    struct Entry {
        int64_t earned = 0;
        int64_t player = 0;

        /// Of two equals, whoever joined first is ahead.
        bool operator<(const Entry& other) const {
            return earned != other.earned ? earned > other.earned : player < other.player;
        }
    };

    Ranking() = default;
    explicit Ranking(std::vector<Entry> unsorted) : entries(std::move(unsorted)) {
        std::sort(entries.begin(), entries.end());
    }

    void Add(Entry entry) { entries.insert(entries.begin() + Ahead(entry), entry); }

    /// Totals only ever grow.
    void Raise(Entry entry, int64_t earned) {
        const auto from = entries.begin() + Ahead(entry);
        const auto to = entries.begin() + Ahead({earned, entry.player});
        from->earned = earned;
        std::rotate(to, from, from + 1);
    }

    /// The best player's is 1.
    int64_t RankOf(Entry entry) const { return Ahead(entry) + 1; }
    std::span<const Entry> Top(size_t most) const { return {entries.data(), std::min(most, entries.size())}; }

private:
    int64_t Ahead(Entry entry) const {
        return std::lower_bound(entries.begin(), entries.end(), entry) - entries.begin();
    }

    std::vector<Entry> entries;
};

}  // namespace busline::server
