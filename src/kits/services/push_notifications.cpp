/*
 * Calls are only recorded, while every permission request returns the same stored operation, so a
 * single `AnswerPermission` settles it for all who asked.
 */
#include "kits/services/push_notifications.h"

namespace busline {

void PushNotifications::Initialize(const std::string& appId) {
    if (appId.empty()) throw std::invalid_argument("Push notifications need an application id");
    Record("initialize " + appId);
}

Operation<bool> PushNotifications::RequestPermission() {
    Record("request permission");
    if (answersByItself) Later(this, [this] { AnswerPermission(true); });
    return permission;
}

}  // namespace busline
