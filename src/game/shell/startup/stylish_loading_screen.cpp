#include "game/shell/startup/stylish_loading_screen.h"

#include "engine/tween/tween.h"
#include "game/shell/localization.h"

namespace busline {
namespace {

/// Of the outline's full reach, which is a quarter of the text's size.
constexpr float kOutlineShare = 0.2f;
constexpr float kPulseScale = 1.02f;
constexpr float kPulseSeconds = 1.5f;

}  // namespace

void StylishLoadingScreen::OnStart() {
    if (!tipText) return;
    tipText->style.outlineWidth = kOutlineShare * tipText->style.size / 4;
    tipText->text = Localized(Random().Pick(tips));
    if (const auto* manager = LocalizationManager::Instance())
        tipText->style.font = manager->GetFontForCurrentLanguage();
    Tween::Scale(&tipText->Owner(), kPulseScale, kPulseSeconds).With(Ease::InOutSine).PingPong();
}

void StylishLoadingScreen::OnDestroy() { Tween::CancelEverything(); }

}  // namespace busline
