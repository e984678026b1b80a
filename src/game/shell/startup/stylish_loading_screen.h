#pragma once

#include "engine/core/core.h"
#include "engine/ui/label.h"

namespace busline {

/// Shows one loading tip, gently pulsing.
class StylishLoadingScreen : public Component {
public:
    Ref<Label> tipText;  ///< Optional.
    /// Text IDs, shown in the player's language: the first start comes before any language is chosen. At least one.
    std::vector<std::string> tips{"LOADING_TIP_1", "LOADING_TIP_2", "LOADING_TIP_3",
                                  "LOADING_TIP_4", "LOADING_TIP_5", "LOADING_TIP_6"};

private:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace busline
