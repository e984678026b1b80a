/*
 * Builds the hidden page that shows a new player's starting coins, buses and gems on three cards.
 * `AddGiftsScreen` puts a `RewardCardsAnimator` on the page, and the helpers fill in its cards,
 * effects and sounds. The animator owns what happens afterwards, including the claim click.
 * `PrepareGiftsScreen` asks beforehand for the bus picture and the music loop that the build will
 * need.
 */
#include "scenes/rewards/gifts_screen.h"

#include "art/bus/pictures.h"
#include "art/sounds/sounds.h"
#include "engine/core/strings.h"
#include "game/effects/chest_pulse_animation.h"
#include "game/playerdata/profile/saved_profile.h"
#include "game/shell/audio_controller.h"
#include "scenes/rewards/celebration.h"

namespace busline {
namespace {

constexpr Vec2 kCardSize{400, 480};
constexpr float kCardY = -64;
constexpr float kSideTilt = 5;

struct Gift {
    SpritePtr picture;
    Vec2 pictureSize;
    std::string amount;
    const char* caption;
    Color color;
};

// Shared by the preparation and the card, so that both ask for the same picture; different
// arguments in one of them would make the early call useless.
TexturePtr StarterBusPicture() { return art::BusPicture(art::BusKind::Route, 0, 576); }

/// `side` is -1, 0 or 1; the cards fan out like a hand.
RectTransform& AddCard(SceneObject& stage, const Gift& gift, float side) {
    auto card = celebration::Plaque(stage, kCardSize).Tint(gift.color);
    // The outer cards sit 464 to either side and 24 lower: side -1 gives {-464, -88}, side 0 gives
    // {0, -64}.
    card.At(ui::kCenter, {side * (kCardSize.x + 64), kCardY - 24 * std::abs(side)});
    card.Object().SetLocalEuler({0, 0, -side * kSideTilt});
    card->bottomTint = Grey(0.4f);

    auto middle = ui::Node(card, "Gift").At(ui::kCenter, {0, 56});
    celebration::Rays(middle, kCardSize.x - 24, Grey(1, 0.6f));
    ui::Picture(middle, gift.picture, gift.pictureSize).Add<ChestPulseAnimation>().randomStartDelay = 0.6f;
    ui::Heading(card, ui::Literal(gift.amount)).OneLine().Outlined(4).Size(352, 96).At(ui::kBottom, {0, 72});
    ui::Body(card, gift.caption).Bold().OneLine().Size(352, 56).At(ui::kBottom, {0, 24});
    return card.Transform();
}

void AddCards(RewardCardsAnimator& animator) {
    // The amounts come from a fresh profile, so the cards follow any change to the starting
    // values. The empty arguments do not matter here, as only coins, buses and gems are read.
    const ProfileDataV2 starter = NewPlayerProfile("", "");
    const Gift gifts[] = {
        {art::SvgSprite("rewards/coin_stacks", 272), Vec2{272}, WithThousands(starter.coins), "GIFTS_COINS",
         Hex(0xE0801E)},
        {MakeSprite(StarterBusPicture()), {372, 248}, std::to_string(starter.buses.size()), "GIFTS_BUS", Hex(0x1FAE6B)},
        {art::SvgSprite("gem", 224), Vec2{224}, WithThousands(starter.gems), "GIFTS_GEMS", Hex(0x7A4FE0)}};
    // Steps through -1, 0 and 1 for exactly three gifts; a fourth would get side 2 and land at x
    // 928.
    float side = -1;
    for (const Gift& gift : gifts) animator.cards.emplace_back(AddCard(animator.Owner(), gift, side++));
    // 770 to pass the screen's edge plus a card's height of 480 makes 1250, enough to hide even a
    // tilted card.
    animator.offscreenYOffset = celebration::kBeyondScreen + kCardSize.y;
    animator.cardImpactParticlePrefab = celebration::GlintBurst();
}

void AddSounds(RewardCardsAnimator& animator) {
    animator.sfx = animator.Owner().Add<AudioSource>();
    animator.whoosh = art::sounds::Whoosh();
    animator.hit = art::sounds::Impact();
    // Music has a source of its own, so its group and volume do not touch the effects played
    // through `sfx`.
    animator.panelMusicSource = animator.Owner().Add<AudioSource>();
    animator.panelMusicSource->group = SoundGroup::Music;
    animator.panelBackgroundMusic = art::sounds::RewardTuneLoop();
    // Read once while building; a later change of the setting does not reach this field by itself.
    animator.panelMusicVolume = kMusicVolume.Get();
}

}  // namespace

void PrepareGiftsScreen() {
    // The results are dropped, because the call is made for the work done in producing them.
    StarterBusPicture();
    art::sounds::RewardTuneLoop();
}

RewardCardsAnimator& AddGiftsScreen(SceneObject& parent) {
    auto page = ui::Page(parent, "WelcomeGifts").Hidden();
    auto& animator = page.Add<RewardCardsAnimator>();
    celebration::Stage(page, "Stage");

    auto banner = celebration::Banner(page, "banner_red", 1200).At(ui::kCenter, {0, 384});
    celebration::Headline(banner, "GIFTS_TITLE");
    animator.congratsImage = banner;
    ui::Body(page, "GIFTS_INTRO").TextSize(36).Outlined().OneLine().Size(1400, 56).At(ui::kCenter, {0, 228});
    AddCards(animator);

    auto claim = ui::Button(page, "GIFTS_CLAIM", "card_giftcard", ui::Main).Named("ClaimGifts").Size(440, 112);
    // Escape claims as well, since the page has no separate close button.
    claim.TextSize(ui::kTitleText).At(ui::kCenter, {0, -428}).Keys({Key::Enter, Key::Escape});
    animator.claimButton = claim.OnClick(animator, &RewardCardsAnimator::OnClaimButtonClicked);
    animator.screenFlash = ui::Shape(page, kWhite).Named("Flash").Fill().Hidden();
    AddSounds(animator);
    return animator;
}

}  // namespace busline
