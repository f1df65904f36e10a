#pragma once

// What nearly every component needs. Physics, animation, drawing, interface, sound and input are included one by one.

#include "engine/content/phrase.h"
#include "engine/content/template.h"
#include "engine/core/component.h"
#include "engine/core/describe.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
