#pragma once

#include "engine/core/singleton.h"

namespace busline {

/// The base of a manager whose first instance outlives scene loads, while later ones destroy their own objects.
template <class T>
class PersistentSingleton : public Singleton<T> {
protected:
    void OnCreate() override { this->ClaimAcrossLoads(); }
};

}  // namespace busline
