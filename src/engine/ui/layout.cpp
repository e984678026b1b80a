/*
 * Sizes and places rectangles by their content. Each pass gathers a group's children into
 * short-lived items, gives them sizes and hands every item its slot. Wishes are asked for from
 * below, through the preferred sizes, while final sizes are set from the canvas down. Width is
 * settled before height throughout, because the height of content can depend on its width. In
 * these coordinates y grows upward, so rows and columns are filled from the top by subtracting.
 */
#include "engine/ui/layout.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace busline {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

/// One rectangle as layout sees it.
struct Item {
    // Starts from the object's own size, which enabled layout elements may override. Of the other
    // enabled components, the first that can measure itself becomes the content.
    explicit Item(RectTransform& rect) : rect(&rect), own(rect.SizeDelta()) {
        for (const auto& component : rect.Owner().Components()) {
            if (component.get() == &rect || !component->IsEnabled()) continue;
            if (const auto* element = dynamic_cast<const LayoutElement*>(component.get())) {
                Take(*element);
            } else if (!content) {
                content = dynamic_cast<const LayoutContent*>(component.get());
            }
        }
    }

    bool IsFixed(int axis) const { return own[axis] > 0; }
    // A fixed size beats the content's wish, but neither goes below the least size.
    float Width() const { return std::max(least.x, IsFixed(kX) ? own.x : content ? content->PreferredWidth() : 0); }

    float Height(float width) const {
        return std::max(least.y, IsFixed(kY) ? own.y : content ? content->PreferredHeight(width) : 0);
    }

    RectTransform* rect;
    const LayoutContent* content = nullptr;
    Vec2 own;
    Vec2 least{0};
    Vec2 flexible{0};
    bool isIgnored = false;
    Vec2 size{0};  ///< What its group gives it.

private:
    void Take(const LayoutElement& element) {
        // Negative leaves the object's own size alone. 0 replaces it and so frees the axis for the
        // content to decide.
        if (element.preferredWidth >= 0) own.x = element.preferredWidth;
        if (element.preferredHeight >= 0) own.y = element.preferredHeight;
        least = element.minSize;
        flexible = {element.flexibleWidth, element.flexibleHeight};
        isIgnored = element.ignoreLayout;
    }
};

std::vector<Item> ItemsOf(const LayoutGroup& group) {
    std::vector<Item> items;
    items.reserve(group.Owner().Children().size());
    for (const SceneObject* child : group.Owner().Children()) {
        RectTransform* rect = child->IsActiveSelf() ? child->Get<RectTransform>() : nullptr;
        // The item must be built before it is known whether its element opts out.
        if (rect && items.emplace_back(*rect).isIgnored) items.pop_back();
    }
    return items;
}

Vec2 Margins(const LayoutGroup& group) {
    return {group.padding.left + group.padding.right, group.padding.top + group.padding.bottom};
}

float Span(const std::vector<Item>& items, int axis, float spacing) {
    // Starts one gap short, as there is none after the last item: three of 50 with a spacing of 10
    // make 170.
    float span = items.empty() ? 0 : -spacing;
    for (const Item& item : items) span += item.size[axis] + spacing;
    return span;
}

/// Hands out what is left of `room` to the flexible items. When there is too little they give way first, and then
/// those that have no size of their own.
void Share(std::vector<Item>& items, int axis, float room, float spacing) {
    const auto spread = [&](const auto& weightOf) {
        // Negative when the items are too long, so the same code grows and shrinks. With 90 to
        // spare and weights of 1 and 2, the items gain 30 and 60.
        const float spare = room - Span(items, axis, spacing);
        float total = 0;
        for (const Item& item : items) total += weightOf(item);
        // Nobody can take a share, and dividing by the total would fail.
        if (total <= 0) return;
        for (Item& item : items) {
            item.size[axis] = std::max(item.least[axis], item.size[axis] + spare * weightOf(item) / total);
        }
    };
    // What an item can lose before its least size. Used as the weight, it makes free items of 120
    // and 60 with no least size, 30 too long together, lose 20 and 10.
    const auto give = [axis](const Item& item) { return item.IsFixed(axis) ? 0 : item.size[axis] - item.least[axis]; };
    // The tolerance keeps rounding errors from counting as overflow.
    const auto isTooLong = [&] { return Span(items, axis, spacing) > room + 0.01f; };

    if (!isTooLong()) return spread([axis](const Item& item) { return item.flexible[axis]; });
    spread([&](const Item& item) { return item.flexible[axis] > 0 ? give(item) : 0; });
    // Measures the span again, so only what the flexible items could not give up is taken here.
    if (isTooLong()) spread(give);
}

