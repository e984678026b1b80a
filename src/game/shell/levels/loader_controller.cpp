/*
 * Takes the game from the loader scene into the requested mission, with the persistent scene
 * loaded beside it and a progress bar shown meanwhile. Bootstrap reads the saved request, clears
 * out stray scenes, loads what is needed, activates the level and finally unloads the loader
 * scene. The set of allowed names is shared by these sweeps and by a handler that unloads unwanted
 * scenes as they load, so a name must be in the set before its load begins.
 */
#include "game/shell/levels/loader_controller.h"

#include "game/shell/boot/play_request.h"

namespace busline {
namespace {

constexpr const char* kFallbackLevel = "Mission_01";
constexpr float kLeastSmoothing = 0.001f;

bool IsMenuName(std::string_view name) { return ContainsIgnoreCase(name, "menu"); }

bool IsInBuildSettings(const std::string& name, std::string_view role) {
    if (Scenes::BuildIndexOf(name)) return true;
    Log::Error("[Loader] {} scene '{}' is NOT in Build Settings.", role, name);
    return false;
}

/// The scene must be in the build.
void BeginLoad(const std::string& name, std::string_view role, std::vector<SceneLoad>& loads) {
    // The name is empty when the persistent scene is itself the level. A scene that is already
    // loaded isn't loaded twice.
    if (name.empty() || Scenes::Find(name)) return;
    Log::Info("[Loader] Loading {} additively: {}", role, name);
    loads.push_back(Scenes::LoadAsync(name, LoadMode::Additive).value());
}

bool AllDone(const std::vector<SceneLoad>& loads) { return std::ranges::all_of(loads, &SceneLoad::IsDone); }

float CombinedProgress(const std::vector<SceneLoad>& loads) {
    float sum = 0;
    // A load counts as full at kReady. One load there and another halfway give (1 + 0.5) / 2 =
    // 0.75.
    for (const SceneLoad& load : loads) sum += Clamp01(load.Progress() / SceneLoad::kReady);
    return loads.empty() ? 1 : sum / static_cast<float>(loads.size());
}

}  // namespace

void LoaderController::OnCreate() {
    // Filled before the handler is added, which would otherwise unload these two scenes as well.
    allowed = {kLoaderScene, persistentSceneName};
    Scenes::Loaded.Add(this, &LoaderController::OnAnySceneLoaded);
}

void LoaderController::OnStart() {
    Time::SetScale(1);
    Start(Bootstrap());
}

Routine LoaderController::Bootstrap() {
    ReadRequest();
    co_await UnloadMenusAndUnknowns();
    // Leaves the saved request in place and the loader scene loaded.
    if (!AreScenesInBuild()) co_return;

    Loads loads;
    BeginLoad(persistentSceneName, "persistent", loads);
    BeginLoad(missionRequested, "mission", loads);
    co_await ShowProgress(loads);
    ActivateLevel();
    // The request is used up only once the loads are done. A later start without a new one gets
    // the fallback level.
    kNextPlayableScene.Delete();
    SavedSettings::Save();

    co_await UnloadMenusAndUnknowns();
    if (Scene* loader = Scenes::Find(kLoaderScene)) {
        Log::Info("[Loader] Unloading Loader scene.");
        Scenes::Unload(*loader);
    }
}

void LoaderController::ReadRequest() {
    missionRequested = kNextPlayableScene.Get();
    if (IsBlank(missionRequested)) {
        Log::Warning("[Loader] PREF_NEXT empty. Using fallback '{}'.", kFallbackLevel);
        missionRequested = kFallbackLevel;
    }
    allowed.insert(missionRequested);
    // An empty name from here on means that the persistent scene is the level to activate.
    if (missionRequested == persistentSceneName) missionRequested.clear();
}

bool LoaderController::AreScenesInBuild() const {
    return IsInBuildSettings(persistentSceneName, "Persistent") &&
           (missionRequested.empty() || IsInBuildSettings(missionRequested, "Mission"));
}

Routine LoaderController::ShowProgress(Loads loads) {
    // The lower bound keeps a smoothing of 0 from dividing by zero; sharpness is then 1000.
    const float sharpness = 1 / std::max(uiSmoothing, kLeastSmoothing);
    for (float displayed = 0; !AllDone(loads);) {
        displayed = Lerp(displayed, CombinedProgress(loads), Damp(sharpness, Time::RealDelta()));
        UpdateUI(displayed);
        co_await NextFrame();
    }
    // The smoothed value trails the real one, so the bar is filled here whatever it last showed.
    UpdateUI(1);
}

void LoaderController::ActivateLevel() const {
    const bool isFallback = missionRequested.empty();
    Scene* level = Scenes::Find(isFallback ? persistentSceneName : missionRequested);
    if (!level) return;
    Scenes::SetActive(*level);
    Log::Info("[Loader] Active → {}{}", level->Name(), isFallback ? " (fallback)" : "");
}

Routine LoaderController::UnloadMenusAndUnknowns() {
    std::vector<Ref<Scene>> strays;
    for (Scene* scene : Scenes::All()) {
        // A name containing "menu" in any case is unloaded even when it is allowed, so a mission
        // scene must not have one.
        if (!IsMenuName(scene->Name()) && allowed.contains(scene->Name())) continue;
        Log::Info("[Loader] Unloading stray scene: {}", scene->Name());
        strays.emplace_back(scene);
    }
    // Unloading changes the list of loaded scenes, so the strays are collected first.
    for (const Ref<Scene>& stray : strays) {
        if (stray) co_await Scenes::Unload(*stray);
    }
}

void LoaderController::OnAnySceneLoaded(Scene& scene, LoadMode /*mode*/) {
    if (IsMenuName(scene.Name())) {
        Log::Warning("[Loader][Watchdog] '{}' loaded unexpectedly → unloading.", scene.Name());
    } else if (!allowed.contains(scene.Name())) {
        Log::Warning("[Loader][Watchdog] Non-whitelisted scene '{}' loaded → unloading.", scene.Name());
    } else {
        return;
    }
    Scenes::Unload(scene);
}

void LoaderController::UpdateUI(float fraction) {
    SetValue(progressBar, fraction);
    SetText(progressText, PercentText(fraction));
}

}  // namespace busline
