#pragma once

#include <concepts>

#include "engine/ui/ui.h"
#include "scenes/widgets/theme.h"

namespace busline::ui {

// Points of a parent to stand at.
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};

/// The work behind `Widget`'s methods of the same names.
void PlaceAt(SceneObject& object, Vec2 anchor, Vec2 inset);
void FillParent(SceneObject& object, Padding margin);
/// The first label that is not an icon, or else the first icon.
Label* MainLabel(SceneObject& object);

/// The owner of a handler may be given as a reference, a pointer or a `Ref`.
template <class Owner>
auto* PointerTo(Owner& owner) {
    if constexpr (std::derived_from<std::remove_const_t<Owner>, Tracked>) {
        return &owner;
    } else if constexpr (std::is_pointer_v<Owner>) {
        return owner;
    } else {
        return &*owner;
    }
}

/// What every widget function gives back: a light handle for the length of a builder. `->` reaches the widget's main
/// component, and the handle converts to that component or its object, as a reference, a pointer or a `Ref`.
///
///     hud.coinsText = ui::Value(bar, "0").Named("Coins").At(ui::kTopRight, {40, 40});
///
/// A widget begins at its parent's centre, or in line if the parent is a row, column, panel or card.
template <class T>
class Widget {
public:
    Widget(T& component) : component(&component) {}

    T* operator->() const { return component; }
    T& operator*() const { return *component; }
    SceneObject& Object() const { return component->Owner(); }
    RectTransform& Transform() const { return RectOf(Object()); }

    operator SceneObject&() const { return Object(); }
    operator SceneObject*() const { return &Object(); }
    operator Ref<SceneObject>() const { return Object(); }
    operator T&() const { return *component; }
    operator T*() const { return component; }

    template <class Base>
        requires std::derived_from<T, Base>
    operator Ref<Base>() const {
        return Ref<Base>(component);
    }

    template <class C>
    C& Add() const {
        return Object().template Add<C>();
    }

    /// The first component of that type on or under it: a button's `Label`, a panel's `Image`.
    template <class C>
    C* Part() const {
        if constexpr (std::same_as<C, Label>) return MainLabel(Object());
        return Object().template GetInChildren<C>(Inactive::Include);
    }

    Widget Named(std::string name) const { return Object().SetName(std::move(name)), *this; }
    Widget Tagged(std::string tag) const { return Object().SetTag(std::move(tag)), *this; }
    Widget Hidden() const { return Object().SetActive(false), *this; }

    /// A side of 0 is left to the content, or to the column that it stands in.
    Widget Size(float width, float height) const { return Transform().SetSizeDelta({width, height}), *this; }
    Widget Width(float width) const { return Size(width, Transform().SizeDelta().y); }
    Widget Height(float height) const { return Size(Transform().SizeDelta().x, height); }
    /// Pins its own corner or edge to the same one of its parent, out of any row or column. `inset` counts inward
    /// from an edge, and right or up from a centre.
    Widget At(Vec2 anchor, Vec2 inset = {0, 0}) const { return PlaceAt(Object(), anchor, inset), *this; }
    /// Stretches over its parent, out of any row or column.
    Widget Fill(Padding margin = {}) const { return FillParent(Object(), margin), *this; }

    /// Takes a share of the room that its row or column has left.
    Widget Grow(float share = 1) const {
        auto& element = Object().template GetOrAdd<LayoutElement>();
        element.flexibleWidth = element.flexibleHeight = share;
        return *this;
    }

    /// The colour of its own label, icon or background.
    Widget Tint(Color color) const { return Part<Graphic>()->color = color, *this; }
    Widget TextSize(float size) const { return Part<Label>()->style.size = size, *this; }
    Widget Bold() const { return Part<Label>()->style.weight = Weight::Bold, *this; }
    /// For text that a player or a server wrote: tags are shown, not obeyed.
    Widget Plain() const { return Part<Label>()->style.isRich = false, *this; }
    /// Shrinks to stay on one line.
    Widget OneLine() const { return Part<Label>()->style.wraps = false, *this; }

    /// A dark rim, for text that stands over the world.
    Widget Outlined(float width = 3) const {
        Part<Label>()->style.outlineWidth = width;
        Part<Label>()->style.outlineColor = kNavy;
        return *this;
    }

    /// A label's text, or a group's children, from side to side.
    Widget Aligned(Align align) const {
        if constexpr (std::same_as<T, Label>) {
            component->style.align = align;
        } else {
            Part<LayoutGroup>()->align = align;
        }
        return *this;
    }

    Widget Left() const { return Aligned(Align::Start); }
    Widget Right() const { return Aligned(Align::End); }

    /// The keys that press it.
    Widget Keys(std::vector<Key> keys) const { return Add<KeyBinding>().keys = std::move(keys), *this; }

    /// For a button: `.OnClick(menu, &MenuManager::OpenGarage)`, or a lambda that ends with `owner`.
    template <class Owner, class Handler>
    Widget OnClick(Owner&& owner, Handler handler) const {
        component->Clicked.Add(PointerTo(owner), std::move(handler));
        return *this;
    }

private:
    T* component;
};

}  // namespace busline::ui
