#include "engine/core/heap.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace busline {
namespace {

/// What the heaps hold from the system, in bytes.
size_t HeldFromSystem() { return mallinfo2().arena; }

/// Takes and frees a picture's worth of blocks, each too small to be mapped from the system on its own; gives what the
/// heaps held from the system after the free.
size_t HeldAfterFreeing(size_t bytes) {
    constexpr size_t kBlock = 32 << 10;
    std::vector<void*> blocks;
    blocks.reserve(bytes / kBlock + 1);  // Beneath them, or it would hold up the heap's top.
    for (size_t taken = 0; taken < bytes; taken += kBlock) {
        blocks.push_back(std::malloc(kBlock));
        std::memset(blocks.back(), 1, kBlock);
    }
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) std::free(*block);
    return HeldFromSystem();
}

TEST(Heap, FreedMemoryStaysWhileKeptUntilHandedBack) {
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "The sanitizers' allocators keep their own heaps.";
#endif
    constexpr size_t kPicture = 16 << 20;
    const bool wasKeeping = Heap::IsKeepingFreed();
    Heap::KeepFreed(false);
    Heap::HandBackFreed();
    const size_t before = HeldFromSystem();
    EXPECT_LT(HeldAfterFreeing(kPicture), before + kPicture / 2);

    Heap::KeepFreed(true);
    EXPECT_GT(HeldAfterFreeing(kPicture), before + kPicture / 2);
    Heap::HandBackFreed();
    EXPECT_LT(HeldFromSystem(), before + kPicture / 2);
    Heap::KeepFreed(wasKeeping);
}

}  // namespace
}  // namespace busline