std::vector<Item> RowItems(const HorizontalLayout& row, std::optional<float> innerWidth) {
    std::vector<Item> items = ItemsOf(row);
    for (Item& item : items) item.size.x = item.Width();
    // An empty label leaves no gap.
    std::erase_if(items, [](const Item& item) { return item.size.x <= 0 && item.flexible.x <= 0; });
    // Follows the removal above, so that dropped items cost no spacing. Without an inner width the
    // items keep the widths they wish for.
    if (innerWidth) Share(items, kX, *innerWidth, row.spacing);
    return items;
}

std::vector<Item> ColumnItems(const VerticalLayout& column, float innerWidth) {
    std::vector<Item> items = ItemsOf(column);
    for (Item& item : items) {
        const bool fills = !item.IsFixed(kX) && (column.stretchesChildren || item.flexible.x > 0);
        // A fixed width may stick out of the column; a free one is held to the inner width.
        item.size.x = fills ? innerWidth : item.IsFixed(kX) ? item.Width() : std::min(item.Width(), innerWidth);
        item.size.y = item.Height(item.size.x);
    }
    return items;
}

/// The top left corner of a block of that size, aligned inside `inner`.
Vec2 AlignedCorner(const LayoutGroup& group, const Rect& inner, Vec2 size) {
    // Negative when the block is too large; it then sticks out on the sides that the alignment
    // leaves to it.
    const Vec2 spare = inner.Size() - size;
    return {inner.min.x + spare.x * AlignFraction(group.align),
            inner.max.y - spare.y * AlignFraction(group.verticalAlign)};
}

void Put(const Item& item, Vec2 topLeft) {
    item.rect->TakeSlot({{topLeft.x, topLeft.y - item.size.y}, {topLeft.x + item.size.x, topLeft.y}});
}

float CellSpan(int cells, float cell, float spacing) {
    // Without cells the sum would be minus one spacing, hence the lower bound of 0.
    return std::max(0.0f, static_cast<float>(cells) * (cell + spacing) - spacing);
}

// Rounds up: 7 items in 3 columns need 9 / 3 = 3 rows, and no items need none. There must be at
// least one column.
int RowsFor(size_t items, int columns) { return (static_cast<int>(items) + columns - 1) / columns; }

bool IsPlacedByGroup(const Item& item) {
    const SceneObject* parent = item.rect->Owner().Parent();
    return !item.isIgnored && parent && EnabledOn<LayoutGroup>(*parent);
}

}  // namespace

Rect LayoutGroup::InnerRect() const {
    const Rect rect = Transform().LocalRect();
    return {rect.min + Vec2{padding.left, padding.bottom}, rect.max - Vec2{padding.right, padding.top}};
}

float HorizontalLayout::PreferredWidth() const { return Span(RowItems(*this, {}), kX, spacing) + Margins(*this).x; }

float HorizontalLayout::PreferredHeight(float width) const {
    float height = 0;
    // Shares the width just as `Arrange` does, so that each height is asked for at the width the
    // item will get.
    for (const Item& item : RowItems(*this, width - Margins(*this).x))
        height = std::max(height, item.Height(item.size.x));
    return height + Margins(*this).y;
}

void HorizontalLayout::Arrange() {
    const Rect inner = InnerRect();
    std::vector<Item> items = RowItems(*this, inner.Size().x);
    float x = AlignedCorner(*this, inner, {Span(items, kX, spacing), 0}).x;
    for (Item& item : items) {
        const float wish = item.Height(item.size.x);
        const float room = std::max(inner.Size().y, item.least.y);
        // A fixed height is kept even if it sticks out, a flexible one fills the room, and others
        // take at most the room. A wish of 100 in a room of 80 gives 80.
        item.size.y = item.IsFixed(kY) ? wish : item.flexible.y > 0 ? room : std::min(wish, room);
        Put(item, {x, AlignedCorner(*this, inner, item.size).y});
        x += item.size.x + spacing;
    }
}

