/*
 * Finds up to three cameras and makes one of them active at a time. Scene events start a scan,
 * which waits for a camera brain and then retries TryBind() until at least one camera is bound or
 * time runs out. SwitchCamera() steps through the bound ones, and Activate() applies the choice to
 * all of them.
 */
#include "game/bus/cameras/camera_switcher.h"

#include "engine/core/core.h"
#include "engine/core/scenes.h"
#include "kits/camera_rig/camera_brain.h"

namespace busline {

void CameraSwitcher::OnEnable() {
    Scenes::Loaded.Add(this, &CameraSwitcher::StartScan);
    Scenes::ActiveChanged.Add(this, &CameraSwitcher::StartScan);
    // The scene may have loaded before the events were subscribed to.
    StartScan();
}

void CameraSwitcher::OnDisable() {
    Scenes::Loaded.Remove(this);
    Scenes::ActiveChanged.Remove(this);
}

void CameraSwitcher::StartScan() {
    // Several scene events can come close together; a scan already running serves them all.
    if (!scanning.IsRunning()) scanning = Start(Scan());
}

Routine CameraSwitcher::Scan() {
    if (!co_await KeepTrying([] { return FindFirst<CameraBrain>() != nullptr; }, FirstScan())) {
        Log::Warning("[CameraSwitcher] The main camera has no rig brain.");
    } else if (!co_await KeepTrying([this] { return TryBind(); }, FirstScan())) {
        Log::Warning("[CameraSwitcher] Could not find any cameras within timeout.");
    }
}

Retry CameraSwitcher::FirstScan() const { return {.timeout = firstScanTimeout, .realTime = true}; }

bool CameraSwitcher::TryBind() {
    const auto candidates = FindAll<VirtualCamera>(includeInactive ? Inactive::Include : Inactive::Skip);
    const auto bind = [&](const char* role, const std::string& tag, const std::string& namePart) {
        VirtualCamera* camera = PickByTagThenName(candidates, tag, namePart);
        if (!camera) return;
        order.emplace_back(camera);
        Log::Info("[CameraSwitcher] {} -> {} (scene: {})", role, camera->Owner().Name(),
                  camera->Owner().GetScene().Name());
    };
    // Every attempt starts over, so cameras of an earlier scene do not linger. A role without a
    // camera leaves no gap: without an overhead one, index 1 is the inside camera.
    order.clear();
    bind("Follow", followTag, followNameContains);
    bind("Overhead", overheadTag, overheadNameContains);
    bind("Inside", insideTag, insideNameContains);
    if (order.empty()) return false;

    // Keeps the player's choice across scans where it can: index 2 becomes 1 when two cameras are
    // found. The check for an empty list must come first, as 0 - 1 would wrap round to a huge
    // index.
    currentIndex = std::min(currentIndex, order.size() - 1);
    Activate();
    return true;
}

void CameraSwitcher::SwitchCamera() {
    if (order.empty()) return Log::Warning("[CameraSwitcher] No cameras bound yet.");
    currentIndex = (currentIndex + 1) % order.size();
    Activate();
}

void CameraSwitcher::Activate() {
    VirtualCamera* chosen = order[currentIndex];
    // An empty reference leaves the other cameras as they are, and the next switch moves on past
    // it.
    if (!chosen) return;
    for (VirtualCamera* camera : order) SetPriority(camera, camera == chosen ? activePriority : inactivePriority);
    Log::Info("[CameraSwitcher] Active: {}", chosen->Owner().Name());
}

void CameraSwitcher::SetPriority(VirtualCamera* camera, int priority) const {
    if (!camera) return;
    camera->priority = priority;
    // The priority itself tells the chosen camera from the rest, so `activePriority` and
    // `inactivePriority` must differ.
    camera->SetEnabled(priority == activePriority);
    SetActive(camera, priority == activePriority);
}

}  // namespace busline
