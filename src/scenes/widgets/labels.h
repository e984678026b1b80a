#pragma once

#include "art/sprites/sprites.h"
#include "scenes/widgets/widget.h"

namespace busline::ui {

/// What a widget says. A plain string is the ID of a localised text; "" is a label that the game fills in.
struct Text {
    Text() = default;
    Text(const char* id) : id(id) {}
    Text(std::string id) : id(std::move(id)) {}

    bool IsEmpty() const { return id.empty() && literal.empty(); }

    std::string id;
    std::string literal;
};

/// The same words in every language, or those that stand until the game writes others.
Text Literal(std::string words);

// Labels are centred and wrap, and shrink when their box is too small. Each is named after its ID.
Widget<Label> Heading(SceneObject& parent, const Text& text);  ///< 72, heavy.
Widget<Label> Title(SceneObject& parent, const Text& text);    ///< 48, bold.
Widget<Label> Body(SceneObject& parent, const Text& text);     ///< 32.
Widget<Label> Caption(SceneObject& parent, const Text& text);  ///< 26, secondary colour.
/// A figure: 32, bold, gold, on one line. Its text is literal.
Widget<Label> Value(SceneObject& parent, std::string figure = "");

/// A Material icon by its name: "directions_bus". Its `text` may be changed to another's.
Widget<Label> Icon(SceneObject& parent, std::string name, float size = 48, Color color = kWhite);

/// A sprite that keeps its proportions. Touches pass through it, and through a `Shape`.
Widget<Image> Picture(SceneObject& parent, SpritePtr sprite, Vec2 size);
/// A drawing of resources/svg, such as "coin", "gem", "star_on", "star_off" or "logo".
Widget<Image> Picture(SceneObject& parent, const std::string& svgName, Vec2 size);
Widget<Image> Shape(SceneObject& parent, Color color, Vec2 size = {0, 0}, float cornerRadius = 0);

/// Place the track, and set the fill's `fillAmount`.
struct Progress {
    Widget<Image> track;
    Widget<Image> fill;
};

Progress ProgressBar(SceneObject& parent, Vec2 size = {0, 24}, Color color = kGold);

}  // namespace busline::ui
