/*
 * Drives the level-up card, the level tester and the reward cards through whole celebrations on a
 * test engine, and checks labels, music volume and stored progress afterwards. The helpers spawn a
 * component and fill in its references from a callback. From then on, time passes only through
 * Run, given in seconds, or Step, so what a test sees depends on how far it has advanced the
 * engine. Each case builds its own engine, and the reward tests get a fresh one with their
 * fixture.
 */
#include <gmock/gmock.h>

#include "game/garage/rewards/level_up_panel.h"
#include "game/garage/rewards/level_up_tester.h"
#include "game/garage/rewards/reward_cards_animator.h"
#include "game/playerdata/progress/level_system.h"
#include "support/test_engine.h"

namespace busline {
namespace {

using testing::HasSubstr;

AudioSource& PlayingMusic(TestEngine& engine, float volume) {
    auto& music = engine.Spawn<AudioSource>();
    music.clip = std::make_shared<AudioClip>(AudioClip{"", 10, std::vector<int16_t>(1000)});
    music.volume = volume;
    music.Play();
    return music;
}

// One rectangle serves as both the start and the target of the coins. The prefab names each coin
// "Coin", which is what the first test counts. That count is taken after Run(5), so the flight
// time of 5 has to keep the coins among the card's children until then.
LevelUpPanel& SpawnCard(TestEngine& engine) {
    return engine.Spawn<LevelUpPanel>([&](LevelUpPanel& card) {
        card.panelRoot = card.Owner().AddChild("Card");
        for (auto* label : {&card.txtNewLevel, &card.txtCoinBonus, &card.txtXPBonus}) *label = engine.Spawn<Label>();
        card.btnContinue = engine.Spawn<Button>();
        card.coinPrefab = [](SceneObject& root) { root.SetName("Coin"); };
        card.coinSpawnPoint = card.coinTargetCorner = engine.Spawn<RectTransform>();
        card.coinFlyDuration = 5;
    });
}

TEST(LevelUpPanel, ShowsTheBonusOfEachLevelEvenInAPause) {
    // The expected figures fit 40 + 10 × level coins and 5 + level / 2 percent: level 50 gives 540
    // and 30. The closing "<" pins the end of the number, as "+60" alone would also match "+600".
    const struct {
        int level;
        const char* coins;
        const char* percent;
        int flyingCoins;
    } cases[] = {{2, "+60<", "+6%<", 5}, {50, "+540<", "+30%<", 10}, {100, "+1040<", "+55%<", 15}};
    for (const auto& each : cases) {
        TestEngine engine;
        // With the scale at zero, scaled time stands still, so labels and coins appear only if the
        // card runs on unscaled time.
        Time::SetScale(0);
        LevelUpPanel& card = SpawnCard(engine);
        card.Show(each.level);
        engine.Run(5);
        EXPECT_EQ(card.txtNewLevel->text, fmt::format("Level {}", each.level));
        EXPECT_THAT(card.txtCoinBonus->text, HasSubstr(each.coins));
        EXPECT_THAT(card.txtXPBonus->text, HasSubstr(each.percent));
        EXPECT_EQ(std::ranges::count(card.panelRoot->Children(), "Coin", &SceneObject::Name), each.flyingCoins);
    }
}

TEST(LevelUpPanel, DucksTheMusicButNeverTurnsItUp) {
    // Ducking takes the lower of the current volume and 0.25, so 0.7 falls to 0.25 while muted
    // music stays at 0.
    for (const auto& [volume, ducked] : {std::pair{0.7f, 0.25f}, {0.0f, 0.0f}}) {
        TestEngine engine;
        LevelUpPanel& card = SpawnCard(engine);
        AudioSource& music = *(card.backgroundMusicSource = PlayingMusic(engine, volume));
        card.Show(2);
        // The second Show finds the music already ducked. If it stored 0.25 as the volume to
        // return to, the check for 0.7 after the click would fail.
        card.Show(3);
        EXPECT_EQ(music.volume, ducked);
        EXPECT_FALSE(card.btnContinue->IsInteractable());
        // Stopping the music here makes the click prove that Continue starts it again as well as
        // restoring its volume.
        music.Stop();
        engine.Run(5);
        card.btnContinue->Click();
        EXPECT_EQ(music.volume, volume);
        EXPECT_TRUE(music.IsPlaying());
    }
}

TEST(LevelUpTester, SeveralLevelsAtOnceAreOneCelebrationAndAResetKeepsItsMark) {
    TestEngine engine;
    engine.Spawn<LevelSystem>();
    LevelUpPanel& card = SpawnCard(engine);
    auto& tester = engine.Spawn<LevelUpTester>();
    tester.txtDebugInfo = engine.Spawn<Label>();
    tester.resetProgressAction = {"Z", Key::Z};
    tester.AddTestXP();
    EXPECT_FALSE(card.panelRoot->IsActive());

    tester.QuickLevelUp();
    engine.Run(10);
    const int reached = kLevel.Get();
    // The single log entry below says something about merging levels only if more than one level
    // was gained, hence the assertion first.
    ASSERT_GT(reached, 2);
    EXPECT_EQ(engine.log.Count("XP Bonus set to"), 1);
    EXPECT_EQ(kXpBonusPercent.Get(), card.CalculateXPBonus(reached));

    Input::Push(input::KeyDown{Key::Z});
    engine.Step();
    EXPECT_THAT(tester.txtDebugInfo->PlainText(), HasSubstr("Level: 1\nXP: 0 / 125\nProgress: 0.0%"));
    // The reset takes the level back to 1 but leaves the last celebrated level where it was.
    EXPECT_EQ(kLastShownLevel.Get(), reached);
}

// Members are built in order of declaration: the panel's callback reads music, and music needs the
// engine, so these three can't be reordered.
struct RewardCards : testing::Test {
    static constexpr Vec2 kPlace{30, -40};

