#pragma once

#include "engine/core/core.h"

// These start the outside services. Nothing waits for them, and a service that fails to start only logs.
namespace busline {

/// Starts the fallback ad network.
class AdsManager : public Component {
    void OnStart() override;
};

/// Reports an activation at the start and whenever the game is brought back.
class SocialSdkInit : public Singleton<SocialSdkInit> {
    void OnCreate() override;
};

class CrashReportingInit : public Singleton<CrashReportingInit> {
    void OnCreate() override;
    Routine InitializeCrashReporting();
};

/// Starts push notifications and asks the player's permission for them.
class PushNotificationManager : public Component {
public:
    std::string appId;  ///< Empty: the one in the settings.

    static void SendTag(const std::string& key, const std::string& value);
    static void SetExternalUserId(const std::string& userId);
    static void RemoveExternalUserId();

private:
    void OnStart() override;
    Routine InitializePush();
    void SetupNotificationHandlers();
    // A notification only brings the game to the front.
    void HandleNotificationClicked() {}
    void HandleForegroundNotification() {}

    static inline Static<bool> initialized;
};

/// Starts analytics.
class LoadingScript : public Component {
    void OnCreate() override { InitializeAnalytics(); }
    void OnStart() override { InitializeAnalytics(); }
    static void InitializeAnalytics();
};

}  // namespace busline
