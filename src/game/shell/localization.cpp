/*
 * Serves texts by ID from a table parsed out of the current language's resource, and rewrites the
 * labels when the language changes. The manager loads the saved language on creation; a change
 * swaps the table at once, refreshes the TextLocalizers a frame later and then raises
 * LanguageChanged. Localized and LocalizedOr fall back to a separate English table while there is
 * no manager. Alongside, the manager keeps looking for the menu's language panel until it has one.
 */
#include "game/shell/localization.h"

#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/ui/label.h"
#include "game/shell/scene_names.h"

namespace busline {
namespace {

constexpr std::string_view kPanelName = "LanguagePanel";
constexpr float kPanelSearchDelay = 0.5f;

// A language other than kSinhala reads the English file. A resource that can't be read gives an
// empty table, so lookups then return the missing-ID marker.
TextTable LoadTextTable(std::string_view language) {
    const char* name = language == kSinhala ? "Sinhala" : "English";
    return ParseTextTable(Resources::Read(fmt::format("localization/Localization{}.txt", name)).value_or(""));
}

const TextTable& EnglishTexts() {
    static const TextTable texts = LoadTextTable(kEnglish);
    return texts;
}

std::string TextOf(const TextTable& texts, std::string_view id) {
    const auto entry = texts.find(id);
    return entry != texts.end() ? entry->second : fmt::format("[Missing ID: {}]", id);
}

}  // namespace

TextTable ParseTextTable(std::string_view resource) {
    TextTable texts;
    for (const std::string_view line : Split(resource, '\n')) {
        // The first dash ends the ID, so a text may hold dashes but an ID can't: "A1 - Stop -
        // North" gives "A1" and "Stop - North". A line without a dash is skipped.
        const size_t dash = line.find('-');
        if (dash != line.npos) texts[std::string(Trim(line.substr(0, dash)))] = Trim(line.substr(dash + 1));
    }
    return texts;
}

void LocalizationManager::OnCreate() {
    // An instance that fails the claim must not subscribe, or scene loads and pauses would be
    // handled twice.
    if (!ClaimAcrossLoads()) return;
    InitializeLocalization();
    FindAndAssignLanguagePanel();
    Scenes::Loaded.Add(this, [this](Scene& scene, LoadMode) {
        if (scene.Name() != kMenuScene) return;
        // A panel found before this load no longer counts. The delayed search lists the objects
        // again, and so picks up a panel created within that half second.
        isPanelFound = false;
        KnowNamedPanels();
        Start(DelayedPanelSearch());
    });
    Engine::Current().Paused.Add(this, [](bool isPaused) {
        if (isPaused) SavedSettings::Save();
    });
}

void LocalizationManager::OnFrame() {
    if (!isPanelFound && Scenes::Active().Name() == kMenuScene) AssignLanguagePanel();
}

void LocalizationManager::InitializeLocalization() {
    currentLanguage = kLanguage.Get();
    LoadLanguageFiles(currentLanguage);
    isInitialized = true;
}

void LocalizationManager::LoadLanguageFiles(const std::string& language) { localizedTexts = LoadTextTable(language); }

void LocalizationManager::SetLanguage(const std::string& language) {
    // Must come first: it sets currentLanguage to the saved language, which the next lines then
    // replace with the new one.
    if (!isInitialized) InitializeLocalization();
    currentLanguage = language;
    kLanguage.SetAndSave(language);
    LoadLanguageFiles(language);
    Start(UpdateAllLocalizersCoroutine());
}

void LocalizationManager::loadLangue() {
    if (!isInitialized) return;
    InitializeLocalization();
    Start(UpdateAllLocalizersCoroutine());
}

std::string LocalizationManager::GetLocalizedText(std::string_view id) const { return TextOf(localizedTexts, id); }

Routine LocalizationManager::UpdateAllLocalizersCoroutine() {
    co_await NextFrame();
    // Hidden labels are included, so a closed panel already has the new texts when it opens.
    for (TextLocalizer* localizer : FindAll<TextLocalizer>(Inactive::Include)) localizer->UpdateText();
    LanguageChanged.Raise();
}

void LocalizationManager::LanguePannelOn() {
    FindAndAssignLanguagePanel();
    SetActive(LanguePannel, true);
}

void LocalizationManager::FindAndAssignLanguagePanel() {
    KnowNamedPanels();
    AssignLanguagePanel();
}

void LocalizationManager::KnowNamedPanels() {
    namedPanels.clear();
    for (SceneObject* object : AllObjects(Inactive::Include)) {
        if (object->Name() == kPanelName) namedPanels.emplace_back(object);
    }
}

// A named panel counts only while it is active, so an untagged hidden one leaves isPanelFound as
// it was and OnFrame keeps trying. When nothing is found, LanguePannel keeps its earlier value.
void LocalizationManager::AssignLanguagePanel() {
    // Tags are indexed, so only the search by name is narrowed to what the last full search knew.
    SceneObject* panel = FindWithTag(kPanelName);
    if (!panel) {
        const auto shown =
            std::ranges::find_if(namedPanels, [](SceneObject* named) { return named && named->IsActive(); });
        if (shown != namedPanels.end()) panel = *shown;
    }
    if (!panel) return;
    LanguePannel = panel;
    isPanelFound = true;
}

Routine LocalizationManager::DelayedPanelSearch() {
    co_await Seconds(kPanelSearchDelay);
    FindAndAssignLanguagePanel();
}

std::string Localized(std::string_view id) {
    const LocalizationManager* manager = LocalizationManager::Instance();
    return manager ? manager->GetLocalizedText(id) : TextOf(EnglishTexts(), id);
}

std::string LocalizedOr(std::string_view id, std::string_view fallback) {
    const LocalizationManager* manager = LocalizationManager::Instance();
    // Asks the same table that Localized will read; otherwise the missing-ID marker could come out
    // in place of the fallback.
    const bool isKnown = manager ? manager->HasText(id) : EnglishTexts().contains(id);
    return isKnown ? Localized(id) : std::string(fallback);
}

std::string LocalizedIn(std::string_view language, std::string_view id) {
    // Parsed on the first call, whichever language that asks for, and kept apart from the
    // manager's table.
    static const TextTable sinhalaTexts = LoadTextTable(kSinhala);
    return TextOf(language == kSinhala ? sinhalaTexts : EnglishTexts(), id);
}

void TextLocalizer::UpdateText() {
    const LocalizationManager* manager = LocalizationManager::Instance();
    Label* label = Owner().Get<Label>();
    if (!manager || !label) return;
    if (!textID.empty()) label->text = manager->GetLocalizedText(textID);
    label->style.font = manager->GetFontForCurrentLanguage();
}

}  // namespace busline