    TestEngine engine;
    AudioSource& music = PlayingMusic(engine, 0.8f);
    RewardCardsAnimator& panel = engine.Spawn<RewardCardsAnimator>([this](RewardCardsAnimator& animator) {
        RectTransform& card = RectOf(animator.Owner().AddChild("Card"));
        card.SetAnchoredPosition(kPlace);
        card.Owner().SetLocalEuler({0, 0, 5});
        animator.cards = {card};
        animator.claimButton = animator.Owner().AddChild("Claim");
        animator.menuMusicSource = music;
    });
};

TEST_F(RewardCards, LandWhereTheyWereLaidOutEvenAfterAnInterruption) {
    engine.Run(0.4f);
    // The card's place has y = -40, so a y above 0 shows it is still in flight when the panel is
    // switched off.
    EXPECT_GT(panel.cards[0]->AnchoredPosition().y, 0);
    panel.Owner().SetActive(false);
    panel.Owner().SetActive(true);
    engine.Run(1);
    // The entrance starts over after the interruption, so one more second is not enough to bring
    // the claim button. Had the mid-flight position been taken as the card's place, the checks for
    // kPlace and the 5 degree tilt would fail.
    EXPECT_FALSE(panel.claimButton->IsActive());
    engine.Run(1);
    EXPECT_TRUE(panel.claimButton->IsActive());
    EXPECT_EQ(panel.cards[0]->AnchoredPosition(), kPlace);
    EXPECT_NEAR(panel.cards[0]->Owner().LocalEuler().z, 5, 0.01f);
}

TEST_F(RewardCards, TheMenuMusicAlwaysComesAllTheWayBack) {
    engine.Run(0.2f);
    // The interruption comes while the music may be between 0.8 and 0.25. The volume to restore
    // must stay 0.8, not whatever the fade had reached.
    panel.Owner().SetActive(false);
    engine.Run(0.2f);
    panel.Owner().SetActive(true);
    engine.Run(2);
    EXPECT_EQ(music.volume, 0.25f);
    panel.OnClaimButtonClicked();
    engine.Run(0.6f);
    EXPECT_FALSE(panel.Owner().IsActive());
    EXPECT_EQ(music.volume, 0.8f);
}

}  // namespace
}  // namespace busline
