#include "bench.h"
#include "engine/core/scenes.h"
#include "engine/render/overlay.h"
#include "scenes/widgets/widgets.h"
#include "support/test_engine.h"

namespace busline::bench {
namespace {

constexpr int kRows = 100;
constexpr int kSamples = 300;

/// The busiest kind of screen: a ranking of a hundred rows.
void LongList(float /*seconds*/) {
    TestEngine game;
    const auto list = ui::ScrollList(ui::Panel(ui::Canvas(Scenes::Active(), "Canvas")), {.size = {900, 800}});
    for (int rank = 1; rank <= kRows; ++rank) {
        auto row = ui::CardRow(list.content);
        ui::Value(row, std::to_string(rank));
        ui::Body(row, ui::Literal("නිමල් Perera")).Left().Grow();
        ui::Picture(row, "coin", {48, 48});
        ui::Value(row, "12,500");
    }
    Report("layout-ms", MedianMilliseconds(kSamples, RebuildAllLayouts));
    Report("hit-test-ms", MedianMilliseconds(kSamples, [] { IsOverUi({640, 360}); }));
    Report("triangles-ms", MedianMilliseconds(kSamples, [] {
               Overlay overlay;
               FillOverlay.Raise(overlay);
           }));
}

const Scenario kLongList{"ui-long-list", LongList};

}  // namespace
}  // namespace busline::bench
