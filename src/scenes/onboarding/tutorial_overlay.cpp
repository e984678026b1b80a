/*
 * Builds the tutorial's screens and ties them to the driving HUD. AddTutorial first prepares the
 * HUD's controls, then makes a hidden overlay with the start panel, the celebration, the pointing
 * hands, the words of praise and the card with the lesson. The BusTutorialManager is the shared
 * state: every builder writes the pieces it makes into its fields, and some later builders read
 * what earlier ones put there.
 */
#include "art/bus/pictures.h"
#include "art/sounds/sounds.h"
#include "game/menus/tutorial/bus_tutorial_manager.h"
#include "game/menus/tutorial/tutorial_hooks.h"
#include "scenes/onboarding/onboarding_parts.h"
#include "scenes/rewards/celebration.h"

namespace busline::onboarding {
namespace {

/// Fits between the minimap and the coins.
constexpr float kCardWidth = 880;
constexpr Vec2 kBusPictureSize{768, 512};

void TakeControls(BusTutorialManager& tutorial, const DrivingHud& hud) {
    // Gives a control its own opacity group and the component that dims it while locked, then
    // passes it on for the tutorial to keep. The HUD pointer is dereferenced unchecked, so each
    // control named below must exist.
    const auto take = [](SceneObject* control) {
        control->Add<CanvasGroup>();
        control->Add<DimWhileLocked>();
        return control;
    };
    tutorial.acceleratorControl = take(hud.accelerator);
    tutorial.brakeControl = take(hud.brake);
    tutorial.steeringControl = take(hud.steering);
    tutorial.gearRControl = take(hud.reverse);
    tutorial.gearDControl = take(hud.drive);
    tutorial.hornControl = take(hud.horn);
    tutorial.headlightControl = take(hud.lights);

    // An outline needs a graphic, and the steering area has none of its own.
    auto& ring = hud.steering->Add<Image>();
    // The image is there for the outline's sake: clear, so the steering area looks unchanged, and
    // fully round, so the outline follows a circle.
    ring.color = kClear;
    ring.cornerRadius = kFullyRound;

    // The wheel has no hook, since touching it is not yet steering; nor has R, so that the lesson ends in drive.
    const auto hook = [](SceneObject* control, TutorialAction action) {
        control->Add<SimpleTutorialButtonHook>().inputType = action;
    };
    hook(hud.accelerator, TutorialAction::Accelerator);
    hook(hud.brake, TutorialAction::Brake);
    // Both steering buttons report the same action, so a press on either one counts as steering.
    hook(hud.steerLeft, TutorialAction::Steering);
    hook(hud.steerRight, TutorialAction::Steering);
    hook(hud.drive, TutorialAction::Gear);
}

SceneObject& AddStartPanel(SceneObject& overlay) {
    auto panel = ui::Modal(overlay, "StartPanel");
    // Gives the whole panel one alpha, so the picture and the rays can fade together.
    panel.Add<CanvasGroup>();
    auto show = ui::Node(panel, "Bus").At(ui::kCenter, {0, -176});
    celebration::Rays(show, 1300, ui::kGold.WithAlpha(0.5f));
    // The picture is requested at the width it is shown at, 768, so a change to the size above
    // also changes the texture.
    const TexturePtr bus = art::BusPicture(art::BusKind::Route, 0, static_cast<int>(kBusPictureSize.x));
    ui::Picture(show, MakeSprite(bus), kBusPictureSize);
    return panel;
}

// The dimmed rays and the glints are handed over separately. The glints hang on the overlay and
// not on the hidden modal, so showing one doesn't show the other.
void AddCelebration(BusTutorialManager& tutorial, SceneObject& overlay) {
    auto effects = ui::Modal(overlay, "Celebration").Tint(ui::kDimColor.WithAlpha(0.4f)).Hidden();
    celebration::Rays(effects, 1700, ui::kGold.WithAlpha(0.55f));
    tutorial.celebrationEffectsParent = effects;

    SceneObject& glints = overlay.AddChild("");
    // GlintBurst returns a function that fills the object it is given. It must run before the
    // particle system is fetched from that object.
    celebration::GlintBurst()(glints);
    tutorial.celebrationParticles = glints.Get<ParticleSystem>();
    // Without this the glints would burst as soon as the overlay is shown, before anything has
    // been completed. With looping off as well, each start gives a single burst.
    tutorial.celebrationParticles->playsOnEnable = false;
    tutorial.celebrationParticles->loops = false;
}

void AddHeader(BusTutorialManager& tutorial, SceneObject& card) {
    auto header = ui::Row(card, {.size = {0, 64}, .gap = 8});
    tutorial.titleText = ui::Title(header, "").Named("StepTitle").Tint(ui::kGold).Left().OneLine().Grow();
    tutorial.stepCounterText = ui::Caption(header, "").OneLine();
    // The number is a label apart from the counter's words because the two are treated differently
    // by the font switcher in AddCard.
    tutorial.stepCounterNumberText = ui::Value(header).Named("StepNumber").Tint(kWhite);

    // Centred on the header instead of taking a place in its row. At 72 in a header 64 high it
    // reaches 4 beyond it above and below.
    auto check = ui::Shape(header, ui::kGreen, {72, 72}, kFullyRound).Named("Checkmark").At(ui::kCenter).Hidden();
    ui::Icon(check, "check", 56);
    tutorial.checkmarkIcon = check;
}

void AddCard(BusTutorialManager& tutorial, SceneObject& overlay) {
    auto card = ui::Panel(overlay, {.size = {kCardWidth, 0}, .padding = Padding{32, 32, 16, 24}, .gap = 16});
    card.Named("TutorialCard").At(ui::kTop, {0, ui::kMargin});
    card.Part<Image>()->borderColor = ui::kGold;
    AddHeader(tutorial, card);
    // Comes between the header and the text, so the step's pictures appear there. All step panels
    // start hidden.
    AddStepPanels(tutorial, card);
    tutorial.tutorialText = ui::Body(card, "").Named("TutorialText").TextSize(36);

    // A literal, so the dots aren't looked up as a text id. The label is stored below, which lets
    // the tutorial replace them.
    auto next = ui::Button(card, ui::Literal("…"), "arrow_forward", ui::Main).Named("Continue");
    tutorial.continueButton = next.Keys({Key::Enter, Key::Space});
    tutorial.continueButtonText = next.Part<Label>();

    auto& fonts = card.Add<TutorialFontSwitcher>();
    // These labels must exist by now, so the switcher is filled after the header and the text. The
    // step number is listed apart to keep the English font in either language.
    fonts.tutorialTexts = {tutorial.tutorialText, tutorial.titleText, tutorial.stepCounterText};
    fonts.alwaysEnglishTexts = {tutorial.stepCounterNumberText};
}

}  // namespace

void AddTutorial(BusTutorialManager& tutorial, SceneObject& layer, const DrivingHud& hud) {
    // Has to come first: AddStepHands places its hands by the control fields that this call fills.
    TakeControls(tutorial, hud);
    tutorial.outlineWidth = 10;
    tutorial.startPanelFadeDuration = 0.2f;
    tutorial.stepCompleteSound = art::sounds::StepComplete();
    tutorial.tutorialCompleteSound = art::sounds::Fanfare();

    // The overlay is hidden as a whole. The start panel inside it is not, so it is what appears
    // when the overlay is shown, while the celebration and the hands wait for their own turn.
    auto overlay = ui::Page(layer, "TutorialOverlay").Hidden();
    tutorial.tutorialOverlayPanel = overlay;
    tutorial.overlayCanvasGroup = overlay.Add<CanvasGroup>();
    tutorial.startPanel = AddStartPanel(overlay);
    AddCelebration(tutorial, overlay);
    AddStepHands(tutorial, overlay);
    // Belongs to the overlay and not to the card, so it can stand near the bottom of the screen.
    // It is as wide as the card.
    auto praise = ui::Heading(overlay, "").Named("Praise").TextSize(56).Tint(ui::kGold).Outlined(5);
    tutorial.positiveFeedbackText = praise.OneLine().Size(kCardWidth, 96).At(ui::kBottom, {0, 288});
    AddCard(tutorial, overlay);
}

}  // namespace busline::onboarding
