#pragma once

#include "engine/core/core.h"

namespace busline {

/// Shows or hides an object as a switch on the server says.
class DisclaimerLinkToggle : public Component {
public:
    /// Empty: its own object, which with `disableWhileLoading` would be hidden before it could ask.
    Ref<SceneObject> targetObject;
    std::string manualJsonUrl;  ///< For when the endpoints document names no switch.
    bool disableWhileLoading = true;
    bool fallbackEnabledOnError = true;

private:
    void OnCreate() override;
    void OnStart() override { Start(FollowSwitch()); }
    Routine FollowSwitch();
    /// Nothing when there is no answer to be had.
    Task<std::optional<bool>> ReadSwitch(std::string link);
};

}  // namespace busline
