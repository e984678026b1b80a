/*
 * Adds the download buttons to two map cards and builds the progress panel and status line for
 * them. `MapDownloader` does the work and is given references to the widgets, while `StatusNotice`
 * decides how long its status text stays visible.
 */
#include "scenes/menu/map_downloads.h"

#include "engine/core/clock.h"
#include "game/shell/streaming/map_downloader.h"

namespace busline {
namespace {

// 10 + 100 = 110: above the menu's panels, below the quit popup at 600.
constexpr int kSortOrder = Menu::kPanelsSortOrder + 100;

/// Shows the status line while the panel is up and for a moment after it, which is when a failure is read.
class StatusNotice : public Component {
public:
    Ref<SceneObject> notice;
    Ref<Label> status;
    Ref<SceneObject> panel;
    float lingerTime = 3;

private:
    void OnLateFrame() override {
        // Keeps pushing the deadline ahead while the panel is up or there is nothing to say. If
        // the panel closes at second 20, the text stays until second 23. Clearing it makes this
        // true again, so the next message gets its full time.
        if (panel->IsActive() || status->text.empty()) hideAt = Time::RealNow() + lingerTime;
        if (Time::RealNow() > hideAt) status->text.clear();
        notice->SetActive(!status->text.empty());
    }

    float hideAt = 0;
};

ui::Widget<Button> AddButton(SceneObject& picture, const char* name) {
    return ui::Button(picture, "DOWNLOAD_MAP", "download", ui::Good).Named(name).At(ui::kBottom, {0, ui::kGap});
}

void AddProgressPanel(Scene& scene, MapDownloader& downloader) {
    auto canvas = ui::Canvas(scene, "Download Canvas", kSortOrder);
    auto modal = ui::Modal(canvas, "DownloadPanel").Hidden();
    auto panel = ui::Panel(modal, {.size = {880, 0}});
    ui::Icon(panel, "cloud_download", 128, ui::kBlue);
    ui::Title(panel, "DOWNLOAD_TITLE");
    downloader.loadingPanel = modal;
    downloader.progressBar = ui::LoadingBar(panel);
    auto figures = ui::Row(panel, {.size = {0, 48}});
    downloader.sizeText = ui::Value(figures).Named("DownloadSize");
    ui::Spacer(figures);
    downloader.speedText = ui::Value(figures).Named("DownloadSpeed");

    auto pill = ui::Pill(canvas).At(ui::kBottom, {0, 64}).Hidden();
    downloader.statusText = ui::Body(pill, "").Named("DownloadStatus").Bold().OneLine();
    // Sits on the canvas, not on the pill, because it has to go on running while the pill is
    // switched off.
    auto& notice = canvas.Add<StatusNotice>();
    notice.notice = pill;
    notice.status = downloader.statusText;
    notice.panel = modal;
}

}  // namespace

void AddMapDownloads(const Menu& menu) {
    auto& downloader = menu.scene.Create("MapDownloader").Add<MapDownloader>();
    downloader.specularShaderKey.clear();  // Every shader ships with the game.
    downloader.rozuzoruLabels = {"rozuzoru-outskirts"};
    // The card references are dereferenced here, so both must be set before this function is
    // called.
    downloader.offroadButton =
        AddButton(*menu.offroadCard, "DownloadOffroad").OnClick(downloader, &MapDownloader::OnDownloadOffroadClicked);
    downloader.rozuzoruButton = AddButton(*menu.rozuzoruCard, "DownloadRozuzoru")
                                    .OnClick(downloader, &MapDownloader::OnDownloadRozuzoruClicked);
    AddProgressPanel(menu.scene, downloader);
    menu.manager.mapDownloader = downloader;
}

}  // namespace busline
