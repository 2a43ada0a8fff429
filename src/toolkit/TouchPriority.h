#pragma once

namespace vorn {

/// The bands of a VNScene, from the bottom up. Scripts know them by these names.
enum TouchPriority : int {
    NONE_LAYER = 0,
    MODULE_LAYER = 1,
    HOME_LAYER = 2,
    POPUP_LAYER = 3,
    NEWUSER_LAYER = 4,
    HOOK_LAYER = 5,
    NET_LAYER = 6,
};

inline constexpr int RANK_MIN = 3000;

}  // namespace vorn
