#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace busline {

/// A row of options of which one is chosen: it sets the engine's quality level and the vehicles' effects, and saves
/// the level. It applies the saved choice when it starts.
class QualityToggleGroup_Ostrel : public Component {
public:
    enum class OstrelPreset { Low, Medium, High, Ultra };

    /// What is empty is skipped.
    struct QualityOption {
        Ref<Button> button;
        Ref<Image> selectedImage;
        int qualityIndex = 0;
        OstrelPreset preset = OstrelPreset::Low;
        std::vector<Ref<SceneObject>> descriptions;  ///< Shown while it is chosen.
    };

    std::vector<QualityOption> options;

    /// With the level, after a choice of the player's.
    Event<int> onQualityApplied;

    void Apply(int optionIndex, bool raisesEvent) const;
    void Select(int optionIndex) const { Apply(optionIndex, true); }
    /// The first such option, or -1.
    int IndexOfQuality(int level) const;
    int FindOptionByPreset(OstrelPreset preset) const;
    /// The option that suits this device.
    int GetRecommendedOptionIndex() const;
    static void ApplyOstrelPreset(OstrelPreset preset);

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace busline
