/*
 * Copies the HUD's visibility, opacity and interactivity onto the owner's canvas group every
 * frame.
 */
#include "game/bus/controls/shown_with_hud.h"

#include "engine/core/find.h"

namespace busline {

bool IsHudShown(const SceneObject* hud) {
    const Canvas* canvas = hud ? hud->GetInParents<Canvas>() : nullptr;
    return canvas && canvas->IsEnabled() && hud->IsActive() && GroupAlpha(*hud) > 0;
}

void ShownWithHud::OnLateFrame() {
    // Retried each frame until the HUD is found; until then isShown is false, which also keeps
    // *hud below from being read.
    if (!hud) hud = FindWithTag(hudTag);
    const bool isShown = IsHudShown(hud);
    CanvasGroup& group = Owner().GetOrAdd<CanvasGroup>();
    group.alpha = isShown ? GroupAlpha(*hud) : 0;
    group.blocksRaycasts = isShown;
    group.interactable = isShown && GroupsAllowInteraction(*hud);
}

}  // namespace busline
