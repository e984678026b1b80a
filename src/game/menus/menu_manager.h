#pragma once

#include "engine/core/component.h"
#include "engine/core/saved_settings.h"

namespace busline {

inline const SavedKey<int> kFirstTimeClicked{"FirstTimeClicked", 0};

/// The main menu.
class MenuManager : public Component {
public:
    /// The player has chosen a language.
    bool firstTimeclicked() const { return kFirstTimeClicked.Get() == 1; }
    void SetFirstTimeclicked(bool clicked) { kFirstTimeClicked.Set(clicked ? 1 : 0); }
};

}  // namespace busline
