#pragma once

#include "base/scope.h"
#include "skin/binding/skin_hooks.h"
#include "skin/window/hint_behaviour.h"

namespace vexo {

// While this lives, forms may name the skinned classes and those work as they should. The main thread makes one, after
// TMainThread and TImagingStartup and before any control.
class TSkinStartup : TPinned {
public:
    TSkinStartup();

private:
    TSkinHooks FHooks;
    THintBehaviour FHints;
};

} // namespace vexo
