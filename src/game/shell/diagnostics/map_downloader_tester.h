#pragma once

#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/core.h"
#include "game/shell/scene_names.h"

namespace busline {

/// Checks that the catalog holds what the map downloads need. A failure is a line of the report and stops nothing.
/// Each entry point ends whatever the tester was doing.
class MapDownloaderTester : public Component {
public:
    std::string testSceneKey = kOffroadContentKey;
    Content::Keys testLabels;
    Content::Keys testDependencies;
    std::vector<std::string> searchKeywords;
    bool deepSearch = true;  ///< The search also lists the locations of each match.
    bool runTestOnStart = false;

    std::string testResults;  ///< The report of the last run.

    void RunTest();
    void RunTestFromMenu() { RunTest(); }
    void ClearCache();
    void ClearCacheFromMenu() { ClearCache(); }
    void RunKeywordSearchOnly();

private:
    void OnStart() override;

    void Begin(std::string heading, Routine work);
    Routine RunAllTests();
    Routine ClearConfiguredKeys();
    Routine TestInitialization();
    Routine TestSceneExists(std::string sceneKey);
    Routine TestLabels(Content::Keys labels);
    Routine TestDependencies(Content::Keys dependencies);
    Routine TestDownloadSize(std::string sceneKey, Content::Keys labels, Content::Keys dependencies);
    Routine ListAllFetchables();
    Routine SearchByKeywords(std::vector<std::string> keywords);
    Routine ReportMatches(std::string keyword, Content::Keys keys);

    template <class... Args>
    void LogResult(fmt::format_string<Args...> format, Args&&... args) {
        Append(fmt::format(format, std::forward<Args>(args)...));
    }
    void Append(const std::string& message);
    void LogReason(std::string_view indent, const std::string& error);
    void LogLocations(std::string_view bullet, const std::vector<Content::Location>& locations, size_t most);
};

}  // namespace busline
