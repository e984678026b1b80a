/*
 * Switches pages in two ways: Settle puts each page at once into the state that current calls for,
 * while OpenTab changes current and then fades towards it. Before the first OpenTab, current is
 * -1, so Settle hides all the pages.
 */
#include "game/menus/settings/settings_tabs.h"

#include "game/effects/motion.h"

namespace busline {
namespace {

CanvasGroup& Unlock(SceneObject& page, bool isUnlocked) {
    auto& group = page.GetOrAdd<CanvasGroup>();
    group.interactable = group.blocksRaycasts = isUnlocked;
    return group;
}

}  // namespace

void SettingsTabs::OnCreate() {
    Settle();
    for (Image* overlay : buttonActiveOverlays) busline::SetEnabled(overlay, false);
}

void SettingsTabs::Settle() const {
    for (int i = 0; i < std::ssize(panels); ++i) {
        if (panels[i]) Unlock(*panels[i], i == current).alpha = i == current ? 1 : 0;
        SetActive(panels[i], i == current);
    }
    // A punch that was cut short would otherwise leave its button enlarged.
    for (SceneObject* button : buttonRects) {
        if (button) button->SetLocalScale(1);
    }
}

void SettingsTabs::OpenTab(int index) {
    if (index < 0 || index >= std::ssize(panels) || index == current) return;
    current = index;
    fades.resize(panels.size());
    for (int i = 0; i < std::ssize(panels); ++i) {
        // Pages that are already off are passed over, as FadePage would switch them on just to
        // fade them out.
        if (panels[i] && (i == index || panels[i]->IsActiveSelf())) Restart(fades[i], FadePage(panels[i], i == index));
    }
    for (int i = 0; i < std::ssize(buttonImages); ++i) busline::SetEnabled(buttonImages[i], i == index);
    if (index < std::ssize(buttonRects) && buttonRects[index]) Start(Punch(buttonRects[index]));
}

Routine SettingsTabs::FadePage(Ref<SceneObject> page, bool isShown) const {
    page->SetActive(true);
    CanvasGroup& group = Unlock(*page, isShown);
    // The fade starts from the present alpha, so reversing one halfway makes no jump: hiding from
    // 0.4 gives 0.2 at t 0.5.
    const auto fade = [&group, from = group.alpha, isShown](float t) { group.alpha = Lerp(from, isShown ? 1 : 0, t); };
    if (fadeDuration > 0) co_await fx::Animate(page, fadeDuration, fade);
    // The page may have been destroyed during the wait, and group would then refer to nothing.
    if (!page) co_return;
    // Sets the exact end value, which is also the whole change when fadeDuration is 0.
    fade(1);
    page->SetActive(isShown);
}

Routine SettingsTabs::Punch(Ref<SceneObject> button) const {
    co_await fx::Animate(button, punchTime, [&](float t) { button->SetLocalScale(Lerp(1, punchScale, t)); });
    co_await fx::Animate(button, punchTime, [&](float t) { button->SetLocalScale(Lerp(punchScale, 1, t)); });
}

}  // namespace busline
