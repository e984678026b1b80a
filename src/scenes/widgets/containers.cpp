/*
 * Builds the boxes that screens are laid out with: canvases, rows, columns, cards, panels and
 * scrolling lists. A container usually starts as a child node or a drawn surface, and AddGroup
 * then puts the layout on that same object. Surface is the common base of panel, cards and pill,
 * and Scroller that of the list and the grid.
 */
#include "scenes/widgets/containers.h"

#include "scenes/widgets/labels.h"

namespace busline::ui {
namespace {

constexpr float kCardRadius = 20;
constexpr float kPillHeight = 72;
constexpr float kScrollbarWidth = 8;
/// Between a list's items and the edge that clips them, for their outlines and its scrollbar.
constexpr float kListInset = 8;

// The box's padding wins even when it is zero, since value_or falls back on the container's
// default only if none was given. A size of {400, 0} fixes the width at 400 and leaves the height
// to the content.
template <class Group>
Widget<Group> AddGroup(SceneObject& object, const Box& box, Padding padding = {}) {
    auto& group = object.Add<Group>();
    group.padding = box.padding.value_or(padding);
    group.spacing = box.gap;
    object.Add<FitToContent>();
    return Widget(group).Size(box.size.x, box.size.y);
}

Widget<Image> Surface(SceneObject& parent, std::string name, Color color, float radius) {
    auto surface = Shape(parent, color, {0, 0}, radius).Named(std::move(name));
    // Touches stop at the surface, so a tap between a panel's items does not reach what lies
    // behind it.
    surface->isTouchTarget = true;
    surface->borderWidth = kHairlineWidth;
    surface->borderColor = kHairline;
    return surface;
}

Widget<Image> CardSurface(SceneObject& parent) {
    auto card = Surface(parent, "Card", kCardColor, kCardRadius);
    card->borderColor = Grey(1, 0.07f);
    return card;
}

Widget<Image> Cover(SceneObject& parent, std::string name, Color color) {
    auto cover = Shape(parent, color).Named(std::move(name)).Fill();
    cover->isTouchTarget = true;
    return cover;
}

template <class Group>
Scrolling Scroller(SceneObject& parent, const Box& box) {
    // The window draws nothing, yet it takes touches, so a drag may also begin in a gap between
    // items. The mask cuts off what scrolls past its edges.
    auto window = Shape(parent, kClear, box.size).Named("ScrollView");
    window->isTouchTarget = true;
    window.Add<Mask>();
    auto& view = window.Add<ScrollView>();

    // The sides get 2 * 8 = 16, which holds the scrollbar's 8 and leaves 8 between it and the
    // items. Top and bottom get 8.
    const Padding inset{2 * kListInset, kListInset};
    auto content = AddGroup<Group>(Node(window, "Content"), {.padding = box.padding, .gap = box.gap}, inset);
    view.content = content.Transform();
    // Anchored along the top edge, the content is as wide as the window. With its pivot at the top
    // left it grows downwards as items are added.
    view.content->SetAnchors(kTopLeft, kTopRight);
    view.content->SetPivot(kTopLeft);

    view.scrollbar = Shape(window, Grey(1, 0.28f), {kScrollbarWidth, 0}, kFullyRound)
                         .Named("Scrollbar")
                         .At(kBottomRight)
                         .Transform();
    return {view, *content};
}

}  // namespace

Widget<busline::Canvas> Canvas(Scene& scene, std::string name, int sortOrder) {
    return MakeCanvas(scene.Create(std::move(name)), sortOrder);
}

Widget<busline::Canvas> Canvas(SceneObject& parent, std::string name, int sortOrder) {
    return MakeCanvas(parent.AddChild(std::move(name)), sortOrder);
}

Widget<busline::Canvas> MakeCanvas(SceneObject& object, int sortOrder) {
    // Called for its effect: the object has its rectangle before the canvas is added and fitted to
    // the screen.
    RectOf(object);
    // The type needs its namespace here, because the functions named Canvas in busline::ui hide
    // it.
    auto& canvas = object.Add<busline::Canvas>();
    canvas.sortOrder = sortOrder;
    canvas.FitToScreen();
    return canvas;
}

Widget<RectTransform> Node(SceneObject& parent, std::string name) { return RectOf(parent.AddChild(std::move(name))); }
Widget<RectTransform> Page(SceneObject& parent, std::string name) { return Node(parent, std::move(name)).Fill(); }

Widget<Image> Backdrop(SceneObject& parent, std::string name) {
    auto backdrop = Cover(parent, std::move(name), Hex(0x1B3157));
    backdrop->bottomTint = Grey(0.4f);
    return backdrop;
}

Widget<Image> Modal(SceneObject& parent, std::string name) { return Cover(parent, std::move(name), kDimColor); }

Widget<HorizontalLayout> Row(SceneObject& parent, const Box& box) {
    return AddGroup<HorizontalLayout>(Node(parent, "Row"), box);
}

Widget<VerticalLayout> Column(SceneObject& parent, const Box& box) {
    return AddGroup<VerticalLayout>(Node(parent, "Column"), box);
}

Widget<GridLayout> Grid(SceneObject& parent, Vec2 cellSize, int columns, float gap) {
    auto grid = AddGroup<GridLayout>(Node(parent, "Grid"), {.gap = gap});
    grid->cellSize = cellSize;
    grid->columns = columns;
    return grid;
}

Widget<RectTransform> Spacer(SceneObject& parent) { return Node(parent, "Spacer").Grow(); }
Widget<Image> Divider(SceneObject& parent) { return Shape(parent, kHairline, {0, kHairlineWidth}).Named("Divider"); }

Widget<VerticalLayout> Panel(SceneObject& parent, const Box& box) {
    auto panel = Surface(parent, "Panel", kPanelColor, kRadius);
    panel->shadowSize = 32;
    // The layout goes on the surface's own object, so the background grows with the content.
    return AddGroup<VerticalLayout>(panel, box, kMargin);
}

Widget<VerticalLayout> Card(SceneObject& parent, const Box& box) {
    return AddGroup<VerticalLayout>(CardSurface(parent), box, kGap);
}

Widget<HorizontalLayout> CardRow(SceneObject& parent, const Box& box) {
    return AddGroup<HorizontalLayout>(CardSurface(parent), box, {kGap, 16});
}

Widget<HorizontalLayout> Pill(SceneObject& parent, Color color) {
    auto pill = Surface(parent, "Pill", color, kFullyRound);
    // Surface has just turned this on. A pill only shows a value, so it must not block what is
    // under it.
    pill->isTouchTarget = false;
    // The height is fixed at 72, and the width of 0 follows the icon and the value.
    return AddGroup<HorizontalLayout>(pill, {.size = {0, kPillHeight}, .gap = 12}, {kGap, 0});
}

Scrolling ScrollList(SceneObject& parent, const Box& box) { return Scroller<VerticalLayout>(parent, box); }
Scrolling ScrollGrid(SceneObject& parent, Vec2 cellSize, const Box& box) {
    const Scrolling grid = Scroller<GridLayout>(parent, box);
    // Scroller serves both layouts and takes no cell size, so it is set afterwards. Scrolling
    // keeps the content as a plain LayoutGroup, hence the lookup of the grid by its type.
    grid.content.Part<GridLayout>()->cellSize = cellSize;
    return grid;
}

}  // namespace busline::ui
