/*
 * Builds the three steps from the menu to a drive: mode, city and weather. AddStep makes the page
 * with its dots, buttons and an empty row, AddCard fills the row, and the step's function stores
 * page, row and callbacks in MenuManager, which handles the clicks. Cards are known by their
 * position, so the order of the AddCard calls must match the callback lists and the indexes used
 * to fetch a card's picture.
 */
#include "art/menu/menu_pictures.h"
#include "game/menus/flow/card_focus_controller.h"
#include "game/menus/flow/environment_selection_ui.h"
#include "game/shell/scene_names.h"
#include "scenes/menu/menu_panels.h"

namespace busline::menus {
namespace {

using art::CardScene;

// Must equal the number of steps that AddPlayFlow adds: the dots and the choice of the last button
// depend on it.
constexpr int kStepCount = 3;
constexpr float kWordsHeight = 184;
constexpr float kBorder = 6;
/// The part of its picture that a card out of focus has room for.
constexpr Rect kNarrowCrop{{0.193f, 0}, {0.807f, 1}};

/// One step of the way to a drive.
struct Step {
    // Handles for wiring up a step while it is built. The page keeps the objects themselves; a
    // Step is dropped when its function returns.
    Sheet sheet;
    CardFocusController& cards;
    ui::Widget<Button> next;
};

void AddStepDots(SceneObject& page, int step) {
    auto dots = ui::Row(page, {.size = {0, 112}, .gap = 12}).At(ui::kBottom, {0, ui::kMargin});
    // Steps already passed stay gold and the current one is wide. On step 1 the dots are gold 16,
    // gold 64 and grey 16.
    for (int i = 0; i < kStepCount; ++i) {
        ui::Shape(dots, i <= step ? ui::kGold : Grey(1, 0.3f), {i == step ? 64 : 16, 16}, kFullyRound);
    }
}

Step AddStep(const Menu& menu, int index, const std::string& name, const char* title) {
    const Sheet sheet = AddSheet(menu, name, title);
    auto& cards = ui::Row(sheet.page, {.gap = 8}).Named("Cards").Add<CardFocusController>();
    // With one card in focus and two out of it, the row is 760 + 2 * 480 + 2 * 8 = 1736 wide.
    cards.smallWidth = 480;
    cards.largeWidth = 760;
    cards.fixedHeight = 680;
    cards.subLarge = 28;
    cards.subSmall = ui::kSmallText;
    cards.smallScale = 0.9f;
    AddStepDots(sheet.page, index);

    // Indexes start at 0, so of three steps index 2 is the last, and its button offers the drive
    // instead of the next page.
    const bool isLast = index + 1 == kStepCount;
    auto next =
        ui::Button(sheet.page, isLast ? "MENU_DRIVE" : "MENU_NEXT", isLast ? "play_arrow" : "arrow_forward", ui::Main);
    next.Size(440, 112).TextSize(ui::kTitleText).At(ui::kBottomRight, Vec2{ui::kMargin}).Keys({Key::Enter});
    return {sheet, cards, next};
}

/// `id` names the card and its title; its line of explanation is `id`_HINT.
ui::Widget<Button> AddCard(CardFocusController& row, const std::string& id, CardScene scene) {
    const SpritePtr whole = art::CardPicture(scene);
    // The crop is set on a copy, because the uncropped sprite is still needed for the card in
    // focus.
    auto middle = std::make_shared<Sprite>(*whole);
    // Border and padding take 18 on each side, which leaves the picture 724 of 760 in focus and
    // 444 of 480 out of it. 444 / 724 is about 0.61, the share of the width that the crop keeps,
    // so the picture is not squeezed.
    middle->uv = kNarrowCrop;

    // The slot carries the LayoutElement that the row measures, and the content is a separate
    // child, so that its look can change without disturbing the layout.
    auto slot = ui::Node(row.Owner(), id);
    auto content = ui::Page(slot, "Content");
    // Fills the whole card, while the face on top is inset by kBorder, so only a rim shows. The
    // larger radius keeps the rim equally thick around the corners.
    auto border = ui::Shape(content, kClear, {0, 0}, ui::kRadius + kBorder).Named("Border").Fill();
    auto& glow = border.Add<Outline>();
    glow.color = ui::kGreen.WithAlpha(0.3f);
    auto face = ui::Shape(content, ui::kCardColor, {0, 0}, ui::kRadius).Fill(kBorder);
    face->shadowSize = 16;

    auto picture = ui::Shape(face, kWhite, {0, 0}, 16).Named("Picture").Fill({12, 12, 12, kWordsHeight});
    // Title 72, hint 88 and a padding of 8 above and below make 176, which fits in the 184 kept
    // free under the picture.
    auto words = ui::Column(face, {.padding = Padding{ui::kGap, 8}, .gap = 0}).Fill().Height(kWordsHeight);
    // After Fill, which stretches the column over the face: anchors and pivot on the lower edge
    // turn it into a strip along the bottom.
    words.Transform().SetAnchors(ui::kBottomLeft, ui::kBottomRight);
    words.Transform().SetPivot(ui::kBottom);

    row.cards.push_back({.layout = slot.Add<LayoutElement>(),
                         .contentRoot = content,
                         .titleLettra = ui::Title(words, id).OneLine().Height(72),
                         .subLettra = ui::Caption(words, id + "_HINT").Height(88),
                         .borderImage = border,
                         .borderOutline = glow,
                         .cardImage = picture,
                         .smallSprite = middle,
                         .largeSprite = whole});
    return ui::Clickable(slot);
}

// Call it after the last AddCard, since it covers just the cards that are in the row by then. The
// Button it looks up is the one that AddCard put on the slot.
void ConnectCards(CardFocusController& row, MenuManager& manager, void (MenuManager::*select)(int)) {
    for (int i = 0; i < std::ssize(row.cards); ++i) {
        // bind_front copies i, so each card keeps its own index after the loop moves on.
        row.cards[i].layout->Owner().Get<Button>()->Clicked.Add(&manager, std::bind_front(select, &manager, i));
    }
}

void AddModeStep(Menu& menu) {
    MenuManager& manager = menu.manager;
    const Step step = AddStep(menu, 0, "ModePanel", "MODE_TITLE");
    step.sheet.back.OnClick(manager, &MenuManager::OnBackButtonClicked);
    step.next.OnClick(manager, &MenuManager::OnModeNext);
    AddCard(step.cards, "MODE_CAREER", CardScene::Career);
    AddCard(step.cards, PlayableMapNamed(kOffroadMap).title, CardScene::Offroad);
    AddCard(step.cards, "MODE_CITY", CardScene::FreeDrive);
    ConnectCards(step.cards, manager, &MenuManager::SelectModeIndex);
    manager.modeSelection = step.sheet.page;
    manager.modeCards = step.cards;
    // Same order as the cards above: career, off-road, city.
    manager.onModeSelected = {[&manager] { manager.OnSelectCareerMode(); },
                              [&manager] { manager.OnSelectOffroadMode(); },
                              [&manager] { manager.OnSelectCityMode(); }};
    // Index 1 is the second card added. Change it if the cards are reordered.
    menu.offroadCard = step.cards.cards[1].cardImage->Owner();
}

void AddCityStep(Menu& menu) {
    MenuManager& manager = menu.manager;
    const Step step = AddStep(menu, 1, "CityPanel", "CITY_TITLE");
    step.sheet.back.OnClick(manager, &MenuManager::OnCityBack);
    step.next.OnClick(manager, &MenuManager::OnCityNext);
    AddCard(step.cards, PlayableMapNamed(kCityMap).title, CardScene::Sirigama)
        .OnClick(manager, &MenuManager::OnCity_Map1);
    // Mind the names: kCoastMap goes with the Rozuzoru picture and handler, and kRozuzoruMap with
    // the GreaterRozuzoru ones.
    AddCard(step.cards, PlayableMapNamed(kCoastMap).title, CardScene::Rozuzoru)
        .OnClick(manager, &MenuManager::OnCity_Rozuzoru);
    AddCard(step.cards, PlayableMapNamed(kRozuzoruMap).title, CardScene::GreaterRozuzoru)
        .OnClick(manager, &MenuManager::OnCity_GreaterRozuzoru);
    manager.citySelection = step.sheet.page;
    manager.cityCards = step.cards;
    menu.rozuzoruCard = step.cards.cards[2].cardImage->Owner();
}

void AddWeatherStep(const Menu& menu) {
    MenuManager& manager = menu.manager;
    const Step step = AddStep(menu, 2, "WeatherPanel", "WEATHER_TITLE");
    step.sheet.back.OnClick(manager, &MenuManager::OnEnvironmentBack);
    step.next.OnClick(manager, &MenuManager::OnEnvironmentConfirm);
    AddCard(step.cards, "WEATHER_SUNNY", CardScene::Sunny);
    AddCard(step.cards, "WEATHER_RAINY", CardScene::Rainy);
    AddCard(step.cards, "WEATHER_NIGHT", CardScene::Night);
    ConnectCards(step.cards, manager, &MenuManager::SelectEnvironmentIndex);
    // Sits on the manager's own object, because the callbacks stored in the manager hold a
    // reference to it.
    auto& request = manager.Owner().Add<EnvironmentSelectionUI>();
    manager.envUI = request;
    manager.environmentSelection = step.sheet.page;
    manager.environmentCards = step.cards;
    manager.onEnvironmentSelected = {[&request] { request.SelectSunny(); }, [&request] { request.SelectRainy(); },
                                     [&request] { request.SelectNight(); }};
    manager.statusText = ui::Body(step.sheet.page, "")
                             .Named("Status")
                             .Bold()
                             .Tint(ui::kGold)
                             .Left()
                             .Size(760, 112)
                             .At(ui::kBottomLeft, {2 * ui::kMargin, ui::kMargin});
}

}  // namespace

// Takes a Menu that it can change, because the mode and city steps store a card's picture in it.
void AddPlayFlow(Menu& menu) {
    AddModeStep(menu);
    AddCityStep(menu);
    AddWeatherStep(menu);
}

}  // namespace busline::menus
