#pragma once

#include "engine/text/text_style.h"
#include "engine/ui/rect_transform.h"

// On each axis a child of a group wishes for its `LayoutElement`'s size, else its own `SizeDelta` when that is above
// 0, else the size of its content: a label's text or a group's children.
namespace busline {

/// A second base for a component that knows how much room it needs.
class LayoutContent {
public:
    virtual ~LayoutContent() = default;

    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float width) const = 0;
};

class LayoutElement : public Component {
public:
    float preferredWidth = -1;  ///< Negative: no wish.
    float preferredHeight = -1;
    float flexibleWidth = 0;  ///< Its share of the room that is left over.
    float flexibleHeight = 0;
    Vec2 minSize{0};
    bool ignoreLayout = false;  ///< Its anchors hold it, as if there were no group.
};

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    constexpr Padding() = default;
    constexpr Padding(float all) : Padding(all, all) {}
    constexpr Padding(float sides, float ends) : Padding(sides, sides, ends, ends) {}
    constexpr Padding(float left, float right, float top, float bottom)
        : left(left), right(right), top(top), bottom(bottom) {}
};

/// Places and sizes its object's active children, every frame after the game's work.
class LayoutGroup : public UiComponent, public LayoutContent {
public:
    Padding padding;
    float spacing = 0;
    Align align = Align::Center;
    Align verticalAlign = Align::Center;

    virtual void Arrange() = 0;

protected:
    Rect InnerRect() const;
};

/// A row. When it is too narrow, the children that have no width of their own give way.
class HorizontalLayout : public LayoutGroup {
public:
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange() override;
};

/// A column. Children that have no width of their own take the column's.
class VerticalLayout : public LayoutGroup {
public:
    bool stretchesChildren = true;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange() override;
};

/// Equal cells, row by row from the top.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    int columns = 0;  ///< 0: as many as fit.

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange() override;

private:
    int ColumnsIn(float width) const;
};

/// Outside a group, gives a side that is neither set nor stretched the size of the object's content.
class FitToContent : public UiComponent {
public:
    void Arrange();
};

/// Lays out everything on and under the object now, for code that goes on to read positions.
void RebuildLayout(SceneObject& object);
/// The same for every canvas.
void RebuildAllLayouts();

}  // namespace busline
