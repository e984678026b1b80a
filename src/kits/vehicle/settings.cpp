/*
 * Holds the single settings object that callers of `Instance` share and may change.
 */
#include "kits/vehicle/settings.h"

#include "engine/core/statics.h"

namespace busline {
namespace {

Static<Ostrel_Settings> settings;

}  // namespace

Ostrel_Settings& Ostrel_Settings::Instance() { return *settings; }

}  // namespace busline
