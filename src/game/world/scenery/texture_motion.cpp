/*
 * Moves textures by changing their offset each frame: WaterFlow writes to the shared material,
 * while AlbedoYOffsetPingPong writes a per-renderer override on top of the material's starting
 * offset.
 */
#include "game/world/scenery/texture_motion.h"

#include "engine/core/clock.h"

namespace busline {
namespace {

Material* FirstMaterial(const MeshRenderer* renderer) {
    return renderer && renderer->SlotCount() > 0 ? renderer->SharedMaterial().get() : nullptr;
}

}  // namespace

void WaterFlow::OnFrame() {
    // Wrapping keeps the offset small and precise; 0.99 plus 0.02 becomes 0.01.
    waveOffset.x = std::fmod(waveOffset.x + scrollSpeedX * Time::Delta(), 1.0f);
    waveOffset.y = std::fmod(waveOffset.y + scrollSpeedY * Time::Delta(), 1.0f);
    if (Material* material = FirstMaterial(rend)) material->textureOffset = waveOffset;
}

void AlbedoYOffsetPingPong::OnCreate() {
    if (!target) target = Owner().Get<MeshRenderer>();
    if (const Material* material = FirstMaterial(target)) baseOffset = material->textureOffset;
}

void AlbedoYOffsetPingPong::OnFrame() {
    if (target) target->overrides.textureOffset = baseOffset + Vec2{0, PingPong(Time::Now() * speed, maxY)};
}

}  // namespace busline
