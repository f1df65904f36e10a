#pragma once

// The interface toolkit, as game code sees it.

#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layouts.h"
#include "engine/ui/scroll.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
