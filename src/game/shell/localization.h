#pragma once

#include <map>
#include <string>

#include "engine/core/core.h"
#include "engine/text/text_style.h"

namespace busline {

inline constexpr const char* kEnglish = "en";
inline constexpr const char* kSinhala = "si";
inline const SavedKey<std::string> kLanguage{"Language", kEnglish};

using TextTable = std::map<std::string, std::string, std::less<>>;

/// One "ID - text" a line. A later line replaces an earlier one with the same ID.
TextTable ParseTextTable(std::string_view resource);

/// Holds the display language and its texts, and keeps every label in step with them.
class LocalizationManager : public Singleton<LocalizationManager> {
public:
    Font sinhalaFont = Font::Sinhala;
    Font englishFont = Font::Latin;
    Ref<SceneObject> LanguePannel;

    /// After every label has been refreshed, a frame after `SetLanguage`.
    static inline StaticEvent<> LanguageChanged;

    void SetLanguage(const std::string& language);
    /// Takes up the saved language again.
    void loadLangue();
    /// "[Missing ID: id]" when there is none.
    std::string GetLocalizedText(std::string_view id) const;
    bool HasText(std::string_view id) const { return localizedTexts.contains(id); }
    Font GetFontForCurrentLanguage() const { return IsSinhala() ? sinhalaFont : englishFont; }
    const std::string& GetCurrentLanguage() const { return currentLanguage; }
    bool IsSinhala() const { return currentLanguage == kSinhala; }
    bool IsInitialized() const { return isInitialized; }

    void LanguePannelOn();
    void LanguagePanelOff() { SetActive(LanguePannel, false); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void InitializeLocalization();
    void LoadLanguageFiles(const std::string& language);
    void FindAndAssignLanguagePanel();
    void KnowNamedPanels();
    /// Searches as `FindAndAssignLanguagePanel` does, by name only among the panels that are known.
    void AssignLanguagePanel();
    Routine DelayedPanelSearch();
    Routine UpdateAllLocalizersCoroutine();

    TextTable localizedTexts;
    std::string currentLanguage = kEnglish;
    bool isInitialized = false;
    bool isPanelFound = false;
    /// Every object named as the panel, shown or hidden, when the objects were last searched: the menu looks for its
    /// hidden panel on every frame, and a search of all objects by name is a good part of an idle menu's frame.
    std::vector<Ref<SceneObject>> namedPanels;
};

/// The text in the current language; in English while there is no manager.
std::string Localized(std::string_view id);
/// The same, with `fallback` for an ID that the table lacks.
std::string LocalizedOr(std::string_view id, std::string_view fallback);
/// The text in that language, whichever is the current one.
std::string LocalizedIn(std::string_view language, std::string_view id);

/// Shows the text of its ID, in the current language's font, on its object's `Label`. Without an ID it sets only
/// the font.
class TextLocalizer : public Component {
public:
    std::string textID;

    void UpdateText();

private:
    void OnCreate() override { UpdateText(); }
    void OnEnable() override { UpdateText(); }
};

}  // namespace busline
