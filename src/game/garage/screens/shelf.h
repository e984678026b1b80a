#pragma once

#include "engine/core/core.h"
#include "engine/core/operation.h"
#include "engine/ui/ui.h"
#include "game/garage/fittings/material_slots.h"

namespace busline {

/// A list of goods. It marks what is chosen, owned and fitted, and opens on the one that is fitted.
class GarageShelf : public Component {
public:
    struct Item {
        Ref<Button> button;
        Ref<SceneObject> chosenMark, priceTag, ownedTag, fittedTag;
    };

    std::vector<Item> items;
    /// Both count in places on this shelf.
    std::function<bool(int)> isOwned;
    std::function<int()> fitted;

private:
    void OnCreate() override;
    void OnEnable() override { hasJustOpened = true; }
    void OnLateFrame() override;

    int chosen = -1;
    bool hasJustOpened = false;
};

/// Gives its object's image a picture that is made in the background, once the image is first shown.
class DeferredPicture : public Component {
public:
    TextureSource source;  ///< Runs on another thread.

private:
    void OnStart() override;
    void OnFrame() override;

    std::optional<Operation<TexturePtr>> making;
};

}  // namespace busline
