/*
 * Keeps a list of the living Resettables, so that one call resets them all.
 */
#include "engine/core/statics.h"

#include <vector>

namespace busline {
namespace {

// Built on first use, so statics in any file can register during start-up.
std::vector<Resettable*>& AllStatics() {
    static std::vector<Resettable*> all;
    return all;
}

}  // namespace

Resettable::Resettable() { AllStatics().push_back(this); }
Resettable::~Resettable() { std::erase(AllStatics(), this); }

void Resettable::ResetAll() {
    for (Resettable* each : std::vector(AllStatics())) each->Reset();
}

}  // namespace busline
