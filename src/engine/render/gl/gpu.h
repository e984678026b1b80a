#pragma once

#include <map>
#include <unordered_map>

#include "engine/render/frame_stats.h"
#include "engine/render/gl/geometry.h"
#include "engine/render/gl/image.h"
#include "engine/render/gl/program.h"

namespace busline::gl {

/// What is kept on the graphics card for each asset, until the asset is gone. Assets know nothing of it, so they may
/// die on any thread and outlive the window.
template <class Asset, class Copy>
class Mirror {
public:
    template <class... Args>
    Copy& Of(const std::shared_ptr<Asset>& asset, const Args&... toMakeIt) {
        auto found = entries.find(asset.get());
        if (found == entries.end() || found->second.asset.expired()) {
            found = entries.insert_or_assign(asset.get(), Entry{asset, Copy(toMakeIt...)}).first;
        }
        found->second.lastUsed = drawing;
        return found->second.copy;
    }

    /// Ends a drawing. Gives how many are left.
    int DropUnused() {
        ++drawing;
        std::erase_if(entries, [](const auto& entry) { return entry.second.asset.expired(); });
        return static_cast<int>(entries.size());
    }

    /// Drops what none of the last so many drawings used and `canMakeAgain`. It is made again if it is ever needed.
    template <class CanMakeAgain>
    void DropIdle(int drawings, CanMakeAgain canMakeAgain) {
        std::erase_if(entries, [&](const auto& entry) {
            if (entry.second.lastUsed >= drawing - drawings) return false;
            const auto asset = entry.second.asset.lock();
            return !asset || canMakeAgain(*asset);
        });
    }
    void DropIdle(int drawings) {
        DropIdle(drawings, [](const Asset&) { return true; });
    }

    bool IsEmpty() const { return entries.empty(); }

private:
    struct Entry {
        std::weak_ptr<Asset> asset;
        Copy copy;
        int64_t lastUsed = 0;
    };

    std::unordered_map<const Asset*, Entry> entries;
    int64_t drawing = 0;
};

/// The graphics card as the passes share it: assets reach it on first use, and every draw is counted.
class Gpu {
public:
    Gpu();
    ~Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    FrameStats stats;
    /// A software rasteriser fills triangles only after a flush. Flushing as the frame goes has its threads fill the
    /// first while the rest are still being sent, so that the frame is done sooner; but each flush wakes them all
    /// again, for more of the processor's time. A frame that has time to spare can leave them asleep for longer.
    bool isUnhurried = false;

    /// A rasteriser that runs on the processor's cores.
    bool IsSoftware() const { return isSoftware; }

    const Program& Use(const Variant& variant);
    void Bind(const TexturePtr& texture, Unit unit, Sampling sampling = {});
    void DrawInto(const TexturePtr& texture);
    /// Has each part of the mesh drawn front to back for one who looks along `direction`, which is in the mesh's
    /// frame, and tells the heading along which its depths now count.
    Heading SortFor(const MeshPtr& mesh, Vec3 direction);
    /// Draws the parts of the mesh in the mask; of a sorted mesh, given depths, only what reaches between them along
    /// its heading.
    void Draw(const MeshPtr& mesh, PartMask parts = kAllParts, std::optional<std::pair<float, float>> depths = {});
    void Count(int triangles, int draws = 1);
    void DropUnused();
    /// Lets go of the textures that the last drawing did without, such as those of a scene that has been left.
    void DropIdleTextures();

private:
    bool isSoftware;
    bool hasLetGoOfPixels = false;
    int trianglesQueued = 0;
    std::map<Variant, Program> programs;
    const Program* inUse = nullptr;
    Mirror<const Mesh, Geometry> meshes;
    Mirror<Texture, Image> images;
    Mirror<Texture, RenderTarget> targets;
};

}  // namespace busline::gl
