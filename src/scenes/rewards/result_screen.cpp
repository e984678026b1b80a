/*
 * Builds the result screen for a `ResultPanel` that its caller has already created.
 * `BuildResultScreen` sets the stage and card first, then adds stars, ad offer, lines, banner and
 * buttons, storing references in the panel as it goes. Sounds come before the coin rain, which
 * copies the panel's audio source and coin sound. What the panel has no field for goes back to the
 * caller in a `ResultScreen`.
 */
#include "scenes/rewards/result_screen.h"

#include "art/sounds/sounds.h"
#include "scenes/rewards/celebration.h"

namespace busline {
namespace {

constexpr int kSortOrder = 70;  ///< Over the HUD and its pause panel.
constexpr Vec2 kCardSize{1040, 896};
constexpr Vec2 kCardPlace{0, -48};
constexpr Vec2 kPlateSize{944, 72};
constexpr float kFirstLineY = 136;
constexpr float kLineStep = 84;
constexpr float kStarSize = 144;
constexpr Vec2 kButtonSize{400, 96};
constexpr Vec2 kButtonPlace{240, -360};

void AddStars(ResultPanel& panel, SceneObject& card) {
    panel.starOn = art::SvgSprite("star_on", kStarSize);
    panel.starOff = art::SvgSprite("star_off", kStarSize);
    for (int slot = 0; slot < ResultPanel::kMostStars; ++slot) {
        // Counts slots from the middle, so the row stays centred for any number of stars. With
        // three slots the sides are -1, 0 and 1: the outer stars are 128 wide at y 270, the middle
        // one 144 wide at y 276.
        const auto side = static_cast<float>(slot) - (ResultPanel::kMostStars - 1) / 2.0f;
        const Vec2 size{kStarSize - 16 * std::abs(side)};
        const Vec2 place{side * 152, 276 - 6 * side * side};
        // A faint copy that no field refers to; it keeps marking the slot while the panel animates
        // the star above it.
        ui::Picture(card, panel.starOff, size).Tint(Grey(1, 0.3f)).At(ui::kCenter, place);
        panel.starImages[slot] = ui::Picture(card, panel.starOff, size).Named("Star").At(ui::kCenter, place);
    }
}

std::vector<Ref<Image>> AddLines(ResultPanel& panel, SceneObject& card) {
    struct Line {
        // A reference to the panel's own field, so assigning `line.label` in the loop sets that
        // field directly.
        Ref<Label>& label;
        const char* icon;
        Color color;
    };
    const Line lines[] = {{panel.txtStartPoint, "trip_origin", ui::kGreen},
                          {panel.txtEndPoint, "place", ui::kRed},
                          {panel.txtEarnedCoins, "monetization_on", ui::kGold},
                          {panel.txtTime, "timer", ui::kBlue},
                          {panel.txtTotalXP, "trending_up", Hex(0xB48CFF)}};
    std::vector<Ref<Image>> plates;
    float y = kFirstLineY;
    // The five lines land at y 136, 52, -32, -116 and -200, and the returned plates keep this
    // order.
    for (const Line& line : lines) {
        plates.push_back(ui::Shape(card, ui::kWellColor.WithAlpha(0.7f), kPlateSize, 20).At(ui::kCenter, {0, y}));
        // The label is 128 narrower than its plate and moved 36 to the right, which leaves 100
        // free on the left for the icon and 28 on the right.
        auto label = ui::Body(card, "").TextSize(36).Bold().OneLine().Left().Size(kPlateSize.x - 128, kPlateSize.y);
        line.label = label.At(ui::kCenter, {36, y});
        // A child of the label, so it moves with the text; the negative offset places it outside
        // the label's left edge.
        ui::Icon(label, line.icon, 48, line.color).At(ui::kLeft, {-72, 0});
        y -= kLineStep;
    }
    return plates;
}

/// The prompt rides on the button, so the two leave together once the ad has paid.
Ref<Button> AddAdOffer(ResultPanel& panel, SceneObject& card) {
    // Mirrors the continue button, at {-240, -360}.
    auto offer = ui::Node(card, "AdOffer").At(ui::kCenter, {-kButtonPlace.x, kButtonPlace.y});
    panel.wachadpopup = offer;
    auto button = ui::Button(offer, "RESULT_WATCH_AD", "ondemand_video", ui::Good).Named("WatchAd");
    button.Size(kButtonSize.x, kButtonSize.y).At(ui::kCenter);
    ui::Caption(button, "RESULT_AD_PROMPT").OneLine().Size(kButtonSize.x, 40).At(ui::kTop, {0, -44});
    return button;
}

void AddCoinRain(ResultPanel& panel) {
    auto area = ui::Node(*panel.panelRoot, "CoinRain");
    auto& rain = area.Add<CoinRainEffect>();
    // Wraps the plain coin template: the inner one builds the coin, then the falling part is added
    // to the same object.
    rain.coinPrefab = [coin = celebration::Coin(64)](SceneObject& root) {
        coin(root);
        root.Add<CoinRainItem>().deactivateY = -celebration::kBeyondScreen;
    };
    rain.spawnWidth = Canvas::kReferenceSize.x;
    rain.spawnHeightAbove = celebration::kBeyondScreen;
    rain.fallSpeed = 520;
    rain.audioSource = panel.uiAudioSource;
    rain.coinSpawnSound = panel.coinSound;
    panel.coinRainEffect = rain;
}

void AddSounds(ResultPanel& panel) {
    panel.uiAudioSource = panel.Owner().Add<AudioSource>();
    // Lets the screen's sounds play on while the game's audio is paused.
    panel.uiAudioSource->ignoresGlobalPause = true;
    panel.winnerClip = art::sounds::Fanfare();
    panel.coinSound = art::sounds::Coin();
    panel.impactSound = art::sounds::Impact();
    panel.starSound = art::sounds::Star();
}

}  // namespace

ResultScreen BuildResultScreen(ResultPanel& panel, const ui::Text& title) {
    auto stage = celebration::Stage(ui::MakeCanvas(panel.Owner(), kSortOrder), "ResultPanel");
    auto card = celebration::Plaque(stage, kCardSize).At(ui::kCenter, kCardPlace);
    panel.panelRoot = stage;
    panel.cardRect = card.Transform();

    AddStars(panel, card);
    // Braces evaluate their entries in order, so the offer is built before the lines.
    const ResultScreen screen{.watchAd = AddAdOffer(panel, card), .plates = AddLines(panel, card)};
    auto banner = celebration::Banner(card, "banner_red", 1120).At(ui::kCenter, {0, kCardSize.y / 2});
    celebration::Headline(banner, title);
    panel.missionCompleteLogo = banner;

    auto next = ui::Button(card, "RESULT_CONTINUE", "arrow_forward", ui::Main).Named("ResultContinue");
    // Enter only, because Escape belongs to the close button below.
    panel.btnContinue = next.Size(kButtonSize.x, kButtonSize.y).At(ui::kCenter, kButtonPlace).Keys({Key::Enter});
    auto close = ui::RoundButton(stage, "close").Named("ResultClose").Keys({Key::Escape});
    panel.btnCloseX = close.At(ui::kTopRight, Vec2{ui::kMargin});

    AddSounds(panel);
    // Both places count from the stage. The coins start at {160, -80}, level with the third line,
    // which shows the earned coins. The chest, 320 wide by default, spans x 568 to 888 and so
    // clears the card, which ends at 520.
    celebration::AddChest(panel, kCardPlace + Vec2{160, kFirstLineY - 2 * kLineStep}, {728, -200});
    AddCoinRain(panel);
    return screen;
}

}  // namespace busline
