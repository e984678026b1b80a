#pragma once

#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "engine/device/screen.h"
#include "scenes/widgets/widgets.h"
#include "support/test_engine.h"
#include "support/ui_player.h"

namespace busline {

/// An empty canvas on a screen whose pixels are its units.
class UiFixture : public testing::Test {
protected:
    TestEngine game;
    UiPlayer player{game};
    ui::Widget<Canvas> canvas = MakeCanvas();

private:
    static ui::Widget<Canvas> MakeCanvas() {
        screen->size = Canvas::kReferenceSize;
        return ui::Canvas(Scenes::Active(), "Canvas");
    }
};

}  // namespace busline
