/*
 * Builds two workshop exhibits, one of menu widgets and one of bus fittings, and wires them to
 * buttons on the stand. InterfaceExhibits hands out a table that pairs each title, icon and hint
 * with its builder. A builder adds components to objects of the stand's scene or canvas, then
 * fills their fields with the buttons, borders, panels and parts it has just made. The click
 * handlers keep references to those components rather than to locals, so they still work after the
 * builder has returned.
 */
#include "game/bus/simple/simple_menus.h"
#include "game/garage/fittings/bus_attachable_object.h"
#include "game/garage/fittings/spoiler_manager.h"
#include "game/garage/screens/garage_ui.h"
#include "game/menus/flow/back_and_quit.h"
#include "game/menus/widgets/auto_resize.h"
#include "game/menus/widgets/mode_selector.h"
#include "game/menus/widgets/press_effects.h"
#include "scenes/garage/bus_outfit.h"
#include "scenes/vehicles/bus_model.h"
#include "scenes/workshop/exhibits/exhibits.h"

namespace busline::workshop {
namespace {

// Fills two parallel lists: the button and the border at one index belong to the same label. With
// {"City", "Off-road"}, index 1 of both lists is "Off-road". The lists are appended to and not
// cleared, so pass empty ones, or the labels no longer start at index 0.
void AddChoices(SceneObject& parent, const std::vector<std::string>& labels, std::vector<Ref<Button>>& buttons,
                std::vector<Ref<SceneObject>>& borders) {
    auto row = ui::Row(parent, {.gap = 16});
    for (const std::string& label : labels) {
        auto button = ui::Button(row, ui::Literal(label)).Grow();
        // The shape has a clear fill and starts hidden. Once it is shown, only its green outline
        // lies over the button, and the label stays readable.
        auto border = ui::Shape(button, kClear, {0, 0}, ui::kRadius).Named(label + " border").Fill().Hidden();
        border->borderWidth = 4;
        border->borderColor = ui::kGreen;
        buttons.emplace_back(*button);
        borders.emplace_back(border.Object());
    }
}

void AddResizers(const Stand& stand, SceneObject& sheet) {
    auto text = ui::Caption(ui::Node(sheet, "Text box").Height(80), ui::Literal("This box is as tall as its text."));
    text.Size(600, 10).Add<AutoResizeTextBox>();

    // The panel hangs from the canvas, not from the sheet, so the sheet's column does not lay it
    // out.
    auto panel = ui::Shape(stand.canvas, ui::kPanelColor, {0, 0}, ui::kRadius).At(ui::kBottomRight, Vec2{ui::kMargin});
    auto& resizer = panel.Add<PanelResizer>();
    resizer.widthPercentage = resizer.heightPercentage = 0.3f;
    auto picture = ui::Picture(panel, "logo", {280, 160});
    picture.Add<AutoResizeBackground>().backgroundImage = picture;
}

void BuildWidgets(const Stand& stand) {
    stand.ShowParkedBus();
    auto sheet = stand.Sheet({880, 0});
    auto& selector = sheet.Add<ModeSelector>();
    AddChoices(sheet, {"City", "Off-road"}, selector.modeButtons, selector.modeBorders);
    AddChoices(sheet, {"Day", "Night", "Rainy", "Dynamic"}, selector.environmentButtons, selector.environmentBorders);
    AddResizers(stand, sheet);
    stand.ActionButton("Toggle").Add<UIButtonToggleVisual>();

    // The dialog comes back hidden. The component that leads back sits on the dialog itself and
    // must know both panels before either button is used.
    const auto [dialog, panel] = stand.Dialog("Second panel");
    auto& back = dialog->Add<backButtonFunction>();
    back.currentPanel = dialog;
    back.previousPanel = sheet;
    ui::ButtonRow(*panel, {{ui::Literal("Back"), back, &backButtonFunction::OnBackButtonPressed, ui::Main}});
    // The forward step is done here by hand: it hides the sheet and shows the dialog. Both panels
    // are read from the component at the click, so this button and "Back" work on the same pair.
    stand.Action("Next panel", back, [&back] {
        SetActive(back.previousPanel, false);
        SetActive(back.currentPanel, true);
    });
}

void AddPaintOptions(SceneObject& group, const BusModel& bus) {
    auto& painter = bus.body->Add<Ostrel_VehicleUpgrade_Paint>();
    painter.paintMaterial = bus.skin->SharedMaterial();
    ui::ButtonRow(group, {{ui::Literal("Blue"), painter, [&painter] { painter.UpdatePaint(ui::kBlue); }},
                          {ui::Literal("Plain"), painter, [&painter] { painter.UpdatePaint(kWhite); }}});
}

void AddAccessoryOptions(SceneObject& group, const BusModel& bus) {
    auto& bumpers = bus.body->Add<BusAttachableObject>();
    bumpers.saveKey = "WorkshopBumpers";
    // Both buttons act on the object that holds the first stock part. The list must not be empty,
    // as front() is undefined on an empty one.
    bumpers.attachableObject = bus.stockParts.front()->Owner();
    ui::ButtonRow(group, {{ui::Literal("Bumpers on"), bumpers, &BusAttachableObject::EnableObject},
                          {ui::Literal("Bumpers off"), bumpers, &BusAttachableObject::DisableObject}});
}

void BuildFittings(const Stand& stand) {
    stand.Overlook({-8, 2.8f, 13}, {0, 2.4f, 1});
    SceneObject& root = stand.scene.Create("Fitted Bus");
    const BusModel bus = BuildBusModel(root, art::BusKind::Route);
    AddOutfit(bus, art::BusKind::Route);
    // The search comes after the outfit is added, so that it also covers the managers present by
    // then. Each one gets a sync on its own object, with the same save key as the manager, so that
    // the two cannot refer to different saved entries.
    for (auto* parts : root.GetAllInChildren<Ostrel_VehicleUpgrade_SpoilerManager>()) {
        auto& sync = parts->Owner().Add<Ostrel_SpoilerSkinSync>();
        sync.spoilerManager = parts;
        sync.paintManagerSaveKey = parts->paintManagerSaveKey;
    }

    auto& options = stand.canvas.Add<GarageUIController>();
    // Both groups must exist before the two calls below, which dereference them as parents of
    // their button rows. They start hidden in the placard until a category is chosen.
    options.paintGroup = ui::Column(stand.placard).Hidden();
    options.accessoriesGroup = ui::Column(stand.placard).Hidden();
    AddPaintOptions(*options.paintGroup, bus);
    AddAccessoryOptions(*options.accessoriesGroup, bus);
    // One string serves as the button's label and as the argument of ShowCategory. The pointer is
    // captured by value, because the loop variable ends with its pass, while the literal it points
    // to lasts as long as the program.
    for (const char* category : {"Paint", "Accessories"}) {
        stand.Action(category, options, [&options, category] { options.ShowCategory(category); });
    }
}

constexpr Exhibit kExhibits[]{
    {"Menu widgets", "widgets", "Selectors, a toggle, a back button and things that size themselves.", BuildWidgets},
    {"Bus fittings", "format_paint", "Plain colours, and a part that stays as it was saved.", BuildFittings},
};

}  // namespace

// The table has static storage, so the span and references to its entries stay valid after a
// change of scene.
std::span<const Exhibit> InterfaceExhibits() { return kExhibits; }

}  // namespace busline::workshop