float VerticalLayout::PreferredWidth() const {
    float width = 0;
    for (const Item& item : ItemsOf(*this)) width = std::max(width, item.Width());
    return width + Margins(*this).x;
}

float VerticalLayout::PreferredHeight(float width) const {
    return Span(ColumnItems(*this, width - Margins(*this).x), kY, spacing) + Margins(*this).y;
}

void VerticalLayout::Arrange() {
    const Rect inner = InnerRect();
    std::vector<Item> items = ColumnItems(*this, inner.Size().x);
    // Only heights are shared out; `ColumnItems` has already settled the widths they depend on.
    Share(items, kY, inner.Size().y, spacing);
    float y = AlignedCorner(*this, inner, {0, Span(items, kY, spacing)}).y;
    for (const Item& item : items) {
        Put(item, {AlignedCorner(*this, inner, item.size).x, y});
        y -= item.size.y + spacing;
    }
}

int GridLayout::ColumnsIn(float width) const {
    if (columns > 0) return columns;
    // One spacing is added because the last column has no gap after it. Cells of 100 with a
    // spacing of 10 in 320 units give 330.01 / 110, so 3; the 0.01 guards an exact fit against
    // rounding. Even a width too small for one cell gives one column.
    return Clamp(FloorToInt((width - Margins(*this).x + spacing + 0.01f) / (cellSize.x + spacing)), 1, 1000);
}

float GridLayout::PreferredWidth() const {
    const int cells = columns > 0 ? columns : static_cast<int>(ItemsOf(*this).size());
    return CellSpan(cells, cellSize.x, spacing) + Margins(*this).x;
}

float GridLayout::PreferredHeight(float width) const {
    return CellSpan(RowsFor(ItemsOf(*this).size(), ColumnsIn(width)), cellSize.y, spacing) + Margins(*this).y;
}

void GridLayout::Arrange() {
    std::vector<Item> items = ItemsOf(*this);
    const int across = ColumnsIn(Transform().Size().x);
    // The block is aligned at its full number of columns, even when the items fill fewer.
    const Vec2 corner = AlignedCorner(
        *this, InnerRect(),
        {CellSpan(across, cellSize.x, spacing), CellSpan(RowsFor(items.size(), across), cellSize.y, spacing)});
    for (int index = 0; Item & item : items) {
        item.size = cellSize;
        // With 3 across, index 4 is column 1 of row 1, one step right and one down from the
        // corner.
        Put(item, corner + Vec2{index % across, -(index / across)} * (cellSize + spacing));
        ++index;
    }
}

void FitToContent::Arrange() {
    RectTransform& rect = Transform();
    const Item item(rect);
    // The parent's group already gives this rectangle its size, so fitting it here would compete
    // with that.
    if (IsPlacedByGroup(item)) return;
    const auto isFree = [&](int axis) {
        // Anchors that lie apart tie the size to the parent, so such an axis is not fitted.
        return !item.IsFixed(axis) && rect.AnchorMin()[axis] == rect.AnchorMax()[axis];
    };
    const float width = isFree(kX) ? item.Width() : -1;
    // The height is asked for at the new width if that is fitted too, otherwise at the present
    // one.
    rect.ImposeSize({width, isFree(kY) ? item.Height(isFree(kX) ? width : rect.Size().x) : -1});
}

void RebuildLayout(SceneObject& object) {
    if (const RectTransform* rect = object.Get<RectTransform>()) rect->Settle();
    // A group must have its own size before it shares it out.
    if (auto* fitter = EnabledOn<FitToContent>(object)) fitter->Arrange();
    if (auto* group = EnabledOn<LayoutGroup>(object)) group->Arrange();
    // Children come last, since the group above has only now given them their slots.
    for (SceneObject* child : object.Children()) {
        if (IsShownWithParent(*child)) RebuildLayout(*child);
    }
}

void RebuildAllLayouts() {
    for (Canvas* canvas : Canvas::Shown()) {
        // The canvas comes first, as the sizes below it follow from its own.
        canvas->FitToScreen();
        RebuildLayout(canvas->Owner());
    }
}

}  // namespace busline
