#pragma once

#include "game/playerdata/live/live_data_views.h"

namespace busline {

/// Lends a scene's counters, name labels and loading overlay to the live store while it is enabled. One a scene.
class LiveDataUIBinder : public Component {
public:
    LiveDataViews views;
    LabelList nameTexts;

private:
    void OnEnable() override { TryBind(); }
    void OnStart() override { TryBind(); }
    void OnDisable() override;
    void TryBind();

    bool bound = false;
};

/// When the menu opens: lets a running save finish, then refreshes the counters and the profile.
class MainMenuLiveRefresh : public Component {
    void OnStart() override { Start(Refresh()); }
    static Routine Refresh();
};

/// Keeps a label showing the bank's coins.
class CoinTextBinder : public Component {
public:
    Ref<Label> label;  ///< The one on its own object when unset.

    void Handle(int value);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace busline
