/*
 * Sets quality level 0 on the first launch, then keeps the player on the entry scene until
 * `LinkManager` lets the game start. A routine polls for that go-ahead and loads the loading
 * scene, while a check in each frame shows or hides the panel for a timeout or maintenance. The
 * two meet only through the state of `LinkManager`.
 */
#include "game/shell/startup/log_chek.h"

#include "engine/core/scenes.h"
#include "engine/device/device.h"
#include "engine/render/quality.h"
#include "game/playerdata/links/link_manager.h"
#include "game/shell/localization.h"
#include "game/shell/scene_names.h"
#include "game/world/graphics_quality.h"

namespace busline {
namespace {

const SavedKey<int> kFirstQualitySet{"FIRST_QUALITY_SET"};
constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";
constexpr float kWaitReportInterval = 2;

void ApplyFirstLaunchQuality() {
    // The key's existence counts, not its value, so a quality level chosen later survives the next
    // launch.
    if (kFirstQualitySet.Exists()) return;
    Log::Info("🎮 First time login - Setting quality to Low");
    kGraphicsQuality.Set(0);
    Quality::SetLevel(0);
    kFirstQualitySet.SetAndSave(1);
}

bool IsUnderMaintenance() { return LinkManager::Instance()->SeverStatus == 1; }

}  // namespace

void LogChek::OnStart() {
    Log::Info("🎬 LogChek Start - Initializing...");
    ApplyFirstLaunchQuality();
    ServerPannelLog->SetActive(false);
    SetText(VertionNumber, fmt::format(fmt::runtime(Localized("ENTRY_VERSION")), Device::Get().info.appVersion));
    RequestAndroidNotificationPermission();
    Start(WaitForApiLoad());
}

void LogChek::OnFrame() {
    const bool isDown = LinkManager::Instance()->timeoutTriggered;
    const bool hasNews = isDown || IsUnderMaintenance();
    // A timeout outranks maintenance when both hold, since one label serves both.
    if (hasNews) ServerPanneErrorText->text = Localized(isDown ? "SERVER_DOWN" : "SERVER_MAINTENANCE");
    ServerPannelLog->SetActive(hasNews);
}

void LogChek::ExitGame() { Engine::Current().Quit(); }

void LogChek::RequestAndroidNotificationPermission() {
    if (!Device::Get().HasPermission(kNotificationPermission)) Device::Get().RequestPermission(kNotificationPermission);
}

Routine LogChek::WaitForApiLoad() {
    Log::Info("⏳ Waiting for API to load...");
    float notedAt = Time::Now();
    while (!LinkManager::Instance()->CanStartGame()) {
        if (Time::Now() - notedAt > kWaitReportInterval) {
            Log::Info("⏳ Still waiting... (elapsed: {:.1f}s)", Time::Now() - notedAt);
            // Restarting the clock here limits the log to a line about every two seconds instead
            // of one a frame.
            notedAt = Time::Now();
        }
        co_await NextFrame();
    }
    // Under maintenance the scene stays, with the panel that `OnFrame` shows.
    if (!IsUnderMaintenance()) Scenes::Load(kLoadingScene);
}

}  // namespace busline
