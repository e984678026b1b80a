/*
 * Builds the update banner in two steps: the canvas with its manager at once, and the panel later
 * from a template. `AddUpdateBanner` gives the manager `BuildPanel` and a hidden modal to put the
 * result in. The panel then carries its own `UpdateBannerItem`, whose fields point at the picture
 * and buttons.
 */
#include "scenes/online/update_banner_screen.h"

#include "game/playerdata/links/update_banner.h"
#include "game/shell/localization.h"
#include "scenes/widgets/widgets.h"

namespace busline {
namespace {

constexpr int kAboveTheMenu = 500;
constexpr Vec2 kPictureSize{1024, 480};

void BuildPanel(SceneObject& root) {
    root.SetName("UpdateBannerPanel");
    RectOf(root).Stretch();
    auto& item = root.Add<UpdateBannerItem>();
    auto panel = ui::Panel(root);
    // Starts without a sprite; the fixed size holds the layout until a picture is set.
    item.bannerImage = ui::Picture(panel, SpritePtr(), kPictureSize);
    item.bannerImage->cornerRadius = ui::kRadius;
    ui::Title(panel, "UPDATE_AVAILABLE");
    // The text is looked up here, when the panel is built, and passed on as finished words instead
    // of a key.
    auto update = ui::Button(panel, ui::Literal(Localized("UPDATE_BUTTON")), "system_update", ui::Main).Named("Update");
    item.updateButton = update;
    item.updateButtonText = update.Part<Label>();
    // Negative offsets push the button outwards, over the panel's corner.
    item.closeButton = ui::RoundButton(panel, "close")
                           .Named("CloseBanner")
                           .At(ui::kTopRight, {-ui::kGap, -ui::kGap})
                           .Keys({Key::Escape});
}

}  // namespace

void AddUpdateBanner(Scene& scene) {
    auto canvas = ui::Canvas(scene, "UpdateBanner", kAboveTheMenu);
    auto& manager = canvas.Add<UpdateBannerManager>();
    manager.updateBannerPanelPrefab = BuildPanel;
    manager.bannerParent = manager.bannerContainer = ui::Modal(canvas, "BannerContainer").Hidden();

    auto checking = ui::Pill(canvas).Named("CheckingForUpdates").At(ui::kBottom, {0, ui::kMargin}).Hidden();
    ui::Caption(checking, "UPDATE_CHECKING");
    manager.loadingPanel = checking;
}

}  // namespace busline
