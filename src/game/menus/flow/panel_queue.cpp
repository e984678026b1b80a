/*
 * Picks afresh, late in each frame, which layer may show.
 */
#include "game/menus/flow/panel_queue.h"

namespace busline {

void PanelQueue::OnLateFrame() {
    bool isTaken =
        std::ranges::any_of(blockers, [](const SceneObject* blocker) { return blocker && blocker->IsActive(); });
    for (SceneObject* layer : layers) {
        // Tests the children's own switches, because a child of a waiting layer is inactive in the
        // scene and could never claim a turn.
        const bool hasTurn = !isTaken && std::ranges::any_of(layer->Children(), &SceneObject::IsActiveSelf);
        layer->SetActive(hasTurn);
        isTaken |= hasTurn;
    }
}

}  // namespace busline
