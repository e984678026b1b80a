/*
 * Checks the text tables, the change of language with the panels and buttons that trigger it, and
 * the saved sound volumes. The table tests read the shipped files directly; the others spawn
 * managers in a test engine, make a choice and look at labels, panels and saved keys. A language
 * choice takes effect on labels a little later than it is saved, so several tests run frames
 * between the choice and the check.
 */
#include <gmock/gmock.h>

#include "engine/core/find.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "game/menus/menu_manager.h"
#include "game/shell/audio_controller.h"
#include "game/shell/language_buttons.h"
#include "game/shell/route_localizer.h"
#include "scenes/widgets/widgets.h"
#include "support/test_engine.h"
#include "support/ui_player.h"

namespace busline {
namespace {

// A missing file makes value() throw, which fails the test instead of comparing empty tables.
TextTable Shipped(const std::string& language) {
    return ParseTextTable(Resources::Read("localization/Localization" + language + ".txt").value());
}

TEST(TextTable, SplitsAtTheFirstDashAndKeepsTheLastEntry) {
    // Both sides are trimmed, and only the first dash splits, so "off-road" keeps its own. Blank
    // lines and "no dash" are dropped, the second B wins, and "C-" gives an empty text.
    EXPECT_EQ(ParseTextTable(" A - off-road \r\n\n  \nno dash\nB-old\nB-new\nC-"),
              (TextTable{{"A", "off-road"}, {"B", "new"}, {"C", ""}}));
}

TEST(TextTable, BothLanguagesHaveEveryTextAndEveryGlyph) {
    const TextTable english = Shipped("English");
    const TextTable sinhala = Shipped("Sinhala");
    // The comparison runs in both directions, since one pass would miss ids that exist only in the
    // other table.
    for (const auto& [table, other] : {std::pair{&english, &sinhala}, {&sinhala, &english}}) {
        for (const auto& [id, text] : *table) {
            EXPECT_TRUE(other->contains(id)) << id;
            // Glyph index 0 is what a font uses for a character it lacks, so it would show as an
            // empty box or similar mark.
            for (const ShapedGlyph& glyph : ShapeText(text, {}).glyphs) EXPECT_NE(glyph.index, 0U) << id;
        }
    }
}

/// The menu tells the player that the towns are made up, so no text may send them to a real one.
TEST(TextTable, NamesNoRealPlace) {
    for (const char* language : {"English", "Sinhala"}) {
        for (const auto& [id, text] : Shipped(language)) {
            // Both spellings are searched in each table, because a Latin name could also stand in
            // a Sinhala text.
            for (const char* place : {"Hatton", "Nuwara", "Colombo", "Kandy", "හැටන්", "නුවරඑළිය", "මහනුවර"}) {
                EXPECT_EQ(text.find(place), std::string::npos) << language << " " << id;
            }
        }
    }
}

TEST(Localization, AChoiceReachesEveryLabelAFrameLaterAndIsRemembered) {
    TestEngine game;
    const auto [id, inSinhala] = *Shipped("Sinhala").begin();
    auto canvas = ui::Canvas(Scenes::Active(), "Canvas");
    auto hidden = ui::Body(canvas, id).Hidden();
    auto literal = ui::Body(canvas, ui::Literal("138"));
    auto& manager = game.Spawn<LocalizationManager>();
    std::vector<std::string> seenByListeners;
    // The listener reads a label's text as it is called, which shows that labels, even hidden
    // ones, are updated before listeners hear of the change.
    LocalizationManager::LanguageChanged.Add(&manager, [&] { seenByListeners.push_back(hidden->text); });

    manager.SetLanguage(kSinhala);
    // Right after the call the label still has its English text; the change arrives with the
    // following frames.
    EXPECT_EQ(hidden->text, Shipped("English").at(id));
    game.Step(3);
    EXPECT_THAT(seenByListeners, testing::ElementsAre(inSinhala));
    // A literal is not translated, but it does get the Sinhala font.
    EXPECT_EQ(literal->text, "138");
    EXPECT_EQ(literal->style.font, Font::Sinhala);

    // The choice is saved, so a new manager starts in Sinhala without being told.
    game.Restart();
    game.Spawn<LocalizationManager>();
    EXPECT_EQ(Localized(id), inSinhala);
    EXPECT_EQ(Localized("NOPE"), "[Missing ID: NOPE]");
    auto& routes = game.Spawn<RouteLocalizer>();
    routes.allRoutes = {{"Route1", "Kandy", "මහනුවර"}};
    EXPECT_EQ(routes.GetLocalizedRouteName("Route1"), "මහනුවර");
    // A route that is not in the list comes back as its own id.
    EXPECT_EQ(routes.GetLocalizedRouteName("Route2"), "Route2");
}

TEST(Localization, TheFirstChoiceClosesTheMenusLanguagePanel) {
    TestEngine game;
    game.Spawn<LocalizationManager>();
    Scenes::SetBuildList({{"Menu2", SceneBuilder([](Scene& scene) {
                               auto button = ui::Button(ui::Canvas(scene, "LanguagePanel"), ui::Literal("සිංහල"));
                               button.Add<MenuManager>();
                               button.Add<LanguageButton>().languageCode = kSinhala;
                           })}});
    Scenes::Load("Menu2");
    UiPlayer(game).ClickWhenReady("සිංහල");
    EXPECT_EQ(kLanguage.Get(), kSinhala);
    EXPECT_EQ(kFirstTimeClicked.Get(), 1);
    // The click saves the choice at once, but the panel is still visible and closes within the
    // next quarter second.
    EXPECT_TRUE(IsShown("සිංහල"));
    game.Run(0.25f);
    EXPECT_FALSE(IsShown("සිංහල"));
}

TEST(Localization, TheMenusHiddenLanguagePanelIsTakenUpOnTheFrameItShows) {
    TestEngine game;
    auto& manager = game.Spawn<LocalizationManager>();
    Scenes::SetBuildList({{"Menu2", SceneBuilder([](Scene& scene) {
                               ui::Node(ui::Canvas(scene, "Canvas"), "LanguagePanel").Hidden();
                           })}});
    Scenes::Load("Menu2");
    game.Run(1);
    SceneObject* panel = FindNamed("LanguagePanel", Inactive::Include);
    ASSERT_NE(panel, nullptr);
    // While the panel is hidden the manager holds no reference to it, even after a second; one
    // frame after it is shown, it does.
    EXPECT_EQ(manager.LanguePannel.Get(), nullptr);
    panel->SetActive(true);
    game.Step();
    EXPECT_EQ(manager.LanguePannel.Get(), panel);
    manager.LanguagePanelOff();
    EXPECT_FALSE(panel->IsActiveSelf());
}

TEST(Localization, TheToggleRestsBetweenChangesEvenInAPause) {
    TestEngine game;
    game.Spawn<LocalizationManager>();
    auto& toggle = game.Spawn<LanguageToggle>();
    Time::SetScale(0);
    toggle.SetLanguageToSinhala();
    // At 0.4 seconds the second change is refused and at 0.6 it is accepted, so the refused press
    // does not start the rest anew. Time scale is zero throughout, so the rest cannot depend on
    // game time.
    game.Run(0.4f);
    toggle.SetLanguageToEnglish();
    EXPECT_EQ(kLanguage.Get(), kSinhala);
    game.Run(0.2f);
    toggle.SetLanguageToEnglish();
    EXPECT_EQ(kLanguage.Get(), kEnglish);
}

TEST(AudioController, AppliesAndSavesBothVolumes) {
    TestEngine game;
    // Only the effects volume is saved beforehand. Music falls back to 0.7, and using that default
    // must not write it to the saved keys.
    kSfxVolume.Set(0.25f);
    auto& controller = game.Spawn<AudioController>();
    controller.musicSource = game.Spawn<AudioSource>();
    controller.musicSource->clip = std::make_shared<AudioClip>(AudioClip{.samples = std::vector<int16_t>(44100)});
    controller.musicSlider = game.Spawn<Slider>();
    controller.sfxSlider = game.Spawn<Slider>();
    game.Step();
    EXPECT_EQ(controller.musicSource->volume, 0.7f);
    EXPECT_EQ(controller.sfxSlider->Value(), 0.25f);
    EXPECT_EQ(Audio::GroupVolume(SoundGroup::Effects), 0.25f);
    EXPECT_FALSE(kMusicVolume.Exists());

    controller.musicSlider->SetValue(0);
    controller.sfxSlider->SetValue(1);
    // A music volume of zero silences the source but does not stop it.
    EXPECT_TRUE(controller.musicSource->IsPlaying());
    // The restart shows that both slider changes were saved and not just held by the controller.
    game.Restart();
    EXPECT_EQ(kMusicVolume.Get(), 0);
    EXPECT_EQ(kSfxVolume.Get(), 1);
}

}  // namespace
}  // namespace busline
