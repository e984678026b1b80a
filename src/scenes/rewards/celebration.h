#pragma once

#include "game/effects/reward_panel.h"
#include "scenes/widgets/widgets.h"

/// The trimmings that every celebration shares.
namespace busline::celebration {

/// From the centre to just past the top or bottom of the tallest screen: where a rain starts and ends.
inline constexpr float kBeyondScreen = 770;

/// Dims the screen, and sends slowly turning rays of light from its centre.
ui::Widget<Image> Stage(SceneObject& parent, std::string name, Color rays = ui::kBlue);
ui::Widget<Image> Rays(SceneObject& parent, float diameter, Color color);
/// A panel with a golden rim whose children are placed by hand.
ui::Widget<Image> Plaque(SceneObject& parent, Vec2 size);

/// `drawing` is "banner_red" or "banner_blue".
ui::Widget<Image> Banner(SceneObject& parent, const std::string& drawing, float width);
/// Words that fit a `Banner`.
ui::Widget<Label> Headline(ui::Widget<Image> banner, const ui::Text& text);

ObjectTemplate Coin(float size);
/// Particle effects for `fx::SpawnUIParticleEffect`: glints that come and go over an area, and a ring that flies out.
ObjectTemplate Shine(Vec2 area);
ObjectTemplate GlintBurst();

/// Gives a panel its chest and the coins that fly there. Both places count from the centre of its `panelRoot`.
void AddChest(RewardPanel& panel, Vec2 coinsFrom, Vec2 chestAt, float size = 320);

}  // namespace busline::celebration
