/*
 * Supplies the shared pieces of the reward screens: dimmed stage, turning rays, plaque, banner,
 * headline, chest and glints. The widget functions build at once under a given parent, while
 * `Coin`, `Shine` and `GlintBurst` return templates that build a new object whenever they are run.
 * Both glint effects start from `AddGlints` and then set their own emission, speed and size.
 */
#include "scenes/rewards/celebration.h"

#include "engine/render/particle_system.h"
#include "engine/ui/ui_particles.h"

namespace busline::celebration {
namespace {

constexpr float kRaysTurnTime = 60;
constexpr float kRaysSharpWidth = 640;  ///< Soft edges suit light, so a small picture is stretched.

SpritePtr Drawing(const std::string& name, float width) { return art::SvgSprite("rewards/" + name, width); }

ParticleSystem& AddGlints(SceneObject& root, std::string name) {
    root.SetName(std::move(name));
    root.SetLayer(Layer::UI);
    root.Add<UiParticles>();
    auto& glints = root.Add<ParticleSystem>();
    glints.material = std::make_shared<Material>(Material{.texture = Drawing("glint", 64)->texture});
    // Runs on real time, like the rays, so that a changed game speed does not slow the glints.
    glints.usesRealTime = true;
    glints.spread = 180;
    glints.colors = {kWhite, Hex(0xFFF0A0), ui::kGold};
    glints.spin = {-90, 90};
    return glints;
}

}  // namespace

ui::Widget<Image> Stage(SceneObject& parent, std::string name, Color rays) {
    // Mixes 14% of the ray colour into the dimming colour, then fixes the opacity at 86% so the
    // scene behind stays faintly visible.
    auto stage = ui::Modal(parent, std::move(name)).Tint(Lerp(ui::kDimColor, rays, 0.14f).WithAlpha(0.86f));
    Rays(stage, 2100, rays.WithAlpha(0.6f));
    return stage;
}

ui::Widget<Image> Rays(SceneObject& parent, float diameter, Color color) {
    auto rays = ui::Picture(parent, Drawing("rays", kRaysSharpWidth), Vec2{diameter}).Named("Rays").Tint(color);
    // One full turn in 60 seconds is 6 degrees a second, and a whole turn lets the repeat join
    // without a jump.
    Tween::RotateZ(rays.At(ui::kCenter), -360, kRaysTurnTime).InRealTime().Repeat();
    return rays;
}

ui::Widget<Image> Plaque(SceneObject& parent, Vec2 size) {
    auto plaque = ui::Shape(parent, Hex(0x1A2E52), size, ui::kRadius + 8).Named("Card");
    plaque->bottomTint = Grey(0.58f);
    plaque->borderWidth = 4;
    plaque->borderColor = ui::kGold;
    plaque->shadowSize = 40;
    return plaque;
}

ui::Widget<Image> Banner(SceneObject& parent, const std::string& drawing, float width) {
    return ui::Picture(parent, Drawing(drawing, width), {width, width / 5}).Named("Banner");
}

ui::Widget<Label> Headline(ui::Widget<Image> banner, const ui::Text& text) {
    // Sizes the words from the banner, so give the banner its final size first. A banner 1120 wide
    // is 224 high and gets words of 784 by 134.4, raised 16.8 above its centre.
    const Vec2 size = banner.Transform().SizeDelta();
    auto words = ui::Heading(banner, text).OneLine().Outlined(4).Size(size.x * 0.7f, size.y * 0.6f);
    return words.At(ui::kCenter, {0, size.y * 0.075f});
}

ObjectTemplate Coin(float size) {
    // The sprite is made once, when the template is, and captured by value; the coins built from
    // it share that picture.
    return [size, sprite = art::SvgSprite("coin", size)](SceneObject& root) {
        root.SetName("Coin");
        RectOf(root).SetSizeDelta(Vec2{size});
        auto& face = root.Add<Image>();
        face.sprite = sprite;
        face.isTouchTarget = false;
    };
}

ObjectTemplate Shine(Vec2 area) {
    return [area](SceneObject& root) {
        ParticleSystem& glints = AddGlints(root, "Shine");
        glints.boxSize = {area, 0};
        glints.rate = 12;
        glints.lifetime = {0.6f, 1};
        glints.speed = {0, 20};
        glints.size = {32, 72};
        // Pairs of age and scale: a glint grows from nothing to full size at 40% of its life, then
        // shrinks away.
        glints.sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}};
    };
}

ObjectTemplate GlintBurst() {
    return [](SceneObject& root) {
        ParticleSystem& glints = AddGlints(root, "GlintBurst");
        // No steady stream: the 24 to 30 glints come from the single burst below.
        glints.rate = 0;
        glints.bursts = {{.minCount = 24, .maxCount = 30}};
        glints.lifetime = {0.5f, 0.9f};
        glints.speed = {400, 900};
        glints.drag = 2.5f;
        glints.size = {36, 80};
        glints.sizeOverLife = {{0, 1}, {1, 0}};
    };
}

// Needs `panelRoot` to be set already, since the chest and both coin points become its children.
// The coins' target is the chest's own place, so moving `chestAt` moves both.
void AddChest(RewardPanel& panel, Vec2 coinsFrom, Vec2 chestAt, float size) {
    SceneObject& root = *panel.panelRoot;
    panel.emptyChestSprite = Drawing("chest_empty", size);
    panel.filledChestSprite = Drawing("chest_full", size);
    panel.chestImage = ui::Picture(root, panel.emptyChestSprite, Vec2{size}).Named("Chest").At(ui::kCenter, chestAt);
    panel.coinPrefab = Coin(88);
    panel.coinSpawnPoint = ui::Node(root, "CoinSpawnPoint").At(ui::kCenter, coinsFrom);
    panel.coinTargetCorner = ui::Node(root, "CoinTarget").At(ui::kCenter, chestAt);
}

}  // namespace busline::celebration
