#pragma once

// What nearly every component needs.
#include "engine/core/clock.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/find.h"
#include "engine/core/hold.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/retry.h"
#include "engine/core/routine.h"
#include "engine/core/saved_settings.h"
#include "engine/core/scene_object.h"
#include "engine/core/singleton.h"
#include "engine/core/statics.h"
#include "engine/core/strings.h"
