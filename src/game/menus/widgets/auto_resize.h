#pragma once

#include "engine/core/core.h"
#include "engine/ui/image.h"

namespace busline {

/// Makes its label as tall as its text, once, at the start.
class AutoResizeTextBox : public UiComponent {
    void OnStart() override;
};

/// Gives an image the screen's proportions, once, at the start.
class AutoResizeBackground : public Component {
public:
    Ref<Image> backgroundImage;

private:
    void OnStart() override;
    void ResizeToFitScreen() const;
};

/// Keeps its rectangle at a fraction of the screen, whose pixels count as canvas units.
class PanelResize : public UiComponent {
public:
    float widthPercentage = 0.5f;
    float heightPercentage = 0.5f;

private:
    void OnStart() override { ResizePanel(); }
    void OnFrame() override;
    void ResizePanel() const;
};

}  // namespace busline
