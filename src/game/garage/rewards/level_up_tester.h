#pragma once

#include <optional>

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace busline {

/// A developer's tool beside the `LevelUpPanel`. What it does to the saved progress is real.
class LevelUpTester : public Component {
public:
    struct Shortcut {
        std::string name;
        Key key;
    };

    bool enableKeyboardShortcuts = true;
    std::optional<Shortcut> testLevelUpAction;
    std::optional<Shortcut> addXPAction;
    std::optional<Shortcut> resetProgressAction;
    int xpToAddPerPress = 100;
    int quickLevelUpXP = 5000;
    Ref<Button> btnTestLevelUp;
    Ref<Button> btnAddXP;
    Ref<Button> btnQuickLevel;
    Ref<Label> txtDebugInfo;
    Ref<Label> txtBindings;  ///< Lists the shortcuts while they are on.
    bool autoTestOnStart = false;
    float autoTestDelay = 2;  ///< Seconds of game time.

    void TestLevelUpAnimation();
    void AddTestXP() { GrantXP("➕", xpToAddPerPress); }
    void QuickLevelUp() { GrantXP("⚡ Quick Level Up!", quickLevelUpXP); }
    /// Leaves the last celebrated level as it is.
    void ResetProgress();
    void TestWithLevel(int level);
    void TestMultipleLevelUps() { Start(CelebrateInTurn()); }
    /// Replays the celebration through the first tester of the loaded scenes.
    static void TriggerTest();
    void UpdateDebugInfo();

private:
    void OnStart() override;
    void OnFrame() override;

    void GrantXP(std::string_view logPrefix, int amount);
    Routine CelebrateInTurn();
    std::string BindingsText() const;
};

}  // namespace busline
