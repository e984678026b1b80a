#pragma once

#include "engine/core/operation.h"
#include "kits/services/service.h"

namespace busline {

class PushNotifications final : public Service {
public:
    static PushNotifications& Get() { return Engine::Get<PushNotifications>(); }

    /// Cleared, a request for permission stays open until `AnswerPermission`.
    bool answersByItself = true;

    /// With the notification's text.
    Event<const std::string&> Clicked;
    Event<const std::string&> WillShowInForeground;

    /// Throws without an application id.
    void Initialize(const std::string& appId);
    /// Gives the player's answer.
    Operation<bool> RequestPermission();
    void AnswerPermission(bool isGranted) { permission.Succeed(isGranted); }

    void AddTag(const std::string& key, const std::string& value) { Record("tag " + key + "=" + value); }
    void Login(const std::string& externalId) { Record("login " + externalId); }
    void Logout() { Record("logout"); }

private:
    Operation<bool> permission;
};

}  // namespace busline
