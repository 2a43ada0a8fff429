#pragma once

#include "base/ModuleName.h"
#include "resources/ResourceSet.h"

/// The sheets and skeletons that a module or scene needs; empty for one that has none of its own.
ResourceSet resourcesToLoad(ModuleName module);

/// What goes when it is left: never the common sheets or the loading animation.
ResourceSet resourcesToUnload(ModuleName module);
