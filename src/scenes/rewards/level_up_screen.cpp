/*
 * Builds the level-up card and a test scene around it. `BuildLevelUpCard` lays out stage and card,
 * adds a `LevelUpPanel` to the root and lets the helpers fill its references; the texts start
 * empty for the panel to write. The stage must be set as `panelRoot` before the chest and confetti
 * are added, and the sounds must come before the confetti, which borrows their audio source.
 * `BuildLevelUpTester` adds buttons, keys and readouts, then builds the same card on a child
 * object.
 */
#include "scenes/rewards/level_up_screen.h"

#include "art/menu/menu_pictures.h"
#include "art/sounds/sounds.h"
#include "game/effects/chest_pulse_animation.h"
#include "game/garage/rewards/level_up_tester.h"
#include "scenes/rewards/celebration.h"

namespace busline {
namespace {

constexpr int kSortOrder = 200;
constexpr Vec2 kCardSize{1040, 864};
constexpr Vec2 kCardPlace{0, -48};
constexpr float kInnerWidth = 928;
constexpr float kAvatarSize = 192;
constexpr Vec2 kBonusSize{452, 104};
// Measured from the card's centre. The experience bonus mirrors it at {238, -204}, and the coins
// start their flight from here.
constexpr Vec2 kCoinBonusPlace{-238, -204};
// Also measured from the card's centre, but the chest is a child of the stage. Adding `kCardPlace`
// converts it, to {-368, -384}.
constexpr Vec2 kChestPlace{-368, -336};
constexpr float kChestSize = 160;

void AddPlayer(LevelUpPanel& panel, SceneObject& card) {
    constexpr float kX = -296;
    // The first avatar only fills the frame at the start; the panel receives the whole list below
    // to choose from.
    auto avatar =
        ui::Picture(card, art::AvatarPictures().front(), Vec2{kAvatarSize}).Named("Avatar").At(ui::kCenter, {kX, 136});
    avatar->cornerRadius = kFullyRound;
    avatar->borderWidth = 6;
    avatar->borderColor = ui::kGold;
    avatar.Add<ChestPulseAnimation>().pulseDuration = 2.4f;
    panel.avatarImage = avatar;
    panel.avatarSprites = art::AvatarPictures();
    panel.txtPlayerName = ui::Body(card, "").Bold().OneLine().Size(336, 56).At(ui::kCenter, {kX, 4});

    auto level = ui::Heading(card, "").TextSize(128).Tint(ui::kGold).OneLine().Outlined(5).Size(576, 184);
    panel.txtNewLevel = level.At(ui::kCenter, {168, 120});
}

void AddProgress(LevelUpPanel& panel, SceneObject& card) {
    auto bar = ui::ProgressBar(card, {kInnerWidth, 32}, ui::kBlue);
    bar.track.At(ui::kCenter, {0, -108});
    panel.progressBarFill = bar.fill;
    // Raising both captions by 32, the bar's own height, puts them just above the track instead of
    // on it.
    panel.txtProgressLabel = ui::Caption(bar.track, "").Left().Size(600, 48).At(ui::kBottomLeft, {8, 32});
    panel.txtProgressPercentage = ui::Value(bar.track).Right().Size(120, 48).At(ui::kBottomRight, {8, 32});
}

// Returns the label alone, as the panel writes the amount while the plate and icon stay as built.
Ref<Label> AddBonus(SceneObject& card, const std::string& drawing, Vec2 place) {
    auto plate = ui::Shape(card, ui::kWellColor.WithAlpha(0.7f), kBonusSize, 20).At(ui::kCenter, place);
    ui::Picture(plate, drawing, {64, 64}).At(ui::kLeft, {ui::kGap, 0});
    return ui::Body(plate, "").TextSize(36).Bold().OneLine().Left().Fill({108, 16, 0, 0});
}

void AddConfetti(LevelUpPanel& panel) {
    auto& rain = ui::Node(*panel.panelRoot, "Confetti").Add<LevelUpParticleRain>();
    // Three shapes, from strips to a square, each become a separate template for the rain to pick
    // from.
    for (const Vec2 size : {Vec2{32, 14}, Vec2{20, 20}, Vec2{40, 9}}) {
        // Captures the size by value, because the template runs after this loop has ended.
        rain.particlePrefabs.emplace_back([size](SceneObject& root) {
            root.SetName("Confetto");
            RectOf(root).SetSizeDelta(size);
            root.Add<Image>().isTouchTarget = false;
            // Put away 770 below the centre, as far down as the rain starts above it, so pieces do
            // not vanish in view.
            root.Add<LevelUpParticleItem>().deactivateY = -celebration::kBeyondScreen;
        });
    }
    // Asks for as many pieces as the pool holds, so one rain uses the full pool.
    rain.numberOfParticles = rain.poolSize;
    rain.spawnWidth = Canvas::kReferenceSize.x;
    rain.spawnHeightAbove = celebration::kBeyondScreen;
    rain.fallSpeed = 420;
    // Copies the reference as it is now, so `AddSounds` has to run first or the rain gets an empty
    // one.
    rain.audioSource = panel.audioSource;
    rain.particleSpawnSound = art::sounds::Pop();
    panel.particleRain = rain;
}

void AddSounds(LevelUpPanel& panel) {
    panel.audioSource = panel.Owner().Add<AudioSource>();
    panel.levelUpSound = art::sounds::LevelUp();
    panel.impactSound = art::sounds::Impact();
    panel.sparkleSound = art::sounds::Sparkle();
    panel.progressFillSound = art::sounds::ProgressFill();
    panel.chestFullSound = art::sounds::ChestFull();
}

}  // namespace

// The panel sits on `root` and not on the stage, so it is not part of the `panelRoot` it is given.
LevelUpPanel& BuildLevelUpCard(SceneObject& root) {
    auto stage = celebration::Stage(ui::MakeCanvas(root, kSortOrder), "LevelUpCard", Hex(0x9A6BFF));
    auto card = celebration::Plaque(stage, kCardSize).At(ui::kCenter, kCardPlace);
    auto& panel = root.Add<LevelUpPanel>();
    panel.panelRoot = stage;
    panel.cardRect = card.Transform();

    // Half the card's height, 432, centres the banner on the card's top edge, so that half of it
    // stands out above.
    auto banner = celebration::Banner(card, "banner_blue", 1120).At(ui::kCenter, {0, kCardSize.y / 2});
    panel.txtLevelUp = celebration::Headline(banner, "").TextSize(96);
    panel.levelUpTextParticlePrefab = celebration::Shine({760, 140});
    panel.txtCongratulations = ui::Title(card, "").OneLine().Size(kInnerWidth, 72).At(ui::kCenter, {0, 288});
    AddPlayer(panel, card);
    AddProgress(panel, card);
    panel.txtCoinBonus = AddBonus(card, "coin", kCoinBonusPlace);
    panel.txtXPBonus = AddBonus(card, "star_on", {-kCoinBonusPlace.x, kCoinBonusPlace.y});

    auto next = ui::Button(card, "RESULT_CONTINUE", "arrow_forward", ui::Main).Named("LevelUpContinue");
    // Enter and Escape both continue, as this is the card's one button.
    panel.btnContinue = next.Size(400, 96).At(ui::kCenter, {0, -344}).Keys({Key::Enter, Key::Escape});

    AddSounds(panel);
    // In the card's corner beside continue: beside the card it would stand on the menu's own buttons.
    celebration::AddChest(panel, kCardPlace + kCoinBonusPlace, kCardPlace + kChestPlace, kChestSize);
    panel.chestFullBurstParticlePrefab = celebration::GlintBurst();
    AddConfetti(panel);
    return panel;
}

void BuildLevelUpTester(SceneObject& root) {
    root.SetName("LevelUpTester");
    auto& tester = root.Add<LevelUpTester>();
    tester.testLevelUpAction = {"U", Key::U};
    tester.addXPAction = {"X", Key::X};
    tester.resetProgressAction = {"Z", Key::Z};

    // One below the card's canvas, so the card covers the test controls while it is shown.
    auto canvas = ui::Canvas(root, "Controls", kSortOrder - 1);
    auto bindings = ui::Body(canvas, "").Bold().TextSize(24).Left().Tint(Hex(0xFFEB04)).Outlined(2).Size(1000, 120);
    tester.txtBindings = bindings.At(ui::kTopLeft, {20, 20});

    auto panel = ui::Panel(canvas, {.size = {560, 0}, .gap = 16}).At(ui::kRight, {ui::kMargin, 0});
    // Written small and shown large, since the text sizes its own footnote.
    auto info = ui::Body(ui::Node(panel, "DebugInfo").Height(320), "").TextSize(14).Left().Size(240, 160);
    // Doubling 240 by 160 gives 480 by 320, which matches the height reserved by the node around
    // it.
    info.Object().SetLocalScale(2);
    tester.txtDebugInfo = info;
    tester.btnTestLevelUp = ui::Button(panel, ui::Literal("Test level up"), "celebration", ui::Main);
    tester.btnAddXP = ui::Button(panel, ui::Literal("Add XP"), "add");
    tester.btnQuickLevel = ui::Button(panel, ui::Literal("Quick level"), "bolt");

    // The returned panel is not passed to the tester; the two are joined here only by sharing a
    // root.
    BuildLevelUpCard(root.AddChild("LevelUpPanel"));
}

}  // namespace busline
