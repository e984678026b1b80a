/*
 * Builds the text, icon and image widgets of a screen, each as a new child of the parent it is
 * given. Localised and literal text passes through `Words`, which settles the words and the
 * object's name; figures and icons go straight to `AddLabel`. Images and progress bars all start
 * as a `Shape`. Each function returns a `Widget` handle, so callers, including those in here, go
 * on to chain size, tint and position.
 */
#include "scenes/widgets/labels.h"

#include "game/shell/localization.h"
#include "scenes/widgets/containers.h"

namespace busline::ui {
namespace {

Widget<Label> AddLabel(SceneObject& parent, std::string name, std::string text, const TextStyle& style) {
    auto& label = Node(parent, std::move(name)).Add<Label>();
    label.text = std::move(text);
    label.style = style;
    label.Owner().Add<FitToContent>();
    return label;
}

// An ID wins over a literal when both are set. The ID "QUIT_TITLE" gives an object of that name
// with the localised text, while `Literal("Drive on")` gives one named "Label" with those words.
Widget<Label> Words(SceneObject& parent, const Text& text, float size, Weight weight) {
    const bool hasId = !text.id.empty();
    auto label = AddLabel(parent, hasId ? text.id : "Label", hasId ? Localized(text.id) : text.literal,
                          {.weight = weight, .size = size});
    // Added in either case, so a label without an ID carries a localizer whose `textID` is empty.
    label.Object().Add<TextLocalizer>([&](TextLocalizer& localizer) { localizer.textID = text.id; });
    return label;
}

}  // namespace

// Leaves `id` empty, which is what sends `Words` down its literal branch. A bare string would
// become an ID instead.
Text Literal(std::string words) {
    Text text;
    text.literal = std::move(words);
    return text;
}

Widget<Label> Heading(SceneObject& parent, const Text& text) { return Words(parent, text, kHugeText, Weight::Heavy); }
Widget<Label> Title(SceneObject& parent, const Text& text) { return Words(parent, text, kTitleText, Weight::Bold); }
Widget<Label> Body(SceneObject& parent, const Text& text) { return Words(parent, text, kBodyText, Weight::Regular); }

Widget<Label> Caption(SceneObject& parent, const Text& text) {
    return Words(parent, text, kSmallText, Weight::Regular).Tint(kMuted);
}

// Bypasses `Words`, so the figure is not looked up as an ID and gets no localizer.
Widget<Label> Value(SceneObject& parent, std::string figure) {
    return AddLabel(parent, "Value", std::move(figure), {.weight = Weight::Bold, .size = kBodyText, .wraps = false})
        .Tint(kGold);
}

// The name is the label's text, drawn in the icon font. That font is also how `MainLabel` tells an
// icon from a button's words.
Widget<Label> Icon(SceneObject& parent, std::string name, float size, Color color) {
    const TextStyle style{.font = Font::Icons, .size = size, .wraps = false, .fit = Fit::Overflow};
    return AddLabel(parent, "Icon", std::move(name), style).Size(size, size).Tint(color);
}

Widget<Image> Picture(SceneObject& parent, SpritePtr sprite, Vec2 size) {
    auto picture = Shape(parent, kWhite, size).Named("Picture");
    picture->sprite = std::move(sprite);
    picture->preserveAspect = true;
    return picture;
}

Widget<Image> Picture(SceneObject& parent, const std::string& svgName, Vec2 size) {
    // The width at which the drawing is made, not its size on screen: {200, 100} gives 200, {0,
    // 40} gives 80, and {0, 0} gives half the reference canvas.
    const float width = size.x > 0 ? size.x : size.y > 0 ? 2 * size.y : busline::Canvas::kReferenceSize.x / 2;
    return Picture(parent, art::SvgSprite(svgName, width), size).Named(svgName);
}

Widget<Image> Shape(SceneObject& parent, Color color, Vec2 size, float cornerRadius) {
    auto& image = Node(parent, "Shape").Size(size.x, size.y).Add<Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    image.isTouchTarget = false;
    return image;
}

Progress ProgressBar(SceneObject& parent, Vec2 size, Color color) {
    auto track = Shape(parent, kWellColor, size, kFullyRound).Named("ProgressBar");
    track->borderWidth = kHairlineWidth;
    track->borderColor = kHairline;
    // The fill is a child of the track and is stretched over it, so sizing or moving the track
    // carries both. Its zero size is replaced by `Fill`.
    auto fill = Shape(track, color, {0, 0}, kFullyRound).Named("Fill").Fill();
    fill->bottomTint = Grey(0.84f);
    fill->fillAmount = 0;
    return {track, fill};
}

}  // namespace busline::ui
