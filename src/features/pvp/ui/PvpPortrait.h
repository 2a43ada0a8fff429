#pragma once

#include "features/pvp/model/PVPUser.h"
#include "toolkit/Ui.h"

/// A rival's head in a circle, 98 points across, for the arena's cards and slots. Its origin is its middle.
Widget* createPortrait(const PVPUser& rival);
