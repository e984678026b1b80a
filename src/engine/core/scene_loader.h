#pragma once

#include <list>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scenes.h"

namespace busline {

/// The loaded scenes and the queue of changes to them: the inside of `Scenes`.
class SceneLoader final : public System {
public:
    enum class Pace { NextFrame, Background };

    SceneLoader();

    std::vector<SceneRecipe> buildList;

    SceneLoad QueueLoad(SceneRecipe recipe, LoadMode mode, Pace pace);
    Operation<> QueueUnload(Scene& scene);

    std::vector<Scene*> All() const;
    Scene& Active() const { return *active; }
    void SetActive(Scene& scene);

    /// Destroys every object, the lasting ones last.
    void EmptyAll();

private:
    /// Tries to carry out a change; false while it has to wait.
    using Change = std::function<bool()>;

    void ApplyChanges();
    void Activate(const std::string& name, const SceneBuilder& build, LoadMode mode, const SceneLoad& load);
    void Remove(const std::vector<Scene*>& leaving);

    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* active;
    std::list<Change> changes;
    int lastTicket = 0;
    int lastSingleTicket = 0;  ///< Loads asked for before this one belonged to scenes that are gone.
};

}  // namespace busline
