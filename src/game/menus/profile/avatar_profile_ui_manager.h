#pragma once

#include "engine/core/core.h"
#include "engine/ui/label.h"

namespace busline {

/// The menu's profile panel.
class AvatarProfileUIManager : public Component {
public:
    Ref<Label> currentNameLettra;

    /// Redraws the panel from the saved settings.
    void RefreshFromPlayerPrefs();
};

}  // namespace busline
