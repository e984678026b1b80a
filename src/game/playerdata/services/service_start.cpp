/*
 * Starts the ad, social, crash reporting, push and analytics services from the components' start
 * hooks. The first four finish later, in a callback or a routine, so their hooks return without
 * waiting. Analytics is started by a direct call.
 */
#include "game/playerdata/services/service_start.h"

#include "game/playerdata/links/online_settings.h"
#include "kits/services/ad_network.h"
#include "kits/services/push_notifications.h"
#include "kits/services/reporting.h"

namespace busline {

void AdsManager::OnStart() {
    MobileAdsNetwork::Get().Initialize().WhenDone(this, [](const Operation<>& start) {
        start.Succeeded() ? Log::Info("[AdsManager] Mobile ads initialized.")
                          : Log::Warning("[AdsManager] Mobile ads failed to start: {}", start.Error());
    });
}

void SocialSdkInit::OnCreate() {
    // A copy that cannot claim its place stops here, before it adds a Paused handler of its own.
    if (!ClaimAcrossLoads()) return;
    Engine::Current().Paused.Add(this, [](bool isPaused) {
        if (!isPaused) Social::Get().ActivateApp();
    });
    // If the service is already running there is nothing to wait for, and the activation is
    // reported at once.
    if (Social::Get().IsInitialized()) return Social::Get().ActivateApp();
    Social::Get().Initialize().WhenDone(this, [](const Operation<>&) { Social::Get().ActivateApp(); });
}

void CrashReportingInit::OnCreate() {
    if (ClaimAcrossLoads()) Start(InitializeCrashReporting());
}

Routine CrashReportingInit::InitializeCrashReporting() {
    const Operation<int> check = CrashReporting::Get().CheckDependencies();
    co_await check;
    // The result is read only after the wait. Anything but kAvailable ends the routine before the
    // reporting of uncaught exceptions is switched on.
    if (check.Result() != CrashReporting::kAvailable) {
        Log::Error("[CrashReportingInit] Could not resolve all dependencies: {}", check.Result());
        co_return;
    }
    CrashReporting::Get().ReportUncaughtExceptionsAsFatal();
    Log::Info("[CrashReportingInit] Crash reporting initialized.");
}

void PushNotificationManager::SendTag(const std::string& key, const std::string& value) {
    PushNotifications::Get().AddTag(key, value);
}

void PushNotificationManager::SetExternalUserId(const std::string& userId) { PushNotifications::Get().Login(userId); }
void PushNotificationManager::RemoveExternalUserId() { PushNotifications::Get().Logout(); }

void PushNotificationManager::OnStart() {
    // Once one manager has completed its start, a later one removes its whole object instead of
    // starting again.
    if (*initialized) return Destroy(&Owner());
    KeepAcrossLoads(Owner());
    Start(InitializePush());
}

Routine PushNotificationManager::InitializePush() {
    // An app id set on the component wins over the one in the settings.
    PushNotifications::Get().Initialize(appId.empty() ? onlineSettings->pushAppId : appId);
    co_await PushNotifications::Get().RequestPermission();
    // Attached once the permission request has ended, whatever the player answered.
    SetupNotificationHandlers();
    *initialized = true;
}

void PushNotificationManager::SetupNotificationHandlers() {
    PushNotifications::Get().Clicked.Add(this, &PushNotificationManager::HandleNotificationClicked);
    PushNotifications::Get().WillShowInForeground.Add(this, &PushNotificationManager::HandleForegroundNotification);
}

void LoadingScript::InitializeAnalytics() { Analytics::Get().Initialize(onlineSettings->analyticsKey); }

}  // namespace busline
