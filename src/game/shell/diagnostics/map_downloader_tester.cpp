/*
 * Checks the configured scene key, labels and dependencies against the content catalog and writes
 * what it finds to a text report and to the log. The public entry points go through Begin, which
 * ends the running work, starts a new report and starts one coroutine. The full run awaits its
 * tests one after another, so their lines stay in order in the shared report. Each line passes
 * through Append, and the keys are filtered by Distinct before they are counted, sized, searched
 * or cleared as a group.
 */
#include "game/shell/diagnostics/map_downloader_tester.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <span>

namespace busline {

namespace {

using Content::Keys;

// How many of each the report lists.
constexpr size_t kLabelLocations = 5;
// The limits cap only the lines written. The totals in the report still count everything found.
constexpr size_t kCatalogKeys = 100;
constexpr size_t kMatches = 20;
// Applies per matching key, so a deep search writes at most 20 * 3 = 60 location lines for a
// keyword.
constexpr size_t kMatchLocations = 3;

// A view of the first `most` elements, or of all when there are fewer. It copies nothing, so the
// vector must outlive it and stay unchanged while it is walked.
template <class T>
std::span<const T> FirstOf(const std::vector<T>& all, size_t most) {
    return {all.data(), std::min(all.size(), most)};
}

// Counts a megabyte as 2^20 bytes: 1572864 gives "1.50 MB (1572864 bytes)". The cast comes before
// the division, which would otherwise drop the fraction.
std::string SizeText(int64_t bytes) {
    return fmt::format("{:.2f} MB ({} bytes)", static_cast<double>(bytes) / (1 << 20), bytes);
}

/// Without empty texts and repeats, in the order given.
Keys Distinct(const std::vector<Keys>& lists) {
    Keys distinct;
    for (const Keys& list : lists) {
        for (const std::string& key : list) {
            // The first occurrence keeps its place: {"a"}, {"b", "", "a"} becomes "a", "b". The
            // search is linear for each key, so the cost grows with the square of the number of
            // keys.
            if (!key.empty() && std::ranges::count(distinct, key) == 0) distinct.push_back(key);
        }
    }
    return distinct;
}

}  // namespace

void MapDownloaderTester::OnStart() {
    if (runTestOnStart) RunTest();
}

void MapDownloaderTester::RunTest() { Begin("========== STARTING MAP DOWNLOADER TEST ==========\n\n", RunAllTests()); }

void MapDownloaderTester::ClearCache() {
    Begin("Clearing Fetchables dependency cache for configured keys...\n", ClearConfiguredKeys());
}

void MapDownloaderTester::RunKeywordSearchOnly() {
    Begin("=== Keyword Search Only ===\n", SearchByKeywords(searchKeywords));
}

// Stopping comes first, so that an earlier run can't add lines to the new report. The heading goes
// into the report only, not into the log.
void MapDownloaderTester::Begin(std::string heading, Routine work) {
    StopAllRoutines();
    testResults = std::move(heading);
    Start(std::move(work));
}

// The scene key, labels and dependencies are handed over as copies, so editing the fields while a
// test waits doesn't change what that test works on.
Routine MapDownloaderTester::RunAllTests() {
    LogResult("Test started at: {:%F %T}", fmt::localtime(std::time(nullptr)));
    LogResult("NOTE: This test checks LOCAL fetchables only (not remote server)");
    LogResult("The content must have been built before this test.");
    LogResult("\n--- TEST 1: Initializing Fetchables ---");
    co_await TestInitialization();
    LogResult("\n--- TEST 2: Checking Scene Key ---");
    co_await TestSceneExists(testSceneKey);
    LogResult("\n--- TEST 3: Checking Labels ---");
    co_await TestLabels(testLabels);
    LogResult("\n--- TEST 4: Checking Dependencies ---");
    co_await TestDependencies(testDependencies);
    LogResult("\n--- TEST 5: Getting Combined Download Size ---");
    co_await TestDownloadSize(testSceneKey, testLabels, testDependencies);
    LogResult("\n--- TEST 6: Listing All Fetchables ---");
    co_await ListAllFetchables();
    LogResult("\n--- TEST 7: Searching by Keywords ---");
    co_await SearchByKeywords(searchKeywords);
    LogResult("\n========== TEST COMPLETE ==========");
    LogResult("\n⚠️ REMINDERS:");
    LogResult("1. Fix missing labels or keys in content/manifest.json.");
    LogResult("2. Rebuild the content after every change.");
    LogResult("3. Upload the catalog and the bundles to the server once this test passes.");
}

Routine MapDownloaderTester::TestInitialization() {
    LogResult("Initializing Fetchables...");
    const Operation<> start = Content::Initialize();
    co_await start;
    if (start.Succeeded()) co_return LogResult("✓ Fetchables initialized successfully");
    LogResult("✗ Fetchables failed to initialize");
    LogReason("  ", start.Error());
}

// Taken by value, because the coroutine goes on using the key after it has been suspended. A
// reference could outlive its string by then.
Routine MapDownloaderTester::TestSceneExists(std::string sceneKey) {
    if (sceneKey.empty()) co_return LogResult("✗ No scene key provided");
    LogResult("Testing scene key: '{}'", sceneKey);
    const auto size = Content::DownloadSize({sceneKey});
    co_await size;
    // The size is read only after success. Zero is no error: it means that the key is known and
    // nothing is left to download.
    if (!size.Succeeded()) {
        LogResult("✗ Scene '{}' NOT FOUND or invalid key", sceneKey);
        LogReason("  ", size.Error());
    } else if (size.Result() > 0) {
        LogResult("✓ Scene '{}' exists. Size to download: {}", sceneKey, SizeText(size.Result()));
    } else {
        LogResult("✓ Scene '{}' exists and is already downloaded (cached)", sceneKey);
    }
}

Routine MapDownloaderTester::TestLabels(Keys labels) {
    if (labels.empty()) LogResult("  No labels to test");
    for (const std::string& label : labels) {
        if (label.empty()) continue;
        LogResult("\nTesting label: '{}'", label);
        const auto locations = Content::Locations(label);
        co_await locations;
        const size_t count = locations.Result().size();
        if (!locations.Succeeded()) {
            LogResult("  ✗ Failed to load locations for label '{}'", label);
            LogReason("    ", locations.Error());
        } else if (count == 0) {
            // Reported with a cross although the lookup itself succeeded, to keep an empty label
            // apart from a failed lookup.
            LogResult("  ✗ Label '{}' has NO locations", label);
        } else {
            LogResult("  ✓ Label '{}' has {} location(s)", label, count);
            LogLocations("    -", locations.Result(), kLabelLocations);
            // With 8 locations, five are listed and this line says "... and 3 more".
            if (count > kLabelLocations) LogResult("    ... and {} more", count - kLabelLocations);
        }
    }
}

Routine MapDownloaderTester::TestDependencies(Keys dependencies) {
    if (dependencies.empty()) LogResult("  No dependencies to test");
    for (const std::string& key : dependencies) {
        // An empty entry is skipped without a line in the report.
        if (key.empty()) continue;
        LogResult("\nTesting dependency key: '{}'", key);
        const auto size = Content::DownloadSize({key});
        co_await size;
        if (!size.Succeeded()) {
            LogResult("  ✗ Dependency '{}' NOT FOUND or invalid", key);
            LogReason("    ", size.Error());
        } else if (size.Result() != 0) {
            LogResult("  ✓ Dependency '{}' exists. Size to download: {}", key, SizeText(size.Result()));
        } else {
            LogResult("  ✓ Dependency '{}' exists and is already cached", key);
        }
    }
}

Routine MapDownloaderTester::TestDownloadSize(std::string sceneKey, Keys labels, Keys dependencies) {
    // A key that is both a label and a dependency is asked for once, and an unset scene key drops
    // out. The list can therefore be shorter than the three settings together.
    const Keys keys = Distinct({{sceneKey}, labels, dependencies});
    if (keys.empty()) co_return LogResult("  No keys to test for combined download size");
    LogResult("Testing combined download size for {} key(s):", keys.size());
    LogResult("  Keys: {}", fmt::join(keys, ", "));
    const auto size = Content::DownloadSize(keys);
    co_await size;
    if (size.Succeeded()) co_return LogResult("  ✓ Total download size: {}", SizeText(size.Result()));
    LogResult("  ✗ Failed to get combined download size");
    LogReason("    ", size.Error());
}

Routine MapDownloaderTester::ListAllFetchables() {
    LogResult("Listing the keys of every catalog...");
    // The outcome isn't examined here. An empty key list is what ends the listing early.
    co_await Content::Initialize();
    const Keys keys = Distinct({Content::AllKeys()});
    if (keys.empty()) co_return LogResult("No keys found. Was the content built?");
    LogResult("Found {} key(s).", keys.size());
    // Gives the number really listed: 30 for a catalog of 30 keys, 100 for one of 250, which then
    // ends with "150 more not shown".
    LogResult("Listing first {} keys:", FirstOf(keys, kCatalogKeys).size());
    for (const std::string& key : FirstOf(keys, kCatalogKeys)) LogResult("  - {}", key);
    if (keys.size() > kCatalogKeys) LogResult("  ... and {} more not shown", keys.size() - kCatalogKeys);
}

Routine MapDownloaderTester::SearchByKeywords(std::vector<std::string> keywords) {
    if (keywords.empty()) {
        co_return LogResult("No search keywords provided. Add some in 'searchKeywords' in the Inspector.");
    }
    // Trimming has to come before Distinct. Only then do " bus" and "bus" count as one keyword,
    // and a keyword of blanks becomes empty and is dropped.
    for (std::string& keyword : keywords) keyword = std::string(Trim(keyword));
    keywords = Distinct({keywords});
    if (keywords.empty()) {
        co_return LogResult(
            "All search keywords are empty. Please enter valid keywords (e.g., 'offroad', 'rozuzoru').");
    }
    LogResult("Searching fetchables for {} keyword(s): {}", keywords.size(), fmt::join(keywords, ", "));
    // The keyword search can be started alone, without the initialization test before it, so it
    // asks for the catalogs itself.
    co_await Content::Initialize();
    const Keys keys = Distinct({Content::AllKeys()});
    LogResult("Total keys available for search: {}", keys.size());
    for (const std::string& keyword : keywords) co_await ReportMatches(keyword, keys);
}

// Filters its own copy of the keys in place, so the next keyword again searches the full list.
Routine MapDownloaderTester::ReportMatches(std::string keyword, Keys keys) {
    LogResult("\n→ Keyword: '{}'", keyword);
    std::erase_if(keys, [&](const std::string& key) { return !ContainsIgnoreCase(key, keyword); });
    if (keys.empty()) co_return LogResult("  No keys matched this keyword.");
    LogResult("  {} key(s) matched:", keys.size());
    for (const std::string& key : FirstOf(keys, kMatches)) {
        LogResult("    - {}", key);
        // Without the deep search only the key is listed. With it, each listed match costs one
        // lookup, awaited before the next, so a keyword causes at most 20.
        if (!deepSearch) continue;
        const auto locations = Content::Locations(key);
        co_await locations;
        if (locations.Succeeded()) {
            LogResult("      → {} location(s)", locations.Result().size());
            LogLocations("        •", locations.Result(), kMatchLocations);
        } else {
            LogResult("      ✗ Failed to load locations for this key.");
        }
    }
    if (keys.size() > kMatches) LogResult("  ... and {} more matches.", keys.size() - kMatches);
}

Routine MapDownloaderTester::ClearConfiguredKeys() {
    // The same set of keys that the combined download size is computed for.
    const Keys keys = Distinct({{testSceneKey}, testLabels, testDependencies});
    if (keys.empty()) co_return LogResult("No keys configured to clear. Set scene/labels/dependencies first.");
    LogResult("Clearing cache for {} key(s): {}", keys.size(), fmt::join(keys, ", "));
    const Operation<> clearing = Content::ClearCache(keys);
    co_await clearing;
    if (clearing.Succeeded()) co_return LogResult("✓ Dependency cache cleared successfully for configured keys.");
    LogResult("✗ Failed to clear dependency cache.");
    LogReason("  ", clearing.Error());
}

void MapDownloaderTester::Append(const std::string& message) {
    testResults += message + '\n';
    Log::Info("[MapDownloaderTester] {}", message);
}

// Writes nothing when the operation gave no error text, so the report has no bare "Error:" line.
void MapDownloaderTester::LogReason(std::string_view indent, const std::string& error) {
    if (!error.empty()) LogResult("{}Error: {}", indent, error);
}

void MapDownloaderTester::LogLocations(std::string_view bullet, const std::vector<Content::Location>& locations,
                                       size_t most) {
    for (const auto& [primaryKey, kind] : FirstOf(locations, most)) LogResult("{} {} ({})", bullet, primaryKey, kind);
}

}  // namespace busline
