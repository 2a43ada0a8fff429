#pragma once

/// The look of an alert's OK button. From GoDrawFreeCard on they are the beginner guide's.
enum class VNAlertButtonType : int {
    Ok = 0,
    Yes = 1,
    Buy = 2,
    Delete = 3,
    GoDrawFreeCard = 4,  // with a title
    GoReceive = 5,       // with a title
    GoEvolve = 6,
    GoUpgrade = 7,
    GoDraw = 8,
};
