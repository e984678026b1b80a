/*
 * Lays out a short course straight ahead of the root: a waiting zone at the root itself, a barrier
 * 12 on and a goal at 36, along with a hidden popup for the win. The zones carry the triggers,
 * while the BusCheckpointManager on the root is given the barrier and the popup.
 */
#include "scenes/missions/checkpoint_course.h"

#include "art/tools/mesh_builder.h"
#include "art/tools/models.h"
#include "engine/physics/collider.h"
#include "game/missions/stops/checkpoint.h"
#include "scenes/driving/hud.h"
#include "scenes/missions/mission_markers.h"
#include "scenes/widgets/widgets.h"
#include "scenes/world/volumes.h"

namespace busline {
namespace {

constexpr Vec3 kZoneSize{4, 4, 12};
constexpr float kBarrierDistance = 12;
constexpr float kGoalDistance = 36;
constexpr int kBarrierStripes = 8;  ///< A metre each.

SceneObject& AddZone(SceneObject& root, std::string_view name, float distance, Color color) {
    SceneObject& zone = root.AddChild(std::string(name), kForward * distance);
    AddTriggerBox(zone, kZoneSize);
    // GlowingBay returns a function that builds the bay, which is then called on a child of its
    // own.
    GlowingBay(color)(zone.AddChild("Bay"));
    return zone;
}

SceneObject& AddBarrier(SceneObject& root) {
    constexpr float kHalfWidth = kBarrierStripes / 2.0f;
    art::MeshBuilder mesh;
    // The half metre centres each stripe: the first lies at 0.5 - 4 = -3.5 and the eighth at 3.5,
    // so the board spans -4 to 4.
    for (int i = 0; i < kBarrierStripes; ++i)
        mesh.Paint(i % 2 == 0 ? ui::kRed : kWhite)
            .Box({static_cast<float>(i) + 0.5f - kHalfWidth, 1.1f, 0}, {1, 0.4f, 0.15f});
    // Describes the post at one end; mirroring supplies the other. At 1.4 high and centred on 0.7,
    // it stands on the ground.
    mesh.Mirrored([&] { mesh.Paint(ui::kNavy).Box({kHalfWidth, 0.7f, 0}, {0.3f, 1.4f, 0.3f}); });

    SceneObject& barrier = root.AddChild("Barrier", kForward * kBarrierDistance);
    AddModel(barrier, {{mesh.Build(), art::MattPaint()}});
    // One plain box, far taller than the painted board. It is on the same object as the model, so
    // disabling that object removes both.
    barrier.Add<BoxCollider>().size = {2 * kHalfWidth, 4, 0.4f};
    return barrier;
}

SceneObject& AddWinMenu(SceneObject& root) {
    // One above the HUD's sort order, so the popup covers it.
    auto modal = ui::Modal(ui::Canvas(root, "Checkpoint Canvas", kHudSortOrder + 1), "CheckpointWon").Hidden();
    auto panel = ui::Panel(modal, {.size = {720, 0}});
    ui::Title(panel, "CHECKPOINT_WON");
    SceneObject* menu = modal;
    ui::Button(panel, "CHECKPOINT_CLOSE", "check", ui::Main).OnClick(menu, [menu] { menu->SetActive(false); });
    return modal;
}

}  // namespace

void BuildCheckpointCourse(SceneObject& root) {
    root.SetName("Checkpoint");
    AddZone(root, kWaitingZone, 0, ui::kBlue).Add<Zone1Trigger>();
    AddZone(root, kGoalZone, kGoalDistance, ui::kGold).Add<CheckpointZone>();
    BusCheckpointManager& checkpoint = root.Add<BusCheckpointManager>();
    checkpoint.barrierToDisable = AddBarrier(root);
    checkpoint.winMenuUI = AddWinMenu(root);
}

}  // namespace busline
