#include "engine/render/passes/interface_layer.h"

#include "engine/render/passes/overlay_pass.h"
#include "engine/render/passes/still_picture.h"

namespace busline {
namespace {

/// Rectangles drawn again apart; a moving interface has a dial, a map and a few numbers that change at once.
constexpr size_t kMostAreas = 12;
/// The side of the squares in which what the interface covers is found, in pixels.
constexpr int kCell = 8;

/// The first and the last of the pixels whose centres lie between two coordinates, within the picture. A centre on
/// an edge may be the rasteriser's either way.
std::pair<int, int> CentresBetween(float low, float high, int pixels) {
    constexpr float kMargin = 1e-3f;
    return {std::max(static_cast<int>(std::ceil(low - 0.5f - kMargin)), 0),
            std::min(static_cast<int>(std::floor(high - 0.5f + kMargin)), pixels - 1)};
}

/// The squares of the grid that hold the centre of any pixel within the bounds of a triangle, as rectangles: the runs
/// of them along each row, stacked where rows have the same runs. Nearly all that the interface draws is upright
/// rectangles, each of two triangles.
std::vector<Rect> CoveredBy(const Overlay& overlay, IVec2 size) {
    const IVec2 cells = (size + kCell - 1) / kCell;
    std::vector<bool> isCovered(static_cast<size_t>(cells.x) * cells.y);
    for (const Overlay::Batch& batch : overlay.batches) {
        for (uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
            Vec2 low{kFloatMax};
            Vec2 high{-kFloatMax};
            for (uint32_t corner = i; corner < i + 3; ++corner) {
                const Vec2 point = overlay.vertices[overlay.indices[corner]].position;
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
            const auto [firstRow, lastRow] = CentresBetween(low.y, high.y, size.y);
            const auto [firstColumn, lastColumn] = CentresBetween(low.x, high.x, size.x);
            if (firstRow > lastRow || firstColumn > lastColumn) continue;
            for (int y = firstRow / kCell; y <= lastRow / kCell; ++y) {
                const auto start = isCovered.begin() + static_cast<std::ptrdiff_t>(y) * cells.x + firstColumn / kCell;
                std::fill_n(start, lastColumn / kCell - firstColumn / kCell + 1, true);
            }
        }
    }
    std::vector<Rect> rects;
    std::vector<size_t> lastRow;  // The rectangles that reach the row above, which a run right beneath extends.
    for (int y = 0; y < cells.y; ++y) {
        std::vector<size_t> row;
        for (int x = 0; x < cells.x;) {
            if (!isCovered[static_cast<size_t>(y) * cells.x + x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < cells.x && isCovered[static_cast<size_t>(y) * cells.x + x]) ++x;
            const Rect run{Vec2{float(start * kCell), float(y * kCell)},
                           glm::min(Vec2{float(x * kCell), float((y + 1) * kCell)}, Vec2{size})};
            const auto above = std::ranges::find_if(
                lastRow, [&](size_t r) { return rects[r].min.x == run.min.x && rects[r].max.x == run.max.x; });
            if (above != lastRow.end()) {
                rects[*above].max.y = run.max.y;
                row.push_back(*above);
            } else {
                row.push_back(rects.size());
                rects.push_back(run);
            }
        }
        lastRow = std::move(row);
    }
    return rects;
}

}  // namespace

InterfaceLayer::InterfaceLayer(IVec2 size)
    : picture(size, GL_RGBA8), target(gl::RenderTarget::ColorOnly(size, picture)) {
    // Laid over the world pixel for pixel, where filtering gives the same colours at a software rasteriser's cost.
    glBindTexture(GL_TEXTURE_2D, picture.Id());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void InterfaceLayer::Update(gl::Gpu& gpu, Overlay& overlay) {
    const Rect whole{{0, 0}, Vec2{Size()}};
    const bool isWhole = std::exchange(isBlank, false) || AreTexturesEdited(heldRevisions, overlay);
    const std::vector<Rect> areas = isWhole ? std::vector{whole} : ChangedAreas(held, overlay, Size(), kMostAreas);
    if (!areas.empty()) {
        target.Bind();
        const bool isAll = areas.front() == whole;
        if (isAll) {
            glClearColor(0, 0, 0, 0);
            glClear(GL_COLOR_BUFFER_BIT);
        } else {
            Blank(gpu, areas);
        }
        DrawOverlay(gpu, overlay, Size(), isAll ? std::span<const Rect>{} : std::span(areas));
        if (std::vector<Rect> now = CoveredBy(overlay, Size()); now != covered) {
            covered = std::move(now);
            covers.reset();
        }
    }
    heldRevisions = TextureRevisions(overlay);
    std::swap(held, overlay);
}

void InterfaceLayer::Blank(gl::Gpu& gpu, std::span<const Rect> areas) const {
    // Drawn, not cleared: to a software rasteriser each clear of a part is a draw of its own, with all its state set
    // and put back. The areas lie on whole pixels, as the scissor that the interface is then drawn in.
    DrawQuads(gpu, gl::Geometry(QuadsOver(areas, Size(), kClear)), areas.size(), Size(), false, false);
}

void InterfaceLayer::DrawOver(gl::Gpu& gpu) {
    if (covered.empty()) return;
    if (!covers) covers.emplace(QuadsOver(covered, Size()));
    picture.Bind(gl::Unit::Main);
    DrawQuads(gpu, *covers, covered.size(), Size(), true, true);
}

}  // namespace busline
