#pragma once

#include <functional>

#include "scenes/widgets/containers.h"
#include "scenes/widgets/labels.h"

namespace busline::ui {

/// A button's colours. One `Main` a screen; `Glass` is for controls that lie over the world.
enum Look { Normal, Main, Danger, Good, Glass };

/// An icon and a label (either may be empty), as wide as they need or as its column. It is named after the text's ID.
/// Its parts are the children "Label" and "Icon", and `Part<Label>()` is the former.
Widget<busline::Button> Button(SceneObject& parent, const Text& text, std::string icon = "", Look look = Normal);
/// Named after its icon.
Widget<busline::Button> RoundButton(SceneObject& parent, std::string icon, Look look = Normal,
                                    float diameter = kTouchSize);
/// Makes a button, with the reaction and the click sound, of a card or any other graphic.
Widget<busline::Button> Clickable(SceneObject& object);

/// One button of a `ButtonRow`.
struct Choice {
    template <class Owner, class Handler>
    Choice(Text text, Owner&& owner, Handler handler, Look look = Normal, std::string icon = "")
        : text(std::move(text)),
          look(look),
          icon(std::move(icon)),
          connect([target = PointerTo(owner), handler](Event<>& clicked) { clicked.Add(target, handler); }) {}

    Text text;
    Look look;
    std::string icon;
    std::function<void(Event<>&)> connect;
};

/// Buttons side by side that share the row's width.
Widget<HorizontalLayout> ButtonRow(SceneObject& parent, const std::vector<Choice>& choices);

/// A width of 0, here and below, takes its column's or needs `Grow`.
Widget<busline::Slider> Slider(SceneObject& parent, float width = 0);
/// A progress bar for components that show their progress through a slider. The player cannot move it.
Widget<busline::Slider> LoadingBar(SceneObject& parent, Vec2 size = {0, 24}, Color color = kGold);
/// A switch, with its label on the left when it has one.
Widget<busline::Toggle> Toggle(SceneObject& parent, const Text& text = {});
Widget<busline::TextField> TextField(SceneObject& parent, const Text& placeholder = {}, float width = 0);

/// A bar of tabs, of which one is on: the first, until another is chosen.
Widget<ToggleGroup> Tabs(SceneObject& parent);
/// `page`, when given, is active while the tab is on.
Widget<busline::Toggle> Tab(ToggleGroup& tabs, const Text& text, std::string icon = "", SceneObject* page = nullptr);

}  // namespace busline::ui
