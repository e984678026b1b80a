/*
 * Probes the network in a loop and turns the answers into a popup and a scene reload. ProbeLoop
 * calls CheckOnce, waits until `isChecking` drops and then pauses for the interval. The answers go
 * to ApplyConnectivity, which acts on a change and ignores repeats.
 */
#include "game/playerdata/links/network_checker.h"

#include "engine/core/engine.h"
#include "engine/core/scenes.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "game/playerdata/links/online_settings.h"
#include "game/shell/scene_names.h"

namespace busline {

void NetworkChecker::OnCreate() {
    // Done before the claim, so that a later copy's popup is hidden too before it is handed over.
    SetActive(popupMassage, false);
    if (!ClaimAcrossLoads()) {
        Instance()->popupMassage = popupMassage;
        return;
    }
    if (probeUrl.empty()) probeUrl = onlineSettings->Probe();
    currentSceneName = Scenes::Active().Name();
    Scenes::ActiveChanged.Add(this, &NetworkChecker::OnActiveSceneChanged);
}

void NetworkChecker::OnStart() { Restart(probing, ProbeLoop()); }
void NetworkChecker::OnRetryPressed() { Restart(probing, ProbeLoop()); }
void NetworkChecker::OnExitPressed() { Engine::Current().Quit(); }

void NetworkChecker::OnActiveSceneChanged(const Scene& scene) {
    currentSceneName = scene.Name();
    SetActive(popupMassage, false);
}

Routine NetworkChecker::ProbeLoop() {
    while (true) {
        CheckOnce();
        co_await Until([this] { return !isChecking; });
        co_await Seconds(checkInterval);
    }
}

// The probe is no part of the loop's routine, so a retry that stops the loop cannot leave `isChecking` set.
void NetworkChecker::CheckOnce() {
    // A retry pressed during a probe ends here: the new loop sends nothing and waits for the
    // answer already on its way.
    if (isChecking) return;
    if (Device::Get().reachability == Reachability::None) return ApplyConnectivity(false);
    isChecking = true;
    const HttpOptions options{.timeout = static_cast<float>(requestTimeout), .headers = {"Cache-Control: no-cache"}};
    Http::Head(probeUrl, options).WhenDone(this, [this](const Operation<HttpReply>& probe) {
        isChecking = false;
        ApplyConnectivity(probe.Succeeded());
    });
}

void NetworkChecker::ApplyConnectivity(bool connected) {
    // `isConnected` starts as false, so a first answer of false would pass for a repeat and the
    // popup would stay hidden. The first answer is therefore let through whatever it says.
    const bool isFirst = !std::exchange(firstResultArrived, true);
    if (!isFirst && connected == isConnected) return;
    isConnected = connected;
    UpdatePopup();
    if (!isFirst && connected && currentSceneName == kEntryScene && !reloading.IsRunning()) {
        reloading = Start(ReloadLogCheckOnce());
    }
}

void NetworkChecker::UpdatePopup() { SetActive(popupMassage, !isConnected && currentSceneName == kEntryScene); }

Routine NetworkChecker::ReloadLogCheckOnce() {
    co_await NextFrame();
    SetActive(popupMassage, false);
    // Both are tested again, since the scene or the connection can change during the frame's wait.
    if (Scenes::Active().Name() == kEntryScene && isConnected) Scenes::Load(kEntryScene);
}

}  // namespace busline
