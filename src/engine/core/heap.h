#pragma once

namespace busline::Heap {

/// While `keeps`, memory that is freed stays with the C library's heaps for the next allocations until
/// `HandBackFreed`; otherwise each heap hands back its free top as soon as it is more than a little. While a scene
/// plays, what the graphics driver frees as it finishes a picture is what it takes again for the next: handed back
/// every time, it comes back a page fault at a time, and every core that runs one of the driver's threads flushes its
/// cache of addresses with each hand-back. A scene that is being made frees much that nothing takes again.
void KeepFreed(bool keeps);
bool IsKeepingFreed();

/// Hands back to the system all the memory that is free.
void HandBackFreed();

}  // namespace busline::Heap
