#pragma once

#include "engine/core/scene_object.h"
#include "engine/core/statics.h"

namespace busline {

/// A component of which the game has one, reached through `T::Instance()`. Its `OnCreate` begins with a claim:
///
///     if (!ClaimAcrossLoads()) return;
template <class T, class Base = Component>
class Singleton : public Base {
public:
    /// Nothing before the first claim and after its holder is destroyed.
    static T* Instance() { return *instance; }

protected:
    /// True for the first; any later one has its whole object destroyed.
    bool Claim() {
        if (Instance() && !IsInstance()) {
            Destroy(&this->Owner());
            return false;
        }
        TakeOver();
        return true;
    }

    /// `Claim`, and the first one's object outlives its scene.
    bool ClaimAcrossLoads() {
        if (!Claim()) return false;
        KeepAcrossLoads(this->Owner());
        return true;
    }

    /// Becomes the instance whether or not there is one.
    void TakeOver() { *instance = static_cast<T*>(this); }
    bool IsInstance() const { return Instance() == this; }

private:
    static inline Static<Ref<T>> instance;
};

}  // namespace busline
