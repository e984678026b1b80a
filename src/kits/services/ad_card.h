#pragma once

#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace busline {

/// What a rewarded ad looks like: a full-screen card that has earned its reward once its countdown is over.
class AdCard : public Component {
public:
    /// Builds an object with this component. Without one, no ad can be shown.
    static inline Static<ObjectTemplate> design;

    float duration = 5;  ///< Real seconds.
    Ref<Label> secondsText;
    Ref<Image> ring;  ///< Empties as the time runs out.
    Ref<SceneObject> whileCounting;
    Ref<SceneObject> onceEarned;

    /// The picture was tapped. It leads nowhere.
    Event<> Clicked;
    /// With whether it was watched to its end.
    Event<bool> Closed;

    /// The player may close it at any time.
    void Close();

private:
    void OnCreate() override { Start(CountDown()); }
    Routine CountDown();

    bool isEarned = false;
};

}  // namespace busline
