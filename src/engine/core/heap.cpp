#include "engine/core/heap.h"

#include <optional>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace busline::Heap {
namespace {

/// The C library's own threshold, beyond which the free top of a heap goes back to the system.
constexpr int kHandedBackBeyond = 128 << 10;
/// More than a scene's pictures free at once.
constexpr int kKeptUpTo = 64 << 20;

/// As the C library was last told, which outlives an engine; nothing until it is told. Main thread only.
std::optional<bool> isKeeping;

}  // namespace

void KeepFreed(bool keeps) {
    if (std::exchange(isKeeping, keeps) == keeps) return;  // Telling it costs a lock of every heap.
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, keeps ? kKeptUpTo : kHandedBackBeyond);
#endif
}

bool IsKeepingFreed() { return isKeeping.value_or(false); }

void HandBackFreed() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace busline::Heap
