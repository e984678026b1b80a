/*
 * Lets a developer trigger the level-up card and change the saved progress from buttons, shortcuts
 * or a delayed start. Buttons and shortcuts end in the same methods. Showing a level goes straight
 * to the panel, while XP goes through LevelSystem and falls back on the panel when there is none.
 * The debug text is rebuilt after several of these operations and also at a fixed frame interval,
 * which catches changes made elsewhere.
 */
#include "game/garage/rewards/level_up_tester.h"

#include "game/garage/rewards/level_up_panel.h"
#include "game/playerdata/progress/level_system.h"

namespace busline {
namespace {

constexpr int kFramesBetweenUpdates = 30;
constexpr int kFirstTestedLevel = 2;
constexpr int kLastTestedLevel = 5;
constexpr float kSecondsPerTestedLevel = 4;

using Action = std::optional<LevelUpTester::Shortcut>;

// A shortcut that was never assigned counts as not pressed.
bool WasPerformed(const Action& action) { return action && Input::WasPressed(action->key); }
std::string NameOf(const Action& action) { return action ? action->name : "Not Assigned"; }

}  // namespace

void LevelUpTester::OnStart() {
    const auto bind = [this](Button* button, void (LevelUpTester::*operation)()) {
        if (!button) return;
        // Handlers already on the button are dropped first, so that a click runs this operation
        // alone, and once.
        button->Clicked.Clear();
        button->Clicked.Add(this, operation);
    };
    bind(btnTestLevelUp, &LevelUpTester::TestLevelUpAnimation);
    bind(btnAddXP, &LevelUpTester::AddTestXP);
    bind(btnQuickLevel, &LevelUpTester::QuickLevelUp);
    if (autoTestOnStart) After(autoTestDelay, [this] { TestLevelUpAnimation(); });
    UpdateDebugInfo();
}

void LevelUpTester::OnFrame() {
    // Counted in frames, so at 60 frames a second the text is refreshed twice a second.
    if (Time::Frame() % kFramesBetweenUpdates == 0) UpdateDebugInfo();
    // Stands before the early return so that switching the shortcuts off at run time also empties
    // the label.
    SetText(txtBindings, enableKeyboardShortcuts ? BindingsText() : "");
    if (!enableKeyboardShortcuts) return;
    if (WasPerformed(testLevelUpAction)) TestLevelUpAnimation();
    if (WasPerformed(addXPAction)) AddTestXP();
    if (WasPerformed(resetProgressAction)) ResetProgress();
}

std::string LevelUpTester::BindingsText() const {
    return fmt::format("[Action] Test Level Up → {}\n[Action] Add XP ({}) → {}\n[Action] Reset Progress → {}",
                       NameOf(testLevelUpAction), xpToAddPerPress, NameOf(addXPAction), NameOf(resetProgressAction));
}

void LevelUpTester::TestLevelUpAnimation() {
    LevelUpPanel* panel = LevelUpPanel::Instance();
    if (!panel) return Log::Error("❌ LevelUpPanel.Instance is null! Make sure LevelUpPanel exists in scene.");
    const int level = LevelUpPanel::LevelToTry();
    Log::Info("🧪 <color=yellow>TESTING LEVEL UP</color> → Showing Level {}", level);
    panel->Show(level);
    UpdateDebugInfo();
}

// The amount matters only when there is a level system. Without one, the panel is shown for the
// level from LevelToTry and no XP is added.
void LevelUpTester::GrantXP(std::string_view logPrefix, int amount) {
    if (!LevelSystem::Instance()) {
        Log::Warning("⚠️ LevelSystem.Instance is null. Testing panel directly instead.");
        return TestLevelUpAnimation();
    }
    Log::Info("{} Adding {} XP", logPrefix, amount);
    LevelSystem::Instance()->AddXP(amount);
    UpdateDebugInfo();
}

void LevelUpTester::ResetProgress() {
    if (!LevelSystem::Instance()) return Log::Warning("⚠️ LevelSystem.Instance is null. Cannot reset.");
    // Written to the saved keys directly; the level system is required above but takes no part in
    // the writes.
    kLevel.Set(1);
    kXP.SetAndSave(0);
    Log::Info("🔄 Progress Reset! Level = 1, XP = 0");
    UpdateDebugInfo();
}

// Passes the level on as given, without a range check, and leaves the debug text alone.
void LevelUpTester::TestWithLevel(int level) {
    if (!LevelUpPanel::Instance()) return Log::Error("❌ LevelUpPanel.Instance is null!");
    Log::Info("🧪 Testing with specific level: {}", level);
    LevelUpPanel::Instance()->Show(level);
}

Routine LevelUpTester::CelebrateInTurn() {
    Log::Info("🎬 Starting multiple level up test sequence...");
    for (int level = kFirstTestedLevel; level <= kLastTestedLevel; ++level) {
        Log::Info("   → Testing Level {}", level);
        TestWithLevel(level);
        // The wait is not tied to the end of the card: Show replaces a celebration that is still
        // running. Levels 2 to 5 take 16 seconds in all, since the last one is waited for too.
        co_await Seconds(kSecondsPerTestedLevel);
    }
    Log::Info("✅ Sequence complete!");
}

void LevelUpTester::TriggerTest() {
    auto* tester = FindFirst<LevelUpTester>();
    if (!tester) return Log::Warning("⚠️ LevelUpTester not found in scene");
    tester->TestLevelUpAnimation();
}

void LevelUpTester::UpdateDebugInfo() {
    if (!txtDebugInfo) return;
    const LevelSystem* levels = LevelSystem::Instance();
    if (!levels) {
        txtDebugInfo->text =
            "<color=red>LevelSystem not found!</color>\n\n<size=10>Use Input Action to test panel anyway</size>";
        return;
    }
    // Progress is a fraction, so 0.425 is printed as 42.5%.
    txtDebugInfo->text = fmt::format(
        "<b>LEVEL SYSTEM DEBUG</b>\n"
        "Level: <color=yellow>{}</color>\n"
        "XP: <color=cyan>{}</color> / {}\n"
        "Progress: <color=lime>{:.1f}%</color>\n\n"
        "<size=10>Use Input Actions to test\n"
        "Add XP: {}\n"
        "Reset available</size>",
        levels->Level(), levels->XP(), levels->RequiredXPForCurrentLevel(), levels->GetProgress01() * 100,
        xpToAddPerPress);
}

}  // namespace busline
