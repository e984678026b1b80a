/*
 * Builds small interfaces on an empty canvas, then checks where their rectangles land on the
 * screen and what triangles and batches they become. Both groups of tests use the same fixture
 * under two names. Layout tests change sizes, parents or text and usually step the game before
 * they measure. Drawing tests ask for an overlay at once, without a step, and look at its
 * vertices, textures and clips.
 */
#include "engine/render/overlay.h"
#include "engine/text/glyph_atlas.h"
#include "ui_fixture.h"

namespace busline {
namespace {

using Layout = UiFixture;
using Drawing = UiFixture;

void ExpectRect(SceneObject& object, Vec2 min, Vec2 max) {
    const Rect rect = RectOf(object).ScreenRect();
    // The two corner errors are added, so together they must stay under a twentieth of a pixel.
    EXPECT_LT(Distance(rect.min, min) + Distance(rect.max, max), 0.05f)
        << fmt::format("{} to {}", Vec3{rect.min, 0}, Vec3{rect.max, 0});
}

// Raising the event lets its listeners fill the overlay at once, with no frame in between.
Overlay Draw() {
    Overlay overlay;
    FillOverlay.Raise(overlay);
    return overlay;
}

// Adds half the cross product of each triangle's sides. Triangles that overlap count twice, so it
// suits single shapes.
float DrawnArea() {
    const Overlay overlay = Draw();
    float area = 0;
    for (size_t i = 0; i < overlay.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return Vec3{overlay.vertices[overlay.indices[i + n]].position, 0}; };
        area += Length(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
}

TEST_F(Layout, CornersHoldOnEveryShapeOfScreen) {
    auto corner = ui::Node(canvas, "Corner").Size(100, 60).At(ui::kTopRight, {40, 20});
    // The scale is the smaller of width / 1920 and height / 1080. For 960 by 720 that is 0.5, not
    // 0.67, and sizes and margins both shrink by it.
    for (const auto& [size, scale] : {std::pair{Vec2{960, 720}, 0.5f}, {{2520, 1080}, 1}, {{3840, 2160}, 2}}) {
        screen->size = size;
        game.Step();
        ExpectRect(corner, size - Vec2{140, 80} * scale, size - Vec2{40, 20} * scale);
    }
}

TEST_F(Layout, ARectangleFollowsItsObjectAndANewParent) {
    auto left = ui::Node(canvas, "Left").Size(200, 200).At(ui::kBottomLeft);
    auto right = ui::Node(canvas, "Right").Size(400, 400).At(ui::kTopRight);
    auto dot = ui::Node(left, "Dot").Size(10, 10);
    dot->SetScreenPosition({130, 100});
    // The centre of the parent is at {100, 100}, so screen x 130 is 30 from it.
    EXPECT_EQ(dot->AnchoredPosition(), Vec2(30, 0));
    dot.Object().SetParent(right, Keep::WorldPose);
    ExpectRect(dot, {125, 95}, {135, 105});
    // The parent is held by its top right corner, so 200 more width moves its centre 100 to the
    // left, and the dot with it.
    right.Size(600, 400);
    ExpectRect(dot, {25, 95}, {35, 105});
}

TEST_F(Layout, ARowSharesItsRoomAndLeavesAnimationsAlone) {
    // Of 1000, padding takes 20, the two gaps 40 and the fixed item 240. The 700 left is shared 1
    // to 6, as 100 and 600. Growing items also fill the height within the padding, while the fixed
    // one keeps its 40 and is centred.
    auto row = ui::Row(canvas, {.size = {1000, 100}, .padding = 10, .gap = 20}).At(ui::kBottomLeft);
    auto fixed = ui::Node(row, "Fixed").Size(240, 40);
    auto one = ui::Node(row, "One").Grow(1);
    auto six = ui::Node(row, "Six").Grow(6);
    game.Step();
    ExpectRect(fixed, {10, 30}, {250, 70});
    ExpectRect(one, {270, 10}, {370, 90});
    ExpectRect(six, {390, 10}, {990, 90});

    // Stands in for an animation: the next layout must keep this shift of 500 instead of putting
    // the item back.
    fixed->SetAnchoredPosition(fixed->AnchoredPosition() + Vec2{0, 500});
    // A hidden item gives up its gap as well as its width, so the last one gets 980 - 240 - 20 =
    // 720.
    one.Hidden();
    game.Step();
    ExpectRect(fixed, {10, 530}, {250, 570});
    ExpectRect(six, {270, 10}, {990, 90});
}

TEST_F(Layout, APanelGrowsAndShrinksWithItsText) {
    // A height of 0 lets the content decide: 2 * 20 of padding and three lines of 40 make 160. The
    // longer text later wraps to two lines, making 120.
    auto panel = ui::Panel(canvas, {.size = {400, 0}, .padding = 20});
    auto body = ui::Body(panel, ui::Literal("One\nTwo\nThree"));
    game.Step();
    EXPECT_FLOAT_EQ(panel.Transform().Size().y, 160);
    body->text = "This is too long for a single line";
    game.Step();
    EXPECT_FLOAT_EQ(panel.Transform().Size().y, 120);
    EXPECT_THAT(TextDefects(), testing::IsEmpty());
}

TEST_F(Layout, AGridWrapsAtItsWidth) {
    // Three cells of 100 and two gaps of 10 fill 320 exactly, so the fourth cell starts the lower
    // row.
    auto grid = ui::Grid(canvas, {100, 50}, 0, 10).Width(320).At(ui::kBottomLeft);
    for (int i = 0; i < 4; ++i) ui::Node(grid, "Cell");
    game.Step();
    ExpectRect(*grid.Object().Children()[2], {220, 60}, {320, 110});
    ExpectRect(*grid.Object().Children()[3], {0, 0}, {100, 50});
}

TEST_F(Drawing, APictureTakenBetweenFramesShowsTheLayoutAsItIsThen) {
    auto panel = ui::Panel(canvas, {.size = {400, 0}, .padding = 20});
    auto body = ui::Body(panel, ui::Literal("One\nTwo\nThree"));
    game.Step();
    body->text = "This is too long for a single line";
    // No step follows the change of text, so drawing itself must bring the layout up to date.
    Draw();
    EXPECT_FLOAT_EQ(panel.Transform().Size().y, 120);
}

TEST_F(Drawing, AnOpaqueBackdropSparesEverythingUnderIt) {
    ui::Panel(canvas, {.size = {500, 500}});
    auto& fade = ui::Backdrop(canvas).Add<CanvasGroup>();
    EXPECT_TRUE(Draw().coversScreen);
    // Four vertices are the backdrop's own, so the panel beneath it added none.
    EXPECT_EQ(Draw().vertices.size(), 4U);
    fade.alpha = 0.99f;
    EXPECT_FALSE(Draw().coversScreen);
    canvas->SetEnabled(false);
    EXPECT_THAT(Draw().batches, testing::IsEmpty());
}

TEST_F(Drawing, AFillCoversItsShare) {
    auto image = ui::Shape(canvas, kWhite, {100, 100});
    for (const Fill fill : {Fill::LeftToRight, Fill::TopToBottom, Fill::Clockwise, Fill::CounterClockwise}) {
        // Keep these to multiples of an eighth. Swept by angle about the centre from the middle of
        // a side, a square gives up exactly that share of its area only there: a sixteenth would
        // cover about 518 instead of 625.
        for (const float amount : {0.0f, 0.125f, 0.5f, 0.75f, 1.0f}) {
            image->fill = fill;
            image->fillAmount = amount;
            EXPECT_NEAR(DrawnArea(), amount * 100 * 100, 1);
        }
    }
}

TEST_F(Drawing, TextDefectsAreFound) {
    ui::Body(canvas, ui::Literal("Fine"));
    // A bare string is a key to be translated, whereas a literal is shown as it stands.
    ui::Body(canvas, "NO_SUCH_TEXT");
    ui::Body(canvas, ui::Literal("巴士"));
    ui::Body(canvas, ui::Literal("Far too long for its box")).Size(40, 20);
    // Offsets from an edge point inwards, so a negative one pushes the text out past the right
    // side.
    ui::Body(canvas, ui::Literal("Astray")).At(ui::kRight, {-20, 0});
    ui::Icon(canvas, "nosuchicon");
    using testing::EndsWith;
    // The defects must come in the order in which the widgets were made.
    EXPECT_THAT(TextDefects(), ElementsAre(EndsWith("no translation"), EndsWith("a glyph"), EndsWith("cut short"),
                                           EndsWith("the screen"), EndsWith("no icon")));
}

TEST_F(Drawing, FlatShapesAreDrawnWithTheTextOnThemAndOnlyAPictureSplitsThem) {
    ui::Shape(canvas, ui::kBlue, {600, 200});
    ui::Body(canvas, ui::Literal("Fare"));
    ui::Shape(canvas, ui::kRed, {40, 40});
    const Overlay together = Draw();
    // Shape, text and shape share one batch, because a flat shape can use the texture of the text.
    ASSERT_EQ(together.batches.size(), 1U);
    EXPECT_TRUE(Engine::Get<GlyphAtlas>().IsPage(together.batches[0].texture.get()));
    // The shapes before and after the text sample the page's white.
    EXPECT_EQ(together.vertices.front().uv, GlyphAtlas::WhiteUv());
    EXPECT_EQ(together.vertices.back().uv, GlyphAtlas::WhiteUv());

    ui::Picture(canvas, MakeSprite(Bitmap(4, 4)), {40, 40});
    ui::Shape(canvas, ui::kRed, {40, 40});
    const Overlay split = Draw();
    ASSERT_EQ(split.batches.size(), 3U);
    // No text follows the picture, so the last shape has no page to share and is drawn without a
    // texture.
    EXPECT_EQ(split.batches[2].texture, nullptr);
}

TEST_F(Drawing, AMaskClipsOnlyWhatReachesWhereItCuts) {
    auto window = ui::Node(canvas, "Window").Size(400, 200);
    Mask& mask = window.Add<Mask>();
    auto square = ui::Shape(window, kWhite, {40, 40});
    struct Case {
        Vec2 offset;  ///< Of the square's centre from the window's.
        float cornerRadius;
        bool isClipped;
    };
    // The window reaches 200 by 100 from its centre and the square 20. At 170 the square ends at
    // 190, inside; at 190 it ends at 210 and is cut. With a radius of 24, the corner circle is
    // centred at {176, 76}: a square at {178, 78} has its corner 31 from there, outside the curve,
    // while one at {170, 0} stays clear of it.
    for (const auto& [offset, cornerRadius, isClipped] : {
             Case{{0, 0}, 0, false},
             {{170, 70}, 0, false},
             {{190, 0}, 0, true},
             {{170, 0}, 24, false},
             {{178, 78}, 24, true},
             {{0, 0}, 0.25f, true},
         }) {
        mask.cornerRadius = cornerRadius;
        square.At(ui::kCenter, offset);
        const Overlay overlay = Draw();
        ASSERT_EQ(overlay.batches.size(), 1U);
        EXPECT_EQ(overlay.batches[0].clip.has_value(), isClipped) << fmt::format("{}", Vec3{offset, cornerRadius});
    }
}

}  // namespace
}  // namespace busline
