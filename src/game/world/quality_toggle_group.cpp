/*
 * Funnels both a button click and the saved level into Apply, which highlights one option, sets
 * and saves the engine's level and switches the vehicle kit's effects. Buttons work with positions
 * in the list, while the saved value is a quality level, so OnStart has to translate it back. The
 * device scoring stands apart: it only suggests an index and applies nothing.
 */
#include "game/world/quality_toggle_group.h"

#include <array>

#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/render/quality.h"
#include "game/world/graphics_quality.h"
#include "kits/vehicle/settings.h"

namespace busline {
namespace {

using enum QualityToggleGroup_Ostrel::OstrelPreset;
using Option = QualityToggleGroup_Ostrel::QualityOption;

/// By preset.
constexpr std::array kParticleAmounts{0.0f, 0.4f, 0.7f, 1.0f};
constexpr std::array kSmokeAmounts{0.0f, 0.3f, 0.7f, 1.0f};

constexpr std::array kMemorySteps{2500, 3500, 5500};  ///< Megabytes; a point for each that is passed.
constexpr int kManyPixels = 2560 * 1440;

// A clock of 0 counts as neither slow nor fast, so 8 cores at 0 MHz score 0. Fewer than 5 cores
// score -1 whatever the clock.
int ProcessorScore(int cores, int megahertz) {
    if (cores < 5 || (megahertz > 0 && megahertz < 1600)) return -1;
    return cores >= 8 && megahertz >= 2200 ? 1 : 0;
}

int ShaderScore(int level) { return level >= 45 ? 1 : level > 0 && level <= 30 ? -1 : 0; }

// With 6000 MB, 8 cores at 2400 MHz, shader level 50 and a 2560 by 1440 screen this gives 3 + 1 +
// 1 - 1 = 4.
int DeviceScore(const DeviceInfo& device, IVec2 pixels) {
    const auto memory = std::ranges::count_if(kMemorySteps, [&](int step) { return device.memoryMegabytes > step; });
    return static_cast<int>(memory) + ProcessorScore(device.processorCount, device.processorMegahertz) +
           ShaderScore(device.shaderLevel) - (pixels.x * pixels.y >= kManyPixels ? 1 : 0);
}

template <class T>
int IndexWith(const std::vector<Option>& options, T Option::* field, T value) {
    const auto found = std::ranges::find(options, value, field);
    return found == options.end() ? -1 : static_cast<int>(found - options.begin());
}

}  // namespace

void QualityToggleGroup_Ostrel::OnCreate() {
    for (int i = 0; i < std::ssize(options); ++i) {
        // The handler keeps the position, not the option, so the list must not be reordered after
        // this.
        if (options[i].button) options[i].button->Clicked.Add(this, [this, i] { Select(i); });
    }
}

// A level that no option has gives -1, which Apply clamps to the first option and then saves in
// its place.
void QualityToggleGroup_Ostrel::OnStart() { Apply(IndexOfQuality(kGraphicsQuality.GetOr(-1)), false); }

void QualityToggleGroup_Ostrel::Apply(int optionIndex, bool raisesEvent) const {
    if (options.empty()) return;
    const Option& chosen = options[Clamp(optionIndex, 0, options.size() - 1)];
    for (const Option& option : options) {
        busline::SetEnabled(option.selectedImage, &option == &chosen);
        for (SceneObject* description : option.descriptions) SetActive(description, &option == &chosen);
    }
    Quality::SetLevel(chosen.qualityIndex);
    // The level is read back from the engine, so the saved value is the one actually in force.
    kGraphicsQuality.SetAndSave(Quality::Level());
    ApplyOstrelPreset(chosen.preset);
    if (raisesEvent) onQualityApplied.Raise(Quality::Level());
}

int QualityToggleGroup_Ostrel::IndexOfQuality(int level) const {
    return IndexWith(options, &Option::qualityIndex, level);
}

int QualityToggleGroup_Ostrel::FindOptionByPreset(OstrelPreset preset) const {
    return IndexWith(options, &Option::preset, preset);
}

int QualityToggleGroup_Ostrel::GetRecommendedOptionIndex() const {
    const DeviceInfo& device = Device::Get().info;
    // The score runs from -3 to 5, so it is clamped to the presets' range: 4 becomes Ultra, or
    // High on a handheld.
    const int rank = Clamp(DeviceScore(device, screen->size), 0, static_cast<int>(device.isHandheld ? High : Ultra));
    const int byPreset = FindOptionByPreset(static_cast<OstrelPreset>(rank));
    return byPreset >= 0 ? byPreset : std::max(IndexOfQuality(rank), 0);
}

// The comparisons and the array lookups both use the presets' numeric order, so a new preset needs
// its place in the enum and an entry in each amounts array.
void QualityToggleGroup_Ostrel::ApplyOstrelPreset(OstrelPreset preset) {
    Ostrel_Settings& kit = Ostrel_Settings::Instance();
    kit.useSkidmarks = kit.enableSkidmarks = kit.useContactParticles = preset >= Medium;
    kit.useTireSmoke = kit.enableWheelSmoke = preset >= High;
    kit.useExhaustFlame = kit.enableExhaustFlame = kit.useRealTimeMirrors = preset >= High;
    kit.useHeatDistortion = kit.useRealtimeReflections = preset == Ultra;
    kit.maxParticlesMultiplier = kParticleAmounts[static_cast<size_t>(preset)];
    kit.wheelSmokeMultiplier = kSmokeAmounts[static_cast<size_t>(preset)];
}

}  // namespace busline
