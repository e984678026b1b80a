#pragma once

#include "engine/core/core.h"

namespace busline {

/// Holds an optional object of the bus on or off as the player saved it, whoever else switches it.
class BusAttachableObject : public Component {
public:
    Ref<SceneObject> attachableObject;
    std::string saveKey;  ///< Empty: the name of its own object.

    void EnableObject() { Switch(true); }
    void DisableObject() { Switch(false); }
    void Apply() const { SetActive(attachableObject, cachedState); }

    SavedKey<int> GetSaveKey() const {
        return SavedKey<int>("BusAttachable_" + (saveKey.empty() ? Owner().Name() : saveKey), 1);
    }

private:
    void OnCreate() override {
        cachedState = GetSaveKey().Get() == 1;
        Apply();
    }

    void OnFrame() override { Apply(); }

    void Switch(bool isOn) {
        cachedState = isOn;
        GetSaveKey().SetAndSave(isOn ? 1 : 0);
        Apply();
    }

    bool cachedState = false;
};

}  // namespace busline
