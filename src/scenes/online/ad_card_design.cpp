/*
 * Builds the object tree of an `AdCard` and hands the card the parts it drives. `BuildAdCard` adds
 * the card before anything visible, because the poster's click, the countdown fields and the close
 * button bind to it. Clicks go back to the card, while the ring, the seconds and the two corner
 * rows are left for it to update.
 */
#include "scenes/online/ad_card_design.h"

#include "kits/services/ad_card.h"
#include "scenes/widgets/widgets.h"

namespace busline {
namespace {

constexpr int kAboveEverything = 30000;
constexpr Vec2 kPosterSize{1280, 600};
constexpr float kRingWidth = 8;

void AddCountdown(SceneObject& screen, AdCard& card) {
    auto row = ui::Row(screen).Named("Countdown").At(ui::kTopLeft, {ui::kMargin, ui::kMargin});
    auto dial = ui::Shape(row, ui::kControlColor, Vec2{ui::kTouchSize}, kFullyRound);
    card.ring = ui::Shape(dial, ui::kGold, Vec2{ui::kTouchSize}, kFullyRound);
    card.ring->fill = Fill::CounterClockwise;
    // Covers the middle of the gold disc, so that a ring 8 wide stays visible; the face is 16
    // narrower to leave that width on both sides.
    auto face = ui::Shape(dial, ui::kNavy, Vec2{ui::kTouchSize - 2 * kRingWidth}, kFullyRound);
    card.secondsText = ui::Value(face).Named("Seconds").Fill();
    ui::Body(row, "AD_WATCH_TO_END");
    card.whileCounting = row;

    // Takes the same corner as the counting row, so the two would overlap if shown together.
    auto earned = ui::Row(screen).Named("Earned").At(ui::kTopLeft, {ui::kMargin, ui::kMargin});
    ui::Icon(earned, "check_circle", ui::kTouchSize, ui::kGreen);
    ui::Body(earned, "AD_REWARD_EARNED");
    card.onceEarned = earned;
}

void AddPoster(SceneObject& screen, AdCard& card) {
    auto column = ui::Column(screen, {.size = {kPosterSize.x, 0}}).At(ui::kCenter, {0, -ui::kMargin});
    auto poster = ui::Picture(column, "ad_poster", kPosterSize);
    poster->cornerRadius = ui::kRadius;
    poster->isTouchTarget = true;
    poster.Add<Button>().Clicked.Add(&card, [&card] { card.Clicked.Raise(); });
    // A scale of 1 keeps the large poster from shrinking under a press.
    poster.Part<Button>()->pressScale = 1;
    ui::Caption(ui::Pill(poster).At(ui::kTopLeft, {ui::kGap, ui::kGap}), "AD_LABEL");
    ui::Heading(column, "AD_HEADLINE").Tint(ui::kGold);
    ui::Body(column, "AD_TAGLINE");
}

}  // namespace

void BuildAdCard(SceneObject& root) {
    root.SetName("AdCard");
    auto& card = root.Add<AdCard>();
    auto screen = ui::Backdrop(ui::MakeCanvas(root, kAboveEverything));
    AddPoster(screen, card);
    AddCountdown(screen, card);
    ui::RoundButton(screen, "close")
        .Named("CloseAd")
        .At(ui::kTopRight, {ui::kMargin, ui::kMargin})
        .OnClick(card, &AdCard::Close);
}

}  // namespace busline
