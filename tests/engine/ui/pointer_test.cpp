/*
 * Sends raw touches, keys and typed text to an interface, or lets a scripted player do so, and
 * checks what the controls make of them. Input is queued first and takes effect when the game
 * steps, so every push needs a step before its result can be read. One group follows a single
 * button through presses, releases and clicks, including ways to lose it halfway. The other covers
 * lists, sliders, tabs and text fields, where two controls may claim the same input.
 */
#include "ui_fixture.h"

namespace busline {
namespace {

using Controls = UiFixture;

/// A button that writes down what it hears: 'v' down, '^' up, '!' click.
class Pointers : public UiFixture {
protected:
    Pointers() {
        auto& events = pedal.Add<PointerEvents>();
        events.Pressed.Add(&events, [this] { heard += 'v'; });
        events.Released.Add(&events, [this] { heard += '^'; });
        pedal.OnClick(events, [this] { heard += '!'; });
    }

    // Handing back what was heard also empties it, so each expectation sees just the sounds since
    // the last one.
    std::string After(input::Report report) {
        Input::Push(std::move(report));
        game.Step();
        return std::exchange(heard, {});
    }

    std::string heard;
    ui::Widget<RectTransform> page = ui::Page(canvas, "Page");
    // With no place given the button sits in the middle of the page, which is where the touch
    // point lies.
    ui::Widget<Button> pedal = ui::RoundButton(page, "speed").Keys({Key::W, Key::Up});
    const Vec2 onPedal{960, 540};
};

TEST_F(Pointers, AClickNeedsTheReleaseOnTheSameControl) {
    EXPECT_EQ(After(input::PointerDown{onPedal}), "v");
    // Ten pixels off is still on the button, so the click counts, and it comes after the release.
    EXPECT_EQ(After(input::PointerUp{onPedal + 10.0f}), "^!");
    EXPECT_EQ(After(input::PointerDown{onPedal}), "v");
    EXPECT_TRUE(pedal->IsHovered());
    EXPECT_EQ(After(input::PointerUp{{5, 5}}), "^");
    EXPECT_FALSE(pedal->IsHovered());
}

TEST_F(Pointers, FingersAreIndependent) {
    bool honked = false;
    ui::RoundButton(page, "campaign").At(ui::kTopLeft).OnClick(*canvas, [&] { honked = true; });
    player.Hold("speed");
    player.Click("campaign");
    EXPECT_TRUE(honked);
    // The other finger's click must not release the held button, so there is no '^'.
    EXPECT_EQ(heard, "v");
}

TEST_F(Pointers, AKeyIsLetGoAndIgnoredWhileItsControlIsOutOfReach) {
    auto& group = page.Add<CanvasGroup>();
    // Its canvas is ordered above the first one, so showing it covers the button.
    auto modal = ui::Modal(ui::Canvas(Scenes::Active(), "Above", 1), "Modal").Hidden();
    auto field = ui::TextField(canvas, {}, 200).At(ui::kTop);
    // Each entry puts the button out of reach in a different way and undoes it again. The trace
    // below prints the index of the one that failed.
    const std::function<void(bool)> locks[] = {
        [&](bool lock) { group.interactable = !lock; },
        [&](bool lock) { group.blocksRaycasts = !lock; },
        [&](bool lock) { pedal->interactable = !lock; },
        [&](bool lock) { pedal.Part<Image>()->isTouchTarget = !lock; },
        [&](bool lock) { SetActive(page.Object().Children().front(), !lock); },
        [&](bool lock) { canvas->SetEnabled(!lock); },
        [&](bool lock) { modal.Object().SetActive(lock); },
        [&](bool lock) { lock ? field->Focus() : field->Unfocus(); },
    };
    for (const auto& setLocked : locks) {
        SCOPED_TRACE(&setLocked - locks);
        EXPECT_EQ(After(input::KeyDown{Key::W}), "v");
        setLocked(true);
        // The '^' comes from losing W to the lock; the second key, pressed under the lock, adds no
        // 'v'.
        EXPECT_EQ(After(input::KeyDown{Key::Up}), "^");
        EXPECT_EQ(After(input::KeyUp{Key::W}), "");
        setLocked(false);
        // The second key is still down when the lock goes, so this step presses the button anew.
        // Its 'v' stays in the string until the release adds "^!".
        game.Step();
        EXPECT_EQ(After(input::KeyUp{Key::Up}), "v^!");
    }
}

TEST_F(Pointers, AHeldControlThatIsHiddenIsReleasedAndOneThatIsDestroyedIsForgotten) {
    After(input::PointerDown{onPedal});
    page.Hidden();
    // Being hidden released the button, and lifting the finger afterwards makes no click.
    EXPECT_EQ(After(input::PointerUp{onPedal}), "^");

    page.Object().SetActive(true);
    After(input::KeyDown{Key::W});
    // Both a key and a finger hold the button when it is destroyed, so neither may report to it
    // later.
    After(input::PointerDown{onPedal});
    Destroy(&page.Object());
    game.Step();
    EXPECT_EQ(After(input::PointerUp{onPedal}) + After(input::KeyUp{Key::W}), "");
}

TEST_F(Pointers, ARoundMaskHidesCornersFromTouches) {
    page.Add<Mask>().cornerRadius = kFullyRound;
    ui::Modal(page, "Cover");
    // Halfway up the left edge the rounded end reaches the side of the screen, while near the
    // corner it has curved away.
    EXPECT_TRUE(IsOverUi({5, 540}));
    EXPECT_FALSE(IsOverUi({5, 5}));
}

TEST_F(Controls, AListScrollsUnderItsButtonsWhichStillClick) {
    const auto list = ui::ScrollList(canvas, {.size = {400, 400}});
    std::vector<int> clicked;
    for (int i = 0; i < 30; ++i) {
        ui::Button(list.content, ui::Literal(std::to_string(i))).OnClick(*canvas, [&, i] { clicked.push_back(i); });
    }
    // A twentieth of the label's height is too little to be a drag, so the button still clicks.
    // The next one moves five heights, scrolls the list and clicks nothing.
    player.Drag("1", {0.5f, 0.5f}, {0.5f, 0.55f});
    player.Drag("2", {0.5f, 0.5f}, {0.5f, 5.5f});  // Five heights of its label.
    const float atRelease = list.view->Offset().y;
    EXPECT_NEAR(atRelease, 200, 20);
    game.Run(3);
    EXPECT_GT(list.view->Offset().y, atRelease + 100) << "it glides on";

    EXPECT_FALSE(CanClick("29"));
    // The button is out of reach until the player scrolls to it.
    player.Click("29");
    EXPECT_THAT(clicked, testing::ElementsAre(1, 29));
    list.view->SetOffset({0, 1e6f});
    EXPECT_EQ(list.view->Offset(), list.view->MaxOffset());
    list.view->Reveal(RectOf(*FindVisible("0")));
    EXPECT_TRUE(CanClick("0"));
}

TEST_F(Controls, ASliderInAListKeepsItsDrag) {
    const auto list = ui::ScrollList(canvas, {.size = {400, 200}});
    auto slider = ui::Slider(list.content);
    ui::Node(list.content, "Rest").Height(1000);
    // The finger moves much further up or down than along the track, yet the slider keeps it and
    // the list stays put.
    player.Drag("Track", {0.1f, 0.5f}, {0.75f, 6});
    EXPECT_NEAR(slider->Value(), 0.75f, 0.01f);
    EXPECT_EQ(list.view->Offset().y, 0);
}

TEST_F(Controls, ExactlyOneTabIsOpen) {
    auto tabs = ui::Tabs(canvas);
    auto first = ui::Page(canvas, "First");
    auto second = ui::Page(canvas, "Second");
    ui::Tab(tabs, ui::Literal("Skins"), "", first);
    ui::Tab(tabs, ui::Literal("Parts"), "", second);
    EXPECT_TRUE(FindVisible("First") && !FindVisible("Second"));
    player.Click("Parts");
    // A second click on the open tab must not close it.
    player.Click("Parts");
    EXPECT_TRUE(!FindVisible("First") && FindVisible("Second"));
}

TEST_F(Controls, TheKeyThatEndsTypingPressesNoButton) {
    auto field = ui::TextField(canvas, {}, 400).At(ui::kTop);
    int clicks = 0;
    ui::RoundButton(canvas, "check").Keys({Key::Enter, Key::Escape}).OnClick(*field, [&] { ++clicks; });
    for (const Key key : {Key::Enter, Key::Escape}) {
        field->Focus();
        Input::Push(input::KeyDown{key});
        // The key goes down while the field has the focus and up after it has lost it. Neither
        // half may reach the button that shares the key.
        game.Run(0.1f);
        Input::Push(input::KeyUp{key});
        game.Run(0.1f);
        EXPECT_FALSE(field->IsFocused());
    }
    EXPECT_EQ(clicks, 0);
    player.PressKey(Key::Enter);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AFieldEditsWholeLettersWithinItsFilterAndLimit) {
    auto field = ui::TextField(canvas, {}, 400);
    field->characterLimit = 8;
    field->accepts = [](char32_t typed) { return typed != ' '; };
    std::vector<std::string> ended;
    field->EditEnded.Add(&*field, [&](const std::string& text) { ended.push_back(text); });

    // Without the space, five characters go in. Left steps over the last letter, which is two of
    // them, and the limit of 8 then leaves room for three of the next six: "<b>".
    player.Type("TextField", "නි මල්");
    player.PressKey(Key::Left);
    Input::Push(input::Text{"<b>xyz"});
    game.Step();
    // Clicking elsewhere ends the edit, so the text pushed next must not get in.
    player.ClickAt({5, 5});
    Input::Push(input::Text{"ignored"});
    game.Step();
    EXPECT_THAT(ended, testing::ElementsAre("නිම<b>ල්"));
    EXPECT_TRUE(IsShown("නිම<b>ල්"));
}

}  // namespace
}  // namespace busline
