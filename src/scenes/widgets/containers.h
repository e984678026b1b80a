#pragma once

#include "engine/core/scene.h"
#include "scenes/widgets/widget.h"

namespace busline::ui {

/// A side of `size` that is 0 fits the content.
struct Box {
    Vec2 size{0};
    std::optional<Padding> padding;  ///< Each kind of container has its own default.
    float gap = kGap;
};

/// A new root of the scene, a child of `parent`, or (`MakeCanvas`) an object that exists already.
Widget<busline::Canvas> Canvas(Scene& scene, std::string name, int sortOrder = 0);
Widget<busline::Canvas> Canvas(SceneObject& parent, std::string name, int sortOrder = 0);
Widget<busline::Canvas> MakeCanvas(SceneObject& object, int sortOrder = 0);

/// A bare rectangle of no size.
Widget<RectTransform> Node(SceneObject& parent, std::string name);
/// A bare rectangle over the whole parent: one screen of a canvas.
Widget<RectTransform> Page(SceneObject& parent, std::string name);
/// An opaque navy gradient over the whole parent, which stops touches and spares the drawing of the world.
Widget<Image> Backdrop(SceneObject& parent, std::string name = "Backdrop");
/// Dims the whole parent and stops touches and keys. Put a `Panel` in it.
Widget<Image> Modal(SceneObject& parent, std::string name);

Widget<HorizontalLayout> Row(SceneObject& parent, const Box& box = {});
Widget<VerticalLayout> Column(SceneObject& parent, const Box& box = {});
/// With 0 columns, as many as fit.
Widget<GridLayout> Grid(SceneObject& parent, Vec2 cellSize, int columns = 0, float gap = kGap);
/// Takes up the room that its row or column has left.
Widget<RectTransform> Spacer(SceneObject& parent);
/// A hairline across a column.
Widget<Image> Divider(SceneObject& parent);

/// A navy column with a shadow: a dialog, a sheet.
Widget<VerticalLayout> Panel(SceneObject& parent, const Box& box = {});
/// A raised column, or row: one item of a choice or a list.
Widget<VerticalLayout> Card(SceneObject& parent, const Box& box = {});
Widget<HorizontalLayout> CardRow(SceneObject& parent, const Box& box = {});
/// A small round-ended row for an icon and a value. Touches pass through it.
Widget<HorizontalLayout> Pill(SceneObject& parent, Color color = kPanelColor);

struct Scrolling {
    Widget<ScrollView> view;      ///< Place and size this,
    Widget<LayoutGroup> content;  ///< and add the items to this.
};

/// `box.size` is the window's; a side of 0 needs `Grow`, `Fill` or a column to give it one.
Scrolling ScrollList(SceneObject& parent, const Box& box = {});
Scrolling ScrollGrid(SceneObject& parent, Vec2 cellSize, const Box& box = {});

}  // namespace busline::ui
