#include "game/menus/settings/settings_tabs.h"

namespace busline {
namespace {

CanvasGroup& Unlock(SceneObject& page, bool isUnlocked) {
    auto& group = page.GetOrAdd<CanvasGroup>();
    group.interactable = group.blocksRaycasts = isUnlocked;
    return group;
}

/// In real time; the first step is taken at once.
Routine Glide(float from, float to, float duration, std::function<void(float)> apply) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::RealDelta();
        apply(Lerp(from, to, elapsed / duration));
        co_await NextFrame();
    }
    apply(to);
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
    for (SceneObject* button : buttonRects) {
        if (button) button->SetLocalScale(1);
    }
}

void SettingsTabs::OpenTab(int index) {
    if (index < 0 || index >= std::ssize(panels) || index == current) return;
    current = index;
    fades.resize(panels.size());
    for (int i = 0; i < std::ssize(panels); ++i) {
        if (panels[i] && (i == index || panels[i]->IsActiveSelf())) Restart(fades[i], FadePage(panels[i], i == index));
    }
    for (int i = 0; i < std::ssize(buttonImages); ++i) busline::SetEnabled(buttonImages[i], i == index);
    if (index < std::ssize(buttonRects) && buttonRects[index]) Start(Punch(buttonRects[index]));
}

Routine SettingsTabs::FadePage(Ref<SceneObject> page, bool isShown) const {
    page->SetActive(true);
    const Ref<CanvasGroup> group = Unlock(*page, isShown);
    co_await Glide(group->alpha, isShown ? 1 : 0, fadeDuration, [group](float alpha) { group->alpha = alpha; });
    page->SetActive(isShown);
}

Routine SettingsTabs::Punch(Ref<SceneObject> button) const {
    const auto setScale = [button](float scale) { button->SetLocalScale(scale); };
    co_await Glide(1, punchScale, punchTime, setScale);
    co_await Glide(punchScale, 1, punchTime, setScale);
}

}  // namespace busline
