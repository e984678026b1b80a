/*
 * Builds the controls a player touches, such as buttons, sliders, switches, text fields and tabs,
 * out of rows, shapes and labels. Captioned lays out icon and label, AddFace paints the background
 * for a Look, and AddControl adds the component with its click sound. The visible parts are made
 * first and then handed to the control, which shows, hides or moves them. An object should have
 * its graphic before Clickable is called, or it gets a clear one.
 */
#include "scenes/widgets/controls.h"

#include "art/sounds/sounds.h"

namespace busline::ui {
namespace {

constexpr float kControlRadius = 20;
constexpr float kButtonIconSize = 40;
constexpr float kKnobSize = 44;
constexpr Vec2 kSwitchSize{104, 56};

// The ink is for the icon and label on the face, and the rim is the border.
struct Palette {
    Color face;
    Color ink;
    Color bottomTint;
    Color rim;
};

Palette PaletteOf(Look look) {
    switch (look) {
        case Main: return {Hex(0xFAD654), kNavy, {0.97f, 0.86f, 0.62f}, Grey(1, 0.3f)};
        case Danger: return {kRed, kWhite, {0.84f, 0.74f, 0.8f}, Grey(1, 0.16f)};
        case Good: return {kGreen.Shaded(0.94f), kWhite, {0.7f, 0.78f, 0.84f}, Grey(1, 0.2f)};
        case Glass: return {kNavy.WithAlpha(0.72f), kWhite, kWhite, Grey(1, 0.24f)};
        // Normal leaves the switch for the return below, which also catches a value that is not
        // listed.
        case Normal: break;
    }
    return {kControlColor, kWhite, Grey(0.8f), kHairline};
}

void AddFace(SceneObject& object, Look look, float radius) {
    const Palette palette = PaletteOf(look);
    auto& face = object.Add<Image>();
    face.color = palette.face;
    face.bottomTint = palette.bottomTint;
    face.cornerRadius = radius;
    face.borderWidth = kHairlineWidth;
    face.borderColor = palette.rim;
    // The Glass face lets 28 % of what is behind it through, so a shadow would show under it.
    face.shadowSize = look == Glass ? 0 : 10;
}

/// Takes touches over the whole rectangle and draws nothing.
void AddTouchArea(SceneObject& object) { object.Add<Image>().color = kClear; }

// Buttons, toggles and tabs come through here and click. Sliders and text fields add their
// component directly and get no click sound.
template <class T>
T& AddControl(SceneObject& object) {
    T& control = object.Add<T>();
    control.sound = art::sounds::Click();
    return control;
}

// Names an object by the text's id, else its literal, else the fallback. A button with no text and
// the icon "gear" is called "gear", and one without an icon "Button".
std::string NameFor(const Text& text, const std::string& otherwise) {
    return !text.id.empty() ? text.id : !text.literal.empty() ? text.literal : otherwise;
}

/// An icon and a label, centred in a row.
Widget<HorizontalLayout> Captioned(SceneObject& parent, const Text& text, const std::string& icon, Color ink) {
    auto row = Row(parent, {.size = {0, kTouchSize}, .padding = Padding{kGap + 4, 0}, .gap = 12});
    // The row's width follows its content, so a caption of one letter would make a target too
    // narrow for a finger without this minimum.
    row.Add<LayoutElement>().minSize = {kTouchSize, 0};
    if (!icon.empty()) Icon(row, icon, kButtonIconSize, ink);
    Body(row, text).Named("Label").Bold().OneLine().Tint(ink);
    return row.Named(NameFor(text, icon.empty() ? "Button" : icon));
}

Widget<Image> Knob(SceneObject& parent, Color color) {
    auto knob = Shape(parent, color, Vec2{kKnobSize}, kFullyRound).Named("Knob");
    knob->shadowSize = 8;
    return knob;
}

Widget<Image> Well(SceneObject& parent, Vec2 size, float radius) {
    auto well = Shape(parent, kWellColor, size, radius);
    well->borderWidth = kHairlineWidth;
    well->borderColor = kHairline;
    return well;
}

}  // namespace

Widget<busline::Button> Button(SceneObject& parent, const Text& text, std::string icon, Look look) {
    auto row = Captioned(parent, text, icon, PaletteOf(look).ink);
    AddFace(row, look, kControlRadius);
    return Clickable(row);
}

Widget<busline::Button> RoundButton(SceneObject& parent, std::string icon, Look look, float diameter) {
    // The icon's name is copied here because it is moved away two lines on.
    auto node = Node(parent, icon).Size(diameter, diameter);
    AddFace(node, look, kFullyRound);
    // The icon takes 55 % of the diameter, rounded to a whole size: 96 gives 52.8, so 53.
    Icon(node, std::move(icon), std::round(diameter * 0.55f), PaletteOf(look).ink);
    return Clickable(node);
}

Widget<busline::Button> Clickable(SceneObject& object) {
    // A button with a face already has its graphic. A bare object gets a clear one, since the next
    // line needs something to mark as the touch target.
    if (!object.Get<Graphic>()) AddTouchArea(object);
    object.Get<Graphic>()->isTouchTarget = true;
    auto& button = AddControl<busline::Button>(object);
    // What fills its parent would bare the edges if it shrank.
    if (button.Transform().AnchorMin() != button.Transform().AnchorMax()) button.pressScale = 1;
    return button;
}

Widget<HorizontalLayout> ButtonRow(SceneObject& parent, const std::vector<Choice>& choices) {
    auto row = Row(parent, {.size = {0, kTouchSize}}).Named("Buttons");
    // Each new button's Clicked event is passed to the choice's connect, which is called unchecked
    // and so must be set. Growing makes the buttons share the row's width.
    for (const Choice& choice : choices)
        choice.connect(Button(row, choice.text, choice.icon, choice.look).Grow()->Clicked);
    return row;
}

Widget<busline::Slider> Slider(SceneObject& parent, float width) {
    auto node = Node(parent, "Slider").Size(width, kTouchSize);
    // The touch area has the full touch height, while the bar inside is 16 thick, so a finger need
    // not hit the bar itself.
    AddTouchArea(node);
    const Progress bar = ProgressBar(node);
    // The track is inset by half a knob, 22 on either side, so the knob stays within the slider at
    // both ends. A slider 300 wide has a track of 256.
    bar.track.Named("Track").Fill({kKnobSize / 2, 0});
    // Fill stretches the track both ways. Anchoring it from left to right keeps the stretch in
    // width alone, so that the height set next is its thickness.
    bar.track.Transform().SetAnchors(kLeft, kRight);
    bar.track.Height(16);

    auto& slider = node.Add<busline::Slider>();
    slider.track = bar.track.Transform();
    slider.fill = bar.fill;
    slider.handle = Knob(bar.track, kWhite).Transform();
    // Done after the fill and handle are set, so that both start out matching the value.
    slider.SetValue(0);
    return slider;
}

// Uses a Slider as a plain gauge, with a fill but no track or handle set. It cannot be dragged,
// and the locked alpha of 1 keeps it from looking faded for that.
Widget<busline::Slider> LoadingBar(SceneObject& parent, Vec2 size, Color color) {
    const Progress progress = ProgressBar(parent, size, color);
    progress.fill->fillAmount = 0;
    auto& bar = progress.track.Add<busline::Slider>();
    bar.fill = progress.fill;
    bar.interactable = false;
    bar.lockedAlpha = 1;
    return bar;
}

Widget<busline::Toggle> Toggle(SceneObject& parent, const Text& text) {
    auto row = Row(parent, {.size = {0, kTouchSize}}).Named(NameFor(text, "Toggle"));
    AddTouchArea(row);
    if (!text.IsEmpty()) Body(row, text).Named("Label").Left().Grow();

    // A knob of 44 in a switch 56 high leaves (56 - 44) / 2 = 6 above and below, and the same gap
    // is kept at the end.
    const Vec2 knobInset{(kSwitchSize.y - kKnobSize) / 2, 0};
    auto track = Node(row, "Switch").Size(kSwitchSize.x, kSwitchSize.y);
    // The two states are complete pictures lying on each other, and the toggle shows one or the
    // other.
    auto off = Well(track, kSwitchSize, kFullyRound).Named("Off");
    Knob(off, kMuted).At(kLeft, knobInset);
    auto on = Shape(track, kGreen, kSwitchSize, kFullyRound).Named("On").Hidden();
    Knob(on, kWhite).At(kRight, knobInset);

    auto& toggle = AddControl<busline::Toggle>(row);
    toggle.pressScale = 1;
    toggle.shownWhenOn = on;
    toggle.shownWhenOff = off;
    return toggle;
}

Widget<busline::TextField> TextField(SceneObject& parent, const Text& placeholder, float width) {
    auto well = Well(parent, {width, kTouchSize}, kControlRadius).Named("TextField");
    well->isTouchTarget = true;
    // The masked window is narrower than the well, so long text is cut off short of the border.
    auto window = Node(well, "Window").Fill({kGap, 0});
    window.Add<Mask>();

    auto& field = well.Add<busline::TextField>();
    auto label = Body(window, "").Named("Text").Left().Fill();
    field.label = label;
    field.placeholder =
        Body(window, placeholder).Named("Placeholder").Left().OneLine().Tint(kMuted.WithAlpha(0.6f)).Fill();
    // As a child of the label, the caret moves along when the label is shifted.
    field.caret = Shape(label, kGold, {3, 44}).Named("Caret").At(kLeft).Hidden().Transform();
    // The handlers copy the widget, because the local one is gone by the time the field gains or
    // loses focus.
    field.Focused.Add(&field, [well] { well->borderColor = kGold; });
    field.EditEnded.Add(&field, [well] { well->borderColor = kHairline; });
    return field;
}

Widget<ToggleGroup> Tabs(SceneObject& parent) {
    auto bar = Row(parent, {.size = {0, kTouchSize}, .gap = 0}).Named("Tabs");
    auto& well = bar.Add<Image>();
    well.color = kWellColor;
    well.cornerRadius = kControlRadius;
    return bar.Add<ToggleGroup>();
}

Widget<busline::Toggle> Tab(ToggleGroup& tabs, const Text& text, std::string icon, SceneObject* page) {
    // Must be read before the row is added, for after that the group has a child and no tab would
    // count as the first.
    const bool isFirst = tabs.Owner().Children().empty();
    auto row = Captioned(tabs.Owner(), text, icon, kWhite).Grow();
    AddTouchArea(row);
    auto highlight = Node(row, "Selected").Fill(6).Hidden();
    AddFace(highlight, Normal, kControlRadius - 4);
    Shape(highlight, kGreen, {56, 6}, kFullyRound).At(kBottom, {0, 4});
    // The highlight is made after the icon and label, so it is moved to the front of the children
    // to be drawn behind them.
    highlight.Object().SetSiblingIndex(0);

    auto& tab = AddControl<busline::Toggle>(row);
    tab.group = tabs;
    tab.shownWhenOn = highlight;
    tab.page = page;
    // Each page starts hidden. SetOn comes once the group, highlight and page are set, and turns
    // on the first tab alone.
    SetActive(page, false);
    tab.SetOn(isFirst);
    return tab;
}

}  // namespace busline::ui
