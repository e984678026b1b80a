#include "game/menus/flow/panel_queue.h"

namespace busline {

void PanelQueue::OnLateFrame() {
    bool isTaken = false;
    for (SceneObject* layer : layers) {
        const bool hasTurn = !isTaken && std::ranges::any_of(layer->Children(), &SceneObject::IsActiveSelf);
        layer->SetActive(hasTurn);
        isTaken |= hasTurn;
    }
}

}  // namespace busline
